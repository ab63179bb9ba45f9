/*
 * Runs the hero's abilities frame by frame in a small test level and checks their cost, length,
 * reach, damage and clean-up. A test gives the hero an ability, presses the item button and steps
 * the level, then reads the hero, the blows recorded by dummies and the count of sounds played.
 * Frame counts run from the press, so the order of pressing, placing dummies and stepping is part
 * of what is tested.
 */
#include "game/sprite/collectibles/WaterDrop.h"
#include "game/sprite/items/SteamBlast.h"
#include "game/sprite/items/ThrustPunch.h"
#include "support/Dummy.h"
#include "support/Yard.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

constexpr double kTiny = 1e-9;

// With the ability in hand, and pressed once.
struct Using : Yard {
    // Steps no frame after the press, so a test body starts at frame 0 of the use. Stamina set or
    // dummies added there come after the ability has been started.
    explicit Using(Ability ability, std::string_view objects = {}) : Yard(objects) {
        give(ability);
        pressItem();
    }

    bool isOn() { return hero().itemSprite()->isOn; }
    // Needs the item still equipped, since isOn() reads its sprite on each check.
    bool finishes(int mostFrames) {
        return stepUntil([this] { return !isOn(); }, mostFrames);
    }
};

TEST(Abilities, NeedTheirWholeCostAndPayItOnce) {
    for (const auto& [ability, cost] : {std::pair{Ability::CircularPunch, 10.0},
                                        {Ability::SteamBlast, 10.0},
                                        {Ability::ThrustPunch, 15.0},
                                        {Ability::Invincibility, 20.0}}) {
        SCOPED_TRACE(nameOf(ability));
        Yard f;
        f.give(ability);
        // Just short of the price, such as 9.9 for a spin costing 10: the press must be refused
        // with a single out_of_water sound.
        f.hero().stamina = cost - 0.1;
        f.pressItem();
        EXPECT_FALSE(f.hero().isUsing(ability));
        EXPECT_EQ(f.timesPlayed("out_of_water"), 1);

        // Exactly the price must be enough. Ending at 0 also shows that the refused press took
        // nothing and this one paid once.
        f.hero().stamina = cost;
        f.pressItem();
        EXPECT_EQ(f.hero().stamina, 0);
        // Letting go of the button must not cut these four short; they are still running five
        // frames later.
        f.hero().onItemButton(ButtonPhase::Released, false);
        f.step(5);
        EXPECT_TRUE(f.hero().isUsing(ability));
        f.step(60);
        EXPECT_FALSE(f.hero().isUsing(ability));
        EXPECT_EQ(f.hero().sequence(), "standRight");
        EXPECT_THAT(f.reported(), testing::IsEmpty());
    }
}

TEST(Abilities, LeaveNothingBehindWhenSwappedWhileRunning) {
    Yard f;
    const Group& layer = *f.hero().view().parent();
    // Counted before the first item is given, so the item's own picture must go too. One Yard
    // serves the whole loop, and a leftover from one ability would also upset the later rounds.
    const std::size_t pictures = layer.childCount();
    const std::size_t sprites = f.count<Sprite>();
    for (const Ability ability : kAbilities) {
        SCOPED_TRACE(nameOf(ability));
        f.give(ability);
        f.pressItem();
        f.step(4);
        ASSERT_TRUE(f.hero().isUsing(ability));
        f.hero().unequipItem();
        f.step(40);
        EXPECT_TRUE(f.hero().isGrounded && f.hero().hasGravity && !f.hero().isInvincible);
        EXPECT_EQ(layer.childCount(), pictures);
        EXPECT_EQ(f.count<Sprite>(), sprites);
    }
}

TEST(Abilities, AnswerTheItemKeyWhileHeRuns) {
    for (const Ability ability : kAbilities) {
        Yard f;
        f.give(ability);
        // D is never released, so he must fall back to running, not standing, once the ability is
        // over.
        f.key(Key::D, KeyPhase::Down);
        f.step(3);
        f.key(Key::Enter, KeyPhase::Down);
        f.step(4);
        EXPECT_TRUE(f.hero().isUsing(ability)) << nameOf(ability);
        f.key(Key::Enter, KeyPhase::Up);
        f.step(60);
        EXPECT_EQ(f.hero().sequence(), "runRight") << nameOf(ability);
    }
}

TEST(SpinningPunch, StrikesEverythingInReachOncePerSpin) {
    Using f(Ability::CircularPunch, "waterDrop 20,12 hasGravity=false");
    // The shoulder is at (-6, -5) and the arm 69 long. The dummies all share one name.
    Dummy& ahead = addDummy(f.level(), {55, -15, 20, 20});
    // The arm reaches from -75 to 63. This dummy spans -90 to -70 and is touched, the one ahead
    // starts at 55 and is touched, and the one at 64 is missed by a single unit. The armoured one
    // is well within reach, so only its flag spares it.
    Dummy& behind = addDummy(f.level(), {-90, -15, 20, 20});
    Dummy& tooFar = addDummy(f.level(), {64, -15, 20, 20});
    Dummy& armour = addDummy(f.level(), {30, -15, 20, 20});
    armour.isJunkyardBoss = true;
    f.hero().left(); // neither moves him nor turns the spin
    ASSERT_TRUE(f.finishes(40));
    EXPECT_EQ(f.hero().sequence(), "standLeft"); // chosen as the spin ends, not up to two frames later
    f.hero().stop();

    for (const Dummy* struck : {&ahead, &behind}) {
        ASSERT_EQ(struck->blows.size(), 1U);
        EXPECT_EQ(struck->blows[0].damage, 2);
        // Both get 1, even the one behind him: the direction is that of the spin, not the side the
        // enemy stands on.
        EXPECT_EQ(struck->blows[0].attackDirection, 1);
    }
    EXPECT_EQ(tooFar.blows.size() + armour.blows.size(), 0U);
    EXPECT_EQ(f.level().haul.waterFound, 25);

    f.pressItem();
    ASSERT_TRUE(f.finishes(40));
    // A second blow shows that the limit of one per enemy starts afresh with each spin.
    ASSERT_EQ(ahead.blows.size(), 2U);
    EXPECT_EQ(ahead.blows[1].attackDirection, -1);
}

TEST(SpinningPunch, AHitEndsItAtAnyMoment) {
    for (int frames = 5; frames <= 10; ++frames) {
        Using f(Ability::CircularPunch);
        f.step(frames);
        f.hero().onTakeDamage(1, nullptr);
        // Placed in reach only after the hit, so a blow here could come only from a spin that
        // carried on.
        Dummy& enemy = addDummy(f.level(), {30, -40, 20, 60});
        f.step(30);
        EXPECT_FALSE(f.isOn());
        EXPECT_EQ(enemy.blows.size(), 0U) << frames;
    }
}

// With the first hit at frame 0, the presses fall at 20 and 70. The second hit at 129 must be
// ignored, and the shield must be gone at 130. Two presses at 20 each leave 60 of 100 stamina.
TEST(Shield, Lasts60FramesFromTheLatestPressAndOutlastsTheGraceOfAHit) {
    Yard f;
    f.give(Ability::Invincibility);
    f.hero().onTakeDamage(1, nullptr);
    f.step(20);
    f.pressItem();
    f.step(50);
    EXPECT_TRUE(f.hero().isInvincible);
    f.pressItem();
    f.step(59);
    f.hero().onTakeDamage(1, nullptr);
    EXPECT_EQ(f.hero().hp, 2);
    EXPECT_EQ(f.hero().stamina, 60);
    f.step();
    EXPECT_FALSE(f.hero().isInvincible);
    EXPECT_EQ(f.hero().view().alpha(), 1);
}

TEST(SteamShot, FliesFromTheMuzzleAndStopsAtTheFirstEnemy) {
    Using f(Ability::SteamBlast);
    Dummy& near = addDummy(f.level(), {120, -20, 20, 40});
    Dummy& far = addDummy(f.level(), {150, -20, 20, 40});
    ASSERT_TRUE(f.stepUntil([&f] { return f.count<SteamBlastProjectile>() == 1; }, 10));
    // It is fired by an animation event, so it has made its first step of 10.
    EXPECT_EQ(f.first<SteamBlastProjectile>().levelPos(), (Yard::kStart + Vec2{48, -6}));
    // From 48 to the near dummy at 120 takes at most eight steps of 10.
    f.step(20);
    EXPECT_EQ(near.blows.size(), 1U);
    EXPECT_EQ(far.blows.size(), 0U);
    EXPECT_EQ(f.count<SteamBlastProjectile>(), 0U);
}

TEST(SteamShot, FiresOnceAndEndsWheneverHeJumps) {
    for (int frames = 0; frames < 16; ++frames) {
        Using f(Ability::SteamBlast);
        // A tall wall just ahead, reaching 200 above him, so the shot bursts on it even when fired
        // during the jump. Jumping at frame 0 must still let the one shot out.
        Dummy& box = addDummy(f.level(), {60, -200, 20, 224}, &Sprite::isBreakable);
        box.isSolid = true;
        f.step(frames);
        f.hero().jump();
        EXPECT_TRUE(f.finishes(25)) << frames;
        EXPECT_EQ(f.timesPlayed("steam_blast_impact"), 1) << frames;
        EXPECT_EQ(box.blows.size(), 0U);
    }
}

TEST(SteamShot, OnlyLiveShotsBurstAtTheLevelsEnd) {
    for (const bool isHidden : {false, true}) {
        Using f(Ability::SteamBlast);
        f.step(12);
        if (isHidden) f.first<SteamBlastProjectile>().hide();
        f.hero().itemSprite()->onLevelEnd();
        EXPECT_EQ(f.timesPlayed("steam_blast_impact"), isHidden ? 0 : 1);
    }
}

TEST(JetPack, ClimbsSevenUnitsATickUntilTheTankIsEmpty) {
    Using f(Ability::SteamPack);
    f.hero().stamina = 10;
    f.step();
    EXPECT_NEAR(f.moved().y, -3.5, kTiny);
    EXPECT_EQ(f.hero().stamina, 10);
    // A tick leaves a speed of 2.25, which makes steps of 4 and 3.
    f.step(14);
    EXPECT_NEAR(f.moved().y, -3.5 - 7 * 7, kTiny);
    EXPECT_EQ(f.hero().sequence(), "steamPackOnRight");
    // A tick is two frames and burns 1.25, so 10 lasts eight ticks. Seven are paid by frame 15,
    // and this sixteenth frame takes the last 1.25.
    f.step();
    EXPECT_EQ(f.hero().stamina, 0);
    EXPECT_FALSE(f.isOn());
}

TEST(JetPack, BurnsOnThroughAHitUntilItIsCut) {
    const std::function<void(Player&)> cuts[] = {
        [](Player& hero) { hero.onItemButton(ButtonPhase::Released, false); },
        [](Player& hero) { hero.onItemButton(ButtonPhase::Moved, true); },
        [](Player& hero) { hero.down(false); },
        [](Player& hero) { hero.onPunchButton(ButtonPhase::Pressed); },
    };
    for (const auto& cut : cuts) {
        Using f(Ability::SteamPack);
        f.hero().onTakeDamage(1, nullptr);
        // The same call with true is one of the cuts; with false the burn must go on.
        f.hero().onItemButton(ButtonPhase::Moved, false);
        f.step(20);
        cut(f.hero());
        f.step(30);
        // Twenty frames are ten ticks, which leaves 87.5. Any burning after the cut would lower it
        // further.
        EXPECT_EQ(f.hero().stamina, 100 - 10 * 1.25);
        EXPECT_TRUE(f.hero().isGrounded);
    }
}

TEST(JetPack, DoesNothingInAPassageOfHisOwnHeight) {
    Using f(Ability::SteamPack, "solid ground 19,12 3x1");
    f.step(10);
    // Ten frames of burning would have cost 6.25.
    EXPECT_EQ(f.hero().stamina, 100);
}

TEST(DashPunch, Flies112LevelAndUnhurtThroughEnemies) {
    for (const int direction : {1, -1}) {
        Yard f;
        f.give(Ability::ThrustPunch);
        // Far from where the hit box was made, and for long enough for that to count as off screen.
        f.level().sendSpriteNow(f.hero(), {120, Yard::kStart.y});
        f.step(40);
        // Both flights cover nearly the same ground: 60 to 172 going right, 170 to 58 going left.
        f.level().sendSpriteNow(f.hero(), {direction == 1 ? 60.0 : 170.0, Yard::kStart.y});
        f.lift(40);
        const Vec2 start = f.hero().levelPos();
        // Centres a 10 by 10 dummy the given distance along the flight, so 25 means -30 to -20
        // when he flies left.
        const auto enemyAt = [&](double ahead) -> Dummy& {
            return addDummy(f.level(), {ahead * direction - 5, -5, 10, 10});
        };
        const Dummy* struck[] = {&enemyAt(25), &enemyAt(70)};
        // Stands between the two others, so the blow at 70 shows that he passed through it without
        // striking.
        Dummy& growBot = enemyAt(50);
        growBot.isGrowBot = true;

        f.hero().directionX = direction;
        f.pressItem();
        // Gravity returns as the flight ends. Stopping on that very frame matters, as he is in the
        // air and would start to fall, spoiling the exact position below.
        ASSERT_TRUE(f.stepUntil([&f] { return f.hero().hasGravity; }, 25));
        EXPECT_EQ(f.hero().levelPos(), (start + Vec2{112.0 * direction, 0}));
        EXPECT_EQ(f.hero().hp, 3);
        EXPECT_EQ(growBot.blows.size(), 0U);
        for (const Dummy* enemy : struck) {
            ASSERT_EQ(enemy->blows.size(), 1U);
            EXPECT_EQ(enemy->blows[0].attackDirection, direction);
        }
        EXPECT_EQ(f.hero().name, "player");
    }
}

TEST(DashPunch, AJumpCancelsItInMidAir) {
    Using f(Ability::ThrustPunch);
    f.lift(60);
    f.step(12);
    f.hero().jump();
    EXPECT_FALSE(f.isOn());
    // Up is negative. He gets the jump's speed at once, with no ground under him and no frame
    // stepped.
    EXPECT_NEAR(f.hero().currentVelY, -5.1, kTiny);
    EXPECT_TRUE(f.hero().hasGravity);
}

TEST(DashPunch, BeingCrushedEndsItsProtection) {
    Using f(Ability::ThrustPunch);
    f.step(12);
    // The flag and the call are both given by hand, and protection must be gone without another
    // frame.
    f.hero().isCrushed = true;
    f.hero().itemSprite()->onCrush();
    EXPECT_FALSE(f.hero().isInvincible);
}

} // namespace
} // namespace dz
