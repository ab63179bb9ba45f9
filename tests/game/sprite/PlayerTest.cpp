/*
 * Pins down how the hero moves, meets other sprites, punches, stomps, takes damage and uses his
 * item slot. The motion tests work with exact distances, so a change to a speed or to the order of
 * a frame's steps shows up as a number. At the usual pace he runs 4.2 a step; some tests set dt to
 * 1, which halves that. The combat tests put dummies at offsets from him and count the blows they
 * record. The slot tests also look at the save data, which outlives the hero of one level.
 */
#include "app/App.h"
#include "game/Controls.h"
#include "game/sprite/player/Punch.h"
#include "model/GameData.h"
#include "support/Dummy.h"
#include "support/Yard.h"
#include "util/Upgrades.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using testing::ElementsAre;

constexpr double kTiny = 1e-9;

TEST(HeroMotion, RunsAtFullSpeedFromTheFirstFrameAndStopsDead) {
    Yard f;
    ASSERT_EQ(f.hero().levelPos(), Yard::kStart);
    f.hero().right();
    f.step();
    EXPECT_NEAR(f.moved().x, 4.2, kTiny);
    f.step(9);
    EXPECT_NEAR(f.moved().x, 42, kTiny);
    EXPECT_EQ(f.hero().sequence(), "runRight");

    // Two steps to the left take back 2 * 4.2 = 8.4 of the 42, and the five after the stop add
    // nothing.
    f.hero().left();
    f.step(2);
    f.hero().stop();
    f.step(5);
    EXPECT_NEAR(f.moved().x, 33.6, kTiny);
    EXPECT_EQ(f.hero().sequence(), "standLeft");
}

TEST(HeroMotion, FallsByHalfStepsAndCapsTheStepButNotTheSpeed) {
    Yard f({}, {.dt = 1});
    f.lift(200);
    // Step n is (n - 0.5) / 4, so n frames cover n * n / 8, up to frame 24; from then on each is 6.
    for (int frame = 1; frame <= 30; ++frame) {
        f.step();
        EXPECT_NEAR(f.moved().y + 200, frame <= 24 ? frame * frame / 8.0 : 72 + 6 * (frame - 24), kTiny) << frame;
    }
    // Thirty frames of 0.25 make 7.5, although the step itself has been held at 6. He has fallen
    // 108 by now, and the 92 that are left take 16 steps.
    EXPECT_EQ(f.hero().currentVelY, 7.5);
    f.step(16);
    EXPECT_EQ(f.moved().y, 0);
    EXPECT_EQ(f.hero().currentVelY, 0);
}

TEST(HeroMotion, JumpsEquallyHighAtEitherPace) {
    // At dt 1 the steps are 6, 6, 6, 5.925, 5.675 ... 0.175; at dt 2 they are 12, 12, 11.1, 10.1 ... 0.1.
    for (const auto& [dt, frames] : {std::pair{1.0, 27}, {2.0, 14}}) {
        Yard f({}, {.dt = dt});
        f.hero().jump();
        f.step(2);
        EXPECT_NEAR(f.moved().y, -12 * dt, kTiny);
        f.hero().jump(); // there is no second jump
        // Both paces end their rise here at the same height. At dt 2 that is 12 + 12 and then
        // twelve steps from 11.1 down to 0.1, which make 67.2.
        f.step(frames - 2);
        EXPECT_NEAR(f.moved().y, -91.2, kTiny);
        f.step();
        EXPECT_GT(f.moved().y, -91.2);
    }
}

TEST(HeroMotion, ARunningJumpLandsAfter28Frames) {
    Yard f;
    f.hero().right();
    f.hero().jump();
    // 14 frames up, then 0.9 + 1.9 + ... + 11.9 + 12 = 88.8 of the 91.2 down.
    f.step(27);
    EXPECT_NEAR(f.moved().y, -2.4, kTiny);
    f.step();
    EXPECT_TRUE(f.hero().isGrounded);
    EXPECT_NEAR(f.moved().x, 28 * 4.2, kTiny);
}

TEST(HeroMotion, ACeilingEndsTheRiseAndAWallTheRun) {
    // The ceiling's lower edge is at 12 * 24 = 288 and the wall's left edge at 25 * 24 = 600.
    Yard f("solid ground 18,11 6x1\nsolid ground 25,12 1x3");
    f.hero().jump();
    f.step(3); // two steps of 12 bring his head to it
    EXPECT_NEAR(f.moved().y, -24, kTiny);
    // What was left of the rise is lost at the ceiling, so the fourth step already takes him 1.5
    // down.
    f.step();
    EXPECT_NEAR(f.moved().y, -24 + 1.5, kTiny);
    f.hero().right();
    // Forty steps would carry him 168, further than the gap, so he ends flush against the wall.
    f.step(40);
    EXPECT_NEAR(f.hero().box().right(), 600, kTiny);
}

TEST(HeroMotion, ClimbsByTheSpeedOfTheFrameBeforeAndAtLeastTenUnits) {
    Yard f;
    f.lift(50);
    f.hero().isClimbing = true;
    f.hero().up(false);
    // Stopping at once does not cut the climb short. He goes on until he has passed 10 units and
    // ends at 10.2, because the last step is not trimmed.
    f.hero().stop();
    // The speeds are 0.6, 1.2, 1.8, 2.2 ...; the step that passes 10 is still taken.
    for (const double height : {0.0, 0.6, 1.8, 3.6, 5.8, 8.0, 10.2, 10.2, 10.2}) {
        f.step();
        EXPECT_NEAR(-f.moved().y - 50, height, kTiny);
    }
    f.hero().jump();
    EXPECT_NEAR(f.hero().currentVelY, -5.1, kTiny);
    EXPECT_FALSE(f.hero().isClimbing);
}

TEST(HeroMotion, ACarrierAddsItsSpeedAndAPushReplacesHis) {
    Yard f({}, {.dt = 1});
    // At dt 1 he runs 2.1 a step to the left while the carrier brings him 1 to the right, so ten
    // steps make -11.
    f.hero().baseSpeedX = 1;
    f.hero().left();
    f.step(10);
    EXPECT_NEAR(f.moved().x, -11, kTiny);
    f.hero().isBeingPushed = true;
    // While he is pushed the wind alone moves him: two steps of 6 take him from -11 to 1. His own
    // run and the carrier no longer count.
    f.hero().windSpeedX = 6;
    f.step(2);
    EXPECT_NEAR(f.moved().x, 1, kTiny);
    EXPECT_EQ(f.hero().sequence(), "pushRight");
}

TEST(HeroFilter, TheFirstTraitThatFitsDecides) {
    using T = SpriteTraits;
    struct Case {
        bool T::*first;
        bool T::*second;
        Response expected;
    };
    // Each row sets two traits on one sprite and tells which of them wins. Disabled collisions
    // take a platform out of play but not a moving one, and a crusher marked with crushedPlayer is
    // ignored.
    const Case cases[] = {
        {&T::isSpikes, &T::isWall, response::kSpikeCollision},
        {&T::isPlatform, &T::collisionDisabled, Response::Ignore},
        {&T::isMovingPlatform, &T::collisionDisabled, response::kMovingPlatform},
        {&T::isMovingPlatform, &T::isNonSolidCollidable, response::kMovingPlatform},
        {&T::isLadder, &T::isNonSolidCollidable, response::kLadderCollision},
        {&T::isCrusher, &T::isSolid, response::kCrusherCollision},
        {&T::isCrusher, &T::crushedPlayer, Response::Ignore},
        {&T::isCollectible, &T::isWall, Response::Cross},
        {&T::isEnemy, &T::isSolid, response::kEnemyCollision},
    };
    Yard f;
    for (const Case& each : cases) {
        Dummy& other = addDummy(f.level(), {100, 0, 10, 10}, each.first);
        other.*each.second = true;
        // The difference of the two pointers is the row's index, which names the case on failure.
        EXPECT_EQ(f.hero().filter(other), each.expected) << &each - cases;
    }
}

TEST(HeroPunch, Reaches58AheadAndThroughWalls) {
    struct Case {
        int direction;
        Rect box;
        std::size_t blows;
    };
    // What counts is the near edge of the box, measured from his centre: at 57 it is struck, at 58
    // it is not. On the left that is the box's right edge, so -77 + 20 = -57 is struck and -78 +
    // 20 = -58 is not. The last box is behind him.
    for (const Case& each :
         {Case{1, {57, -10, 20, 20}, 1}, Case{1, {58, -10, 20, 20}, 0}, Case{-1, {-77, -10, 20, 20}, 1},
          Case{-1, {-78, -10, 20, 20}, 0}, Case{1, {-50, -20, 30, 20}, 0}}) {
        // This wall stands between him and the boxes on the right, and the blow must pass it.
        Yard f("solid ground 21,13 1x2");
        Dummy& target = addDummy(f.level(), each.box);
        f.hero().directionX = each.direction;
        f.pressPunch();
        f.step(15);
        ASSERT_EQ(target.blows.size(), each.blows) << each.box.x;
        for (const DamageInfo& blow : target.blows)
            EXPECT_EQ(std::pair(blow.damage, *blow.attackDirection), std::pair(1, each.direction));
        EXPECT_FALSE(f.hero().punch().isPunching);
    }
}

TEST(HeroPunch, StrikesTheNearestColumnThatBreaksFromHisSide) {
    Yard f;
    const auto box = [&f](const Rect& where) -> Dummy& { return addDummy(f.level(), where, &Sprite::isBreakable); };
    Dummy& oneWay = box({16, -20, 4, 40});
    // It is the nearest box but breaks from the other side, so the blow goes on to the column at
    // 30. Two boxes share that x and both are struck; the one at 45 is spared.
    oneWay.breakDirectionX = -1;
    Dummy& upper = box({30, -20, 10, 20});
    Dummy& lower = box({30, 0, 10, 20});
    Dummy& behind = box({45, -20, 10, 40});
    f.pressPunch();
    f.step(15);
    EXPECT_THAT((std::vector{oneWay.blows.size(), upper.blows.size(), lower.blows.size(), behind.blows.size()}),
                ElementsAre(0, 1, 1, 0));
}

TEST(HeroPunch, RootsHimOnTheGroundAndGoesOnWhenHeLands) {
    Yard f;
    f.lift(20); // 0.5 + 1.5 + ... + 5.5 = 18, so he lands in the seventh frame
    f.hero().right();
    f.pressPunch();
    f.step(4);
    EXPECT_EQ(f.hero().sequence(), "airPunchRight");
    f.step(6);
    EXPECT_EQ(f.hero().sequence(), "punchRight");
    // A frame past 40 shows that the punch was carried over from the air and not begun again on
    // the ground.
    EXPECT_GT(f.hero().animation().frame(), 40);
    // He moves in the seven frames up to his landing. In the three after it the punch holds him,
    // although right is still set.
    EXPECT_NEAR(f.moved().x, 7 * 4.2, kTiny);
}

TEST(HeroPunch, QuickPunchesTakeTurnsAtThreeSounds) {
    Yard f;
    const std::size_t before = f.soundsPlayed().size();
    // Each number is the wait after a punch. After 16 steps the next punch takes the next sound,
    // and the third is followed by the first again. The wait of 31 starts the round afresh, so the
    // last punch sounds as punch_01 and not punch_02.
    for (const int wait : {16, 16, 16, 31, 16}) {
        f.pressPunch();
        f.step(wait);
    }
    EXPECT_THAT(std::vector(f.soundsPlayed().begin() + static_cast<std::ptrdiff_t>(before), f.soundsPlayed().end()),
                ElementsAre("punch_01", "punch_02", "punch_03", "punch_01", "punch_01"));
}

TEST(HeroStomp, BouncesOffAnEnemyAndSparesOneThatIsReeling) {
    Yard f;
    f.lift(100);
    Dummy& enemy = addDummy(f.level(), {-20, 90, 40, 34});
    f.hero().down(false);
    const auto bounces = [&f] { return f.hero().currentVelY < 0; };
    ASSERT_TRUE(f.stepUntil(bounces, 20));
    // The bounce sets -6.8, and gravity has already added 0.5 by the end of the step.
    EXPECT_NEAR(f.hero().currentVelY, -6.8 + 0.5, kTiny);
    ASSERT_EQ(enemy.blows.size(), 1U);
    EXPECT_TRUE(enemy.blows[0].isJumpAttack);

    enemy.isGettingHit = true;
    // At 0.5 a step the upward 6.3 is used up in 13 steps. After 16 he is falling, so the next
    // upward speed must come from a new bounce.
    f.step(16);
    EXPECT_TRUE(f.stepUntil(bounces, 20));
    EXPECT_EQ(enemy.blows.size(), 1U);
    EXPECT_EQ(f.hero().hp, 3);
}

TEST(HeroStomp, StopsHimOnlyWhileHeFallsWithNoSideHeld) {
    struct Case {
        int framesIntoJump;
        bool horizToo;
        bool stops;
    };
    // The rise of a jump lasts 14 steps, so 3 is on the way up and 18 on the way down.
    for (const Case& each : {Case{3, false, false}, Case{18, false, true}, Case{18, true, false}}) {
        Yard f;
        f.hero().right();
        f.hero().jump();
        f.step(each.framesIntoJump);
        f.hero().down(each.horizToo);
        EXPECT_TRUE(f.hero().jumpAttack);
        EXPECT_EQ(f.hero().currentVelX == 0, each.stops);
        f.step(30);
        EXPECT_FALSE(f.hero().jumpAttack);
    }
}

TEST(HeroDamage, TheSourceDecidesHowLongHeIsSafe) {
    using T = SpriteTraits;
    for (const auto& [trait, frames] : {std::pair{&T::isWall, 45},
                                        {&T::isTrainGround, 23},
                                        {&T::isJunkyardBoss, 105},
                                        {&T::isJunkyardBossWheel, 68}}) {
        Yard f;
        Dummy& source = addDummy(f.level(), {-100, 0, 10, 10}, trait);
        f.hero().onTakeDamage(1, &source);
        // One step before the time is up a second blow does nothing, and one step later it costs a
        // heart. In that same step he is fully opaque again.
        f.step(frames - 1);
        f.hero().onTakeDamage(1, &source);
        EXPECT_EQ(f.hero().hp, 2) << frames;
        f.step();
        EXPECT_EQ(f.hero().view().alpha(), 1);
        f.hero().onTakeDamage(1, &source);
        EXPECT_EQ(f.hero().hp, 1) << frames;
    }
}

TEST(HeroDamage, AHitEndsThePunchAndHoldsHimForItsAnimation) {
    Yard f;
    f.hero().right();
    f.pressPunch();
    f.hero().onTakeDamage(1, &addDummy(f.level(), {-100, 0, 10, 10}));
    EXPECT_FALSE(f.hero().punch().isPunching);
    // A jump asked for during the hit has no effect: after eleven steps he has neither risen nor
    // run. The run to the right is not forgotten, though, and takes him on within four more steps.
    f.hero().jump();
    f.step(11);
    EXPECT_EQ(f.hero().sequence(), "gettingHitLeft");
    EXPECT_EQ(f.moved(), Vec2{});
    f.step(4);
    EXPECT_GT(f.moved().x, 0);
}

TEST(HeroDamage, HeDiesOnce) {
    Yard f;
    f.hero().jump();
    f.step();
    // Five is more than he has, and hp stops at 0. A blow may come without a source.
    f.hero().onTakeDamage(5, nullptr);
    EXPECT_TRUE(f.hero().isDead);
    EXPECT_EQ(f.hero().hp, 0);
    // He died in the air. Standing on the ground at a second call could turn the outcome into
    // another kind of death, so both the outcome and the sounds must stay as they were.
    f.hero().isGrounded = true;
    const std::size_t sounds = f.soundsPlayed().size();
    f.hero().onDeath();
    EXPECT_EQ(f.soundsPlayed().size(), sounds);
    EXPECT_EQ(f.level().outcome(), LevelOutcome::AirDeath);
}

TEST(HeroSlot, TogglesThroughWhatHeOwnsInTheShopsOrder) {
    Yard f;
    f.app().gameData().saveData.currentItem = Ability::None;
    // With nothing owned, toggling leaves the slot empty.
    f.hero().toggleItem();
    EXPECT_EQ(f.hero().itemSprite(), nullptr);
    // The order of buying does not matter: toggling begins with Grapple and returns to it after
    // SteamPack.
    for (const Ability owned : {Ability::SteamPack, Ability::Grapple, Ability::SteamBlast})
        f.app().upgrades().buyItem(owned);
    for (const Ability next : {Ability::Grapple, Ability::SteamBlast, Ability::SteamPack, Ability::Grapple}) {
        f.hero().toggleItem();
        EXPECT_TRUE(f.hero().holds(next));
        EXPECT_EQ(f.app().gameData().saveData.currentItem, next);
    }
}

TEST(HeroSlot, BuyingNeedsThePartsAndDoesNotEquip) {
    Yard f;
    f.hero().scrap = 120;
    // At 121 he is one part short and nothing is sold. At 100 the remaining 20 are written to the
    // save.
    f.hero().buyItem(Ability::SteamPack, 121);
    EXPECT_FALSE(f.app().upgrades().hasItem(Ability::SteamPack));
    f.hero().buyItem(Ability::SteamPack, 100);
    EXPECT_TRUE(f.app().upgrades().hasItem(Ability::SteamPack));
    EXPECT_EQ(f.app().gameData().saveData.totalScrap, 20);
    EXPECT_EQ(f.hero().itemSprite(), nullptr);
}

TEST(HeroSlot, TheNextHeroHasTheSameAbilityAndNoMoreThanSixHearts) {
    for (const bool isDisabled : {false, true}) {
        Yard f;
        f.give(Ability::ThrustPunch);
        f.pressItem();
        if (isDisabled) f.hero().disableItem();
        f.app().gameData().saveData.totalHearts = 9;
        // The handle turns empty when the old level is destroyed, which tells the wait below that
        // the restart has happened. After that f.hero() is the new hero.
        const Handle<Level> old = f.level();
        f.level().host.restart();
        ASSERT_TRUE(f.stepUntil([&old] { return !old; }, 200));
        f.step(100);
        EXPECT_TRUE(f.hero().holds(Ability::ThrustPunch));
        EXPECT_EQ(f.hero().hp, 6);
    }
}

TEST(HeroSlot, AButtonHeldThroughAHitPressesAgain) {
    Yard f;
    f.give(Ability::SteamBlast);
    f.hero().onTakeDamage(1, nullptr);
    f.level().controls->itemPressed = true;
    // This press falls in the time in which the hit holds him, so it costs nothing yet. Because
    // the button stays down it takes effect once he is free, between steps 11 and 14, and the
    // blast costs 10.
    f.pressItem();
    f.step(10);
    EXPECT_EQ(f.hero().stamina, 100);
    f.step(4);
    EXPECT_EQ(f.hero().stamina, 90);
}

} // namespace
} // namespace dz
