/*
 * Plays the junkyard boss's level frame by frame and checks the entrance, the fight and what
 * follows the boss's death. startFight walks the hero to the gate, skips the entrance with the
 * back key and waits until the player has control again. From there waitFor keeps an invincible
 * hero on a ledge while a condition on the boss is awaited, and board and strike bring the two
 * together. restart and a lost fight replace the level, so boss and hero are fetched anew through
 * the fixture afterwards.
 */
#include "app/App.h"
#include "app/SceneNames.h"
#include "game/Controls.h"
#include "game/sprite/enemies/bosses/JunkyardBoss.h"
#include "game/sprite/enemies/bosses/JunkyardBossEye.h"
#include "game/sprite/enemies/bosses/JunkyardBossFire.h"
#include "game/sprite/enemies/projectiles/JYBossProjectile.h"
#include "network/GameServices.h"
#include "ostrel/Ostrel.h"
#include "platform/files/Files.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/GameService.h"
#include "platform/services/Services.h"
#include "support/LevelFixture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <map>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOnLeftLedge{475, 336};
// Offset from the boss's y to a riding hero's. Y grows downward, so a negative value is above;
// board starts him one unit higher still, at -24.
constexpr double kRidingHeight = -23;

// The junkyard machine's own level.
class MachineYard : public LevelFixture {
public:
    explicit MachineYard(const std::string& device = std::string(kDefaultDevice))
        : LevelFixture(readFileIfPresent(sourcePath("content/levels/w1-l9.level")).value(),
                       {.level = {1, 9}, .device = device}) {}

    JunkyardBoss& boss() { return *level().sprites.named<JunkyardBoss>("junkyardBoss"); }
    // A pause counts as lost control too, so waiting for this also waits for a pause to end.
    bool isInControl() { return level().controls->dpadEnabled && !level().isPaused(); }
    void suspend() { runtime().system.emit(SystemEvent::ApplicationSuspend); }

    // Losing control is the sign that the entrance has begun. A failed ASSERT leaves just this
    // method, and the caller runs on with the failure recorded.
    void reachGate() {
        level().sendSpriteNow(hero(), {380, hero().levelPosY()});
        hero().right();
        ASSERT_TRUE(stepUntil([this] { return !isInControl(); }, 30));
    }

    // Steps as a reader would, turning every page at once.
    bool watchUntil(FunctionRef<bool()> condition, int mostFrames) {
        // The condition is tested before each step and once more after the last, so a limit of 0
        // tests it without stepping at all.
        for (int frame = 0; frame < mostFrames; ++frame) {
            if (condition()) return true;
            const bool hasPage = level().controls->jumpButtonEnabled && level().controls->jumpButtonOverride;
            // While a page shows, the key alternates: down in one frame, up in the next. If the
            // page goes while the key is down, the old state differs from hasPage and one release
            // is sent; with no page and the key up, nothing is sent.
            if (hasPage != std::exchange(isJumpDown_, hasPage && !isJumpDown_) || hasPage)
                key(Key::Apostrophe, isJumpDown_ ? KeyPhase::Down : KeyPhase::Up);
            step();
        }
        return condition();
    }
    // True at once if control was never lost, so reachGate has to come first.
    bool watchEntrance(int mostFrames = 600) {
        return watchUntil([this] { return isInControl(); }, mostFrames);
    }

    void startFight() {
        reachGate();
        press(Key::Back);
        ASSERT_TRUE(watchEntrance());
    }

    // With the hero out of harm's way.
    bool waitFor(FunctionRef<bool()> condition, int mostFrames = 1500) {
        // The hero is put back whenever the condition is tested, so neither gravity nor the boss
        // can carry him off. He is still invincible afterwards; a test that wants him hurt must
        // clear that, as board does. Some conditions count frames and rely on being called once
        // per frame.
        return stepUntil(
            [&] {
                level().sendSpriteNow(hero(), kOnLeftLedge);
                hero().isInvincible = true;
                return condition();
            },
            mostFrames);
    }

    void board(double offsetX) {
        hero().isInvincible = false;
        level().sendSpriteNow(hero(), boss().levelPos() + Vec2{offsetX, kRidingHeight - 1});
    }

    // The blow travels against the boss's facing: if it faces left (-1), the direction is 1, which
    // counts as from in front. It goes straight to the eye, with no collision needed.
    void strike(int damage = 1) { boss().eye().onTakeDamage({.damage = damage, .attackDirection = -boss().faceX}); }

    // The arena of a fight that has just begun, and a machine that goes on to crash into the shut gate.
    void expectFight() {
        // These checks hold just as control returns, so nothing may be stepped between the end of
        // the entrance and this call.
        EXPECT_NEAR(hero().levelPosX(), 540, 3);
        EXPECT_EQ(level().ostrel.cameraX, 684);
        EXPECT_NEAR(boss().levelPosX(), 708, 15);
        EXPECT_TRUE(hero().has(Hook::Update) && hero().has(Hook::UpdateSequence));
        EXPECT_FALSE(level().controls->jumpButtonOverride);
        // The boss turns to face right when its first dash has reached the left end of the arena,
        // where its box starts at about 457.
        ASSERT_TRUE(waitFor([this] { return boss().faceX == 1; }, 500));
        EXPECT_NEAR(boss().box().left(), 457, 3);
        EXPECT_TRUE(isInControl());
        EXPECT_THAT(reported(), IsEmpty());
    }

    void restart() {
        // The handle turns false once the old level is gone, which tells the new level from the
        // old one still being torn down.
        const Handle<Level> old = level();
        level().host.restart();
        ASSERT_TRUE(stepUntil([&] { return !old; }, 100));
        step(60);
        ASSERT_TRUE(stepUntil([this] { return isInControl(); }, 300));
    }

private:
    // Kept between calls, so a key left down when one watch ends is released by the next.
    bool isJumpDown_ = false;
};

TEST(JunkyardBoss, DashesFromEdgeToEdgeAtItsIntervalsAndStandsStillFirst) {
    MachineYard f;
    f.startFight();
    JunkyardBoss& boss = f.boss();
    std::vector<int> reversalsBeforeDash;
    while (reversalsBeforeDash.size() < 8) {
        int reversals = 0;
        int stillFrames = 0;
        int heading = boss.directionX;
        ASSERT_TRUE(f.waitFor([&] {
            if (boss.isDashing()) return true;
            reversals += std::exchange(heading, boss.directionX) != boss.directionX ? 1 : 0;
            // Any movement resets the count, so at the dash it holds just the last unbroken
            // standstill.
            stillFrames = boss.currentVelX == 0 ? stillFrames + 1 : 0;
            return false;
        }));
        reversalsBeforeDash.push_back(reversals);
        EXPECT_EQ(stillFrames, 21);
        const int face = boss.faceX;
        ASSERT_TRUE(f.waitFor([&] { return boss.faceX != face; }));
        // `face` is the facing before the turn: a dash to the right ends with the right side near
        // 900, one to the left with the left side near 457.
        EXPECT_NEAR(face == 1 ? boss.box().right() : boss.box().left(), face == 1 ? 900 : 457, 3);
        EXPECT_EQ(f.level().ostrel.cameraX, 678.5);
    }
    // The exact list requires the intervals to come out the same on every run.
    EXPECT_THAT(reversalsBeforeDash, ElementsAre(3, 2, 4, 4, 2, 4, 6, 2));
    EXPECT_LE(f.count<JunkyardBossFire>(), 1U);
    EXPECT_EQ(f.level().sprites.all<JunkyardBossEye>().at(0)->name, "junkyardBossEye");
}

// The right-facing wheels are drawn mirrored, so their sequences name the other side.
TEST(JunkyardBoss, ItsWheelsRollTheWayItMovesAndGoOnFromThePictureThatShows) {
    MachineYard f;
    f.startFight();
    JunkyardBoss& boss = f.boss();
    ASSERT_TRUE(f.waitFor([&] { return boss.isDashing(); }));
    ASSERT_EQ(boss.faceX, -1);
    EXPECT_EQ(boss.wheels().sequence(), "wheelsRunLeft");

    struct Case {
        int faceX;
        int heading;
        double speed;
        std::string_view wheels;
    };
    const Case cases[] = {{-1, -1, 1.3, "wheelsWalkLeft"},    {-1, 1, 1.3, "wheelsWalkRight"},
                          {1, 1, 1.3, "wheelsRightWalkLeft"}, {1, -1, 1.3, "wheelsRightWalkRight"},
                          {-1, 1, 0, "wheelsStandLeft"},      {1, -1, 0, "wheelsStandRight"}};
    // The turn ends the dash, during which the wheels show a running sequence instead of those in
    // the table.
    ASSERT_TRUE(f.waitFor([&] { return boss.faceX == 1; }));
    for (const Case& c : cases) {
        boss.faceX = c.faceX;
        boss.directionX = c.heading;
        boss.currentVelX = c.heading * c.speed;
        // Called directly, without a step, so the boss's own update can't overwrite the values
        // just set.
        boss.updateSequence();
        EXPECT_EQ(boss.wheels().sequence(), c.wheels) << c.faceX << " " << c.heading << " " << c.speed;
        // The rows depend on their order: frame 3 set here is still showing when the next row
        // reverses the wheels, which must then go on from frame 6 instead of starting over.
        if (c.wheels == "wheelsWalkLeft") boss.wheels().animation().setFrame(3);
        if (c.wheels == "wheelsWalkRight") {
            EXPECT_EQ(boss.wheels().animation().frame(), 6);
        }
    }
}

TEST(JunkyardBoss, OnlyABlowFromInFrontOnTheOpenEyeHurts) {
    MachineYard f;
    f.startFight();
    JunkyardBoss& boss = f.boss();
    const auto opens = [&] { return boss.eye().isOpen; };
    // The eye is still shut, so neither this blow nor those on the other parts may cost health.
    f.strike();
    boss.body().onTakeDamage({});
    boss.wheels().onTakeDamage({});
    boss.onTakeDamage({.isJumpAttack = true});
    EXPECT_EQ(boss.health, 5);

    ASSERT_TRUE(f.waitFor(opens));
    // A blow from behind does no damage but still shuts the eye, so the test has to wait for it to
    // open again.
    boss.eye().onTakeDamage({.attackDirection = boss.faceX});
    EXPECT_EQ(boss.health, 5);
    EXPECT_FALSE(boss.eye().isOpen);

    // The boss must be moving forward and not dashing, or the negative product below wouldn't show
    // that the blow turned it back.
    ASSERT_TRUE(f.waitFor([&] { return opens() && boss.currentVelX * boss.faceX > 0 && !boss.isDashing(); }));
    f.strike(2);
    f.step();
    EXPECT_EQ(boss.health, 3);
    EXPECT_LT(boss.currentVelX * boss.faceX, 0) << "it backs away";
}

TEST(JunkyardBoss, TheSpinningPunchAndTheSteamShotReachTheEye) {
    // Expected health out of 5: the punch takes 2 and the steam shot 1.
    for (const auto& [ability, health] : {std::pair(Ability::CircularPunch, 3), std::pair(Ability::SteamBlast, 4)}) {
        MachineYard f;
        f.startFight();
        f.give(ability);
        JunkyardBoss& boss = f.boss();
        ASSERT_TRUE(f.waitFor([&] { return boss.eye().isOpen; }));
        f.board(0);
        // Turned against the boss's facing, so that his attack meets the eye from the front.
        f.hero().directionX = -boss.faceX;
        f.step(2);
        f.press(Key::Enter);
        f.step(25);
        EXPECT_EQ(boss.health, health);
    }
}

TEST(JunkyardBoss, ItsDeathCountsAsFourKillsAndEarnsItsAchievements) {
    MachineYard f("android");
    f.app().gameServices().initialize();
    f.startFight();
    ASSERT_TRUE(f.waitFor([&] { return f.boss().eye().isOpen; }));
    // Five damage is the boss's whole health, so one blow kills it. waitFor has kept the hero
    // unhurt, which the last achievement needs.
    f.strike(5);

    std::map<std::string, AchievementProgress> earned;
    f.runtime().services().gameService().loadAchievements([&](const GameService::Answer& answer) {
        // Keys are the part after the last dot, so "a.b.jyBoss" is stored as "jyBoss"; without a
        // dot, rfind's npos plus 1 is 0 and the whole identifier is kept.
        for (const AchievementProgress& progress : answer.achievements)
            earned[progress.identifier.substr(progress.identifier.rfind('.') + 1)] = progress;
    });
    f.step(2);
    EXPECT_EQ(earned["enemies50"].currentSteps, 4);
    EXPECT_EQ(earned["jyBoss"].percentComplete, 100);
    EXPECT_EQ(earned["takeNoDamageOnBoss"].percentComplete, 100);
}

TEST(JunkyardBoss, NoTimingOfBlowsStallsItOrMakesItLeap) {
    MachineYard f;
    f.startFight();
    JunkyardBoss& boss = f.boss();
    for (int delay = 0; delay < 240; delay += 3) {
        SCOPED_TRACE(delay);
        int frame = 0;
        double x = boss.levelPosX();
        const int face = boss.faceX;
        ASSERT_TRUE(f.waitFor([&] {
            // At most 6 units a frame, with a little room for rounding; a larger step would be a
            // leap. A stall shows as waitFor running out of frames before the boss turns.
            EXPECT_LE(std::abs(std::exchange(x, boss.levelPosX()) - boss.levelPosX()), 6.001);
            boss.health = boss.maxHealth;
            // One blow falls on frame `delay`, and during a dash another every 16 frames. With a
            // delay of 21 those come when the count modulo 16 is 5. Refilling the health first
            // keeps the boss alive throughout.
            if (frame++ == delay || (boss.isDashing() && frame % 16 == delay % 16)) boss.onTakeDamage({});
            return boss.faceX != face;
        }));
    }
}

TEST(JunkyardBoss, ItsFlameBlowsARiderOffAndLetsGoOfHimEvenAtAWall) {
    for (const bool isDashing : {false, true}) {
        MachineYard f;
        f.startFight();
        JunkyardBoss& boss = f.boss();
        ASSERT_TRUE(f.waitFor([&] { return f.count<JunkyardBossFire>() == 1 && boss.isDashing() == isDashing; }));
        EXPECT_NEAR(f.first<JunkyardBossFire>().levelPosX(), boss.levelPosX(), 1e-6);
        f.board(-20);
        ASSERT_TRUE(f.stepUntil([&] { return f.hero().isBeingPushed; }, 24));
        EXPECT_EQ(f.hero().hp, 2);
        EXPECT_EQ(f.hero().windSpeedX, -6);
        // The push has to end by time as well, since a hero stopped by a wall can't be carried
        // clear of the flame.
        EXPECT_TRUE(f.stepUntil([&] { return !f.hero().isBeingPushed; }, 60));
        f.step(20);
        EXPECT_EQ(f.count<JunkyardBossFire>(), 0U);
    }
}

TEST(JunkyardBoss, CarriesARiderAndCrushesAWalkerOnce) {
    MachineYard f;
    f.startFight();
    f.board(-30);
    f.step(3);
    // Measured after three frames so that he has settled on the machine; from then on the distance
    // must not change.
    const double seat = f.hero().levelPosX() - f.boss().levelPosX();
    f.step(30);
    EXPECT_NEAR(f.hero().levelPosX() - f.boss().levelPosX(), seat, 1e-6);

    f.level().sendSpriteNow(f.hero(), {f.boss().levelPosX(), 408});
    ASSERT_TRUE(f.stepUntil([&] { return f.hero().isCrushed; }, 3));
    EXPECT_TRUE(f.stepUntil([&] { return !f.hero().isCrushed; }, 24));
    f.step(40);
    // The further 40 frames would show a second crushing as another lost point.
    EXPECT_EQ(f.hero().hp, 2);
}

TEST(JunkyardBoss, ItsFireballFindsAHeroWhoStandsStill) {
    MachineYard f;
    f.startFight();
    ASSERT_TRUE(f.waitFor([&] { return f.count<JYBossProjectile>() == 1; }, 9000));
    // waitFor left him invincible. From here he is no longer moved, so the shot must reach him
    // where he stands.
    f.hero().isInvincible = false;
    ASSERT_TRUE(f.stepUntil([&] { return f.count<JYBossProjectile>() == 0; }, 150));
    EXPECT_EQ(f.hero().hp, 2);
}

// Calls `interrupt` that many frames into the entrance, for one moment after another until the entrance is over.
void interruptThroughout(FunctionRef<void(MachineYard&)> interrupt) {
    constexpr int kFramesBetweenTries = 5;
    MachineYard f;
    // Tries come at frames 0, 5, 10 and so on, in the same fixture with the level restarted in
    // between. A failure has to end the loop, as the frame count has no limit.
    for (int frame = 0; !testing::Test::HasFailure(); frame += kFramesBetweenTries) {
        SCOPED_TRACE(frame);
        f.reachGate();
        if (f.watchEntrance(frame)) {
            // Control came back before the moment to interrupt, so the whole entrance is covered.
            // The lower bound catches an entrance that ends too soon for the tries to mean much.
            EXPECT_GT(frame, 250);
            return;
        }
        interrupt(f);
        ASSERT_TRUE(f.watchEntrance());
        f.expectFight();
        f.restart();
    }
}

TEST(RebelBase, ASkipAtAnyMomentReachesTheSameFight) {
    interruptThroughout([](MachineYard& f) {
        f.key(Key::Back, KeyPhase::Down);
        f.key(Key::Back, KeyPhase::Up);
    });
}

TEST(RebelBase, APauseAtAnyMomentHoldsTheEntranceAndLetsItGoOn) {
    interruptThroughout([](MachineYard& f) {
        f.level().host.holdPause(PauseHolder::Tip);
        // Not a point: it pairs the hero's x with the boss's x to compare both at once.
        const Vec2 places{f.hero().levelPosX(), f.boss().levelPosX()};
        f.step(50);
        EXPECT_EQ(places, (Vec2{f.hero().levelPosX(), f.boss().levelPosX()}));
        f.level().host.releasePause(PauseHolder::Tip);
    });
}

TEST(RebelBase, AfterAWatchedEntranceSuspendingAndTheBackKeyPause) {
    for (const bool isSuspended : {true, false}) {
        MachineYard f;
        f.reachGate();
        ASSERT_TRUE(f.watchEntrance());
        isSuspended ? f.suspend() : f.press(Key::Back);
        EXPECT_TRUE(f.stepUntil([&] { return f.level().isPaused(); }, 20));
    }
}

TEST(RebelBase, LosingStartsTheFightAfresh) {
    MachineYard f;
    f.startFight();
    const Handle<Level> lost = f.level();
    // Without waitFor the hero is neither moved nor invincible, so the boss defeats him unaided.
    ASSERT_TRUE(f.stepUntil([&] { return !lost; }, 3000));
    f.step(60);
    ASSERT_TRUE(f.stepUntil([&] { return f.isInControl(); }, 300));
    EXPECT_EQ(f.hero().hp, 3);
    f.startFight();
    f.expectFight();
}

TEST(RebelBase, AHeroLeftOnALedgeStillWalksIntoTheBase) {
    MachineYard f;
    f.startFight();
    ASSERT_TRUE(f.waitFor([&] { return f.boss().eye().isOpen; }));
    f.strike(5);
    // waitFor left him on the ledge at 336, so he must first get down to the floor at 408.
    // watchUntil turns the pages that would otherwise hold up the scene.
    ASSERT_TRUE(f.watchUntil([&] { return f.level().outcome().has_value(); }, 4000));
    EXPECT_EQ(f.level().outcome(), LevelOutcome::Completed);
    EXPECT_NEAR(f.hero().levelPosX(), 1225, 1);
    EXPECT_NEAR(f.hero().box().bottom(), 408, 1e-6);
    EXPECT_EQ(f.level().sprites.named("console")->sequence(), "animation");
    EXPECT_THAT(f.reported(), IsEmpty());
}

TEST(RebelBase, AfterTheFightOnlyTheButtonSkipsAndItEndsTheLevel) {
    MachineYard f;
    f.startFight();
    ASSERT_TRUE(f.waitFor([&] { return f.boss().eye().isOpen; }));
    f.strike(5);
    f.step(300);
    f.press(Key::Back);
    f.step(20);
    EXPECT_FALSE(f.level().outcome());
    f.tap({f.app().edges().rightX - 40, f.app().edges().topY + 28});
    EXPECT_TRUE(f.stepUntil([&] { return f.app().scenes().overlayName() == scene::kLevelComplete; }, 90));
}

} // namespace
} // namespace dz
