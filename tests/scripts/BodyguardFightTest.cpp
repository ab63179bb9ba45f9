/*
 * Plays the bodyguard level from the climb into its scene to victory or defeat, and checks that
 * watching, skipping or suspending the scene leads to the same fight. Headquarters climbs in as it
 * is built; watch or skipToFight then carries it to the moment when the first guard has started,
 * and expectWorkingFight checks the state that the different routes must share. The boss tests go
 * on from there, holding attacks and damage to exact frames and numbers. The two guards draw on
 * one store of health, so a hit on either shows on both. The last test puts a single guard into a
 * small level written as text.
 */
#include "game/sprite/enemies/bosses/BodyguardBoss.h"
#include "game/sprite/enemies/projectiles/BGLaser.h"
#include "game/sprite/enemies/projectiles/KSProjectile.h"
#include "game/sprite/misc/FinishLine.h"
#include "game/sprite/obstacles/Ladder.h"
#include "ostrel/Ostrel.h"
#include "support/Story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace dz {
namespace {

constexpr double kDanceFloorY = 1080;

// The shipped level, from the moment its scene begins.
class Headquarters : public Story {
public:
    // ASSERT macros return from the function without a value, which a constructor does not allow.
    // The climb is therefore a method of its own, which also serves to enter again after a defeat.
    explicit Headquarters(std::string device = std::string(kDefaultDevice)) : Story({2, 9}, std::move(device)) {
        climbIn();
    }

    // Looked up anew on each call, because a defeat replaces the level and its sprites. If the
    // guard is not there, at() throws.
    BodyguardBoss& guard(std::size_t index) { return *level().sprites.all<BodyguardBoss>().at(index); }
    bool isFighting() { return guard(0).isStarted; }

    void climbIn() {
        ASSERT_TRUE(awaitPlay());
        level().sendSpriteNow(hero(), {564, 550});
        step(12);
        hero().down(false);
        // The script turns system events off as the scene begins, so this flag marks its first
        // moment.
        ASSERT_TRUE(stepUntil([this] { return level().systemEventsDisabledDuringScript; }, 30));
    }

    // Turns pages as they come. Answers the frames that passed before the fight began, or all of them.
    int watch(int frames = kLongestScene) {
        // The predicate adds one on each asking. Starting at -1 makes the asking before the first
        // frame count as 0.
        int passed = -1;
        readUntil([&] { return ++passed, isFighting(); }, frames);
        return passed;
    }

    void skipToFight() {
        // Back skips the scene, but the fight does not start at once, so watch still has to run
        // until it does.
        press(Key::Back);
        watch();
    }

    void suspendAndResume() {
        runtime().system.emit(SystemEvent::ApplicationSuspend);
        step(2);
        runtime().system.emit(SystemEvent::ApplicationResume);
        // A suspension does not open the menu at every moment. When it does, the menu gets 40
        // frames to settle before Back closes it.
        if (!isInMenu()) return;
        step(40);
        press(Key::Back);
        ASSERT_TRUE(stepUntil([this] { return !isInMenu(); }, 90));
    }

    // Puts a thumb on the d-pad and pushes it sideways.
    void steer(double distance) {
        const Vec2 thumb{70, app().edges().bottomY - 50};
        // Lifts the thumb left by an earlier call, so that the same touch can begin afresh. A
        // positive distance pushes right, a negative one left.
        touch(1, TouchPhase::Ended, thumb);
        touch(1, TouchPhase::Began, thumb);
        touch(1, TouchPhase::Moved, thumb + Vec2{distance, 0});
    }

    void expectWorkingFight() {
        ASSERT_TRUE(isFighting());
        EXPECT_EQ(hero().hp, 3);
        // 564 is where climbIn put the hero, so nothing on the way to the fight may have moved him
        // sideways.
        EXPECT_NEAR(hero().levelPosX(), 564, 3);
        // Keeps the guards from hurting him during the 110 frames that follow.
        hero().isInvincible = true;
        step(30);
        steer(40);
        step(80);

        EXPECT_EQ(hero().box().bottom(), kDanceFloorY);
        EXPECT_GT(hero().levelPosX(), 700);
        EXPECT_NE(hero().sequence(), "battleStance");
        // The hero has walked past 700 by now, yet the camera must still be at 564: in the arena
        // it does not follow him.
        EXPECT_NEAR(level().ostrel.cameraX, 564, 1);
        EXPECT_NEAR(level().ostrel.cameraY, 982, 19);
        EXPECT_FALSE(level().controls->jumpButtonOverride) << "a speech has opened in the fight";
        EXPECT_FALSE(level().systemEventsDisabledDuringScript);
        EXPECT_TRUE(level().sprites.all<Ladder>().empty());
        EXPECT_EQ(timesPlayed("explosion1"), 1);
        // In the scene this key skips; in the fight it must open the menu.
        press(Key::Back);
        EXPECT_TRUE(stepUntil([this] { return isInMenu(); }, 30));
        EXPECT_EQ(reported(), std::vector<std::string>{});
    }
};

TEST(BodyguardFight, TheWatchedEntranceEndsInTheArenaOnEveryScreen) {
    for (const char* device : {"android", "iphone", "ipad", "kindle", "small"}) {
        SCOPED_TRACE(device);
        Headquarters h(device);
        h.step(5);
        h.watch();
        h.expectWorkingFight();
    }
}

// The stride is shorter than the shortest beat of the scene.
TEST(BodyguardFight, ASkipAtAnyMomentGivesTheSameFight) {
    // One run watched to the end measures the scene. The loop then skips at frames 0, 9, 18 and so
    // on, and ends a little early so that the presses come before the fight, where Back would open
    // the menu.
    const int length = Headquarters().watch();
    for (int frame = 0; frame < length - 5 && !HasFailure(); frame += 9) {
        SCOPED_TRACE(frame);
        Headquarters h;
        h.watch(frame);
        // The second press comes while the scene is already being skipped, and must change
        // nothing.
        h.press(Key::Back);
        h.press(Key::Back);
        h.watch();
        h.expectWorkingFight();
    }
}

TEST(BodyguardFight, ASuspendAtAnyMomentGivesTheSameFight) {
    for (const bool skips : {false, true}) {
        Headquarters h;
        if (skips) h.press(Key::Back);
        for (int frame = 0; frame < kLongestScene && !h.isFighting(); frame += 2) {
            h.suspendAndResume();
            // If the push did move the hero, he would no longer stand within 3 of 564 when
            // expectWorkingFight looks.
            h.steer(-40); // the menu must not have woken the d-pad
            h.watch(2);
        }
        h.expectWorkingFight();
    }
}

TEST(BodyguardFight, LosingStartsItAllAgain) {
    Headquarters h;
    h.skipToFight();
    // Takes one point from the shared 12, so finding 12 again after the defeat proves a fresh
    // start.
    h.guard(1).onTakeDamage({});
    // The handle turns false once the level is gone, where a plain reference would be left
    // dangling.
    const Handle<Level> lost = h.level();
    ASSERT_TRUE(h.stepUntil([&] { return !lost; }, 3000)) << "a hero who stands still must lose";

    h.climbIn();
    h.skipToFight();
    EXPECT_TRUE(h.isFighting());
    EXPECT_EQ(h.guard(0).health, 12);
    EXPECT_EQ(h.hero().hp, 3);
}

// Their roles hang on where and when they meet the triggers, and that changes when they speed up.
TEST(BodyguardBoss, EveryAttackKeepsComingWheneverTheyGetAngry) {
    // Gives 19 runs, with the anger set off at frames 0, 131 and so on up to 2358.
    for (int angerFrame = 0; angerFrame < 2400; angerFrame += 131) {
        SCOPED_TRACE(angerFrame);
        Headquarters h;
        h.skipToFight();
        h.hero().isInvincible = true;
        h.step(angerFrame);
        // Takes half of the 12 health, which makes them angry without bringing them near death.
        h.guard(1).onTakeDamage({.damage = 6});
        // Lets 1500 frames go by first, so that only attacks which still come long after the
        // change are counted.
        h.step(1500);

        std::set<std::string> seen;
        for (int frame = 0; frame < 2400; ++frame) {
            h.step();
            for (const BodyguardBoss* guard : h.level().sprites.all<BodyguardBoss>()) {
                if (isSided(guard->sequence(), "slam")) seen.insert("slam");
            }
            for (const BGLaser* laser : h.level().sprites.all<BGLaser>()) {
                if (laser->isShoot()) seen.insert("laser");
            }
            // Counts only when exactly four projectiles are in the level in the same frame.
            if (h.level().sprites.all<KSProjectile>().size() == 4) seen.insert("fireballs");
            // Counts only when both guards punch in the same frame and face opposite ways.
            if (isSided(h.guard(0).sequence(), "punch") && isSided(h.guard(1).sequence(), "punch") &&
                h.guard(0).directionX != h.guard(1).directionX)
                seen.insert("punch");
            ASSERT_LE(h.level().sprites.all<FinishLineTarget>().size(), 1U) << "spent flashes must go";
        }
        EXPECT_EQ(seen, (std::set<std::string>{"fireballs", "laser", "punch", "slam"}));
    }
}

TEST(BodyguardBoss, TheLaserHurtsAfterItsWindUpAndTheSlamShrugsOffAStomp) {
    Headquarters h;
    h.skipToFight();
    h.hero().isInvincible = true;
    ASSERT_TRUE(h.stepUntil([&] { return h.guard(0).sequence() == "wallShootRight"; }, 600));
    const BGLaser& laser = *h.level().sprites.all<BGLaser>().front();
    // Together with the next wait, this puts the start of the beam 38 to 42 frames after the pose
    // begins.
    h.step(37);
    EXPECT_FALSE(laser.isShoot());
    ASSERT_TRUE(h.stepUntil([&] { return laser.isShoot(); }, 5));
    // The hero is moved into the beam before his protection ends, so that the one point lost, from
    // 3 to 2, is the laser's doing.
    h.level().sendSpriteNow(h.hero(), laser.levelPos() + Vec2{45, 5});
    h.hero().isInvincible = false;
    h.step(4);
    EXPECT_EQ(h.hero().hp, 2);
    EXPECT_FALSE(laser.isShoot());

    h.hero().killInvincibilityTimer();
    ASSERT_TRUE(h.stepUntil([&] { return h.guard(0).sequence() == "slamRight"; }, 600));
    // A stomp during the slam must leave all 12 health, while the plain hit after it takes one.
    h.guard(0).onTakeDamage({.isJumpAttack = true});
    EXPECT_EQ(h.guard(0).health, 12);
    h.guard(0).onTakeDamage({});
    EXPECT_EQ(h.guard(0).health, 11);

    ASSERT_TRUE(h.stepUntil([&] { return h.guard(0).sequence() == "dashRight"; }, 120));
    h.step(16);
    EXPECT_EQ(h.timesPlayed("crusher_impact"), 3);
    EXPECT_EQ(h.level().ostrel.cameraY, 984);
}

// It is what makes the fight short for a player who keeps up with one of them.
TEST(BodyguardBoss, EachPunchCountsOnceEvenWhileHeStillFlashes) {
    Headquarters h;
    h.skipToFight();
    h.hero().isInvincible = true;
    ASSERT_TRUE(h.stepUntil([&] { return h.guard(0).sequence() == "wallRight"; }, 600));
    // Each pass is one punch. The second follows while the guard still flashes from the first, and
    // must count all the same.
    for (const int health : {11, 10}) {
        h.hero().directionX = -1;
        h.key(Key::Semicolon, KeyPhase::Down);
        for (int frame = 0; frame < 14; ++frame) {
            // The guard moves, so the hero is put back at his side before each frame, facing left
            // towards him. The key is held for all 14 frames but may cost only one point.
            h.level().sendSpriteNow(h.hero(), h.guard(0).levelPos() + Vec2{40, 0});
            h.step();
        }
        h.key(Key::Semicolon, KeyPhase::Up);
        // The punches land beside guard 0, and the loss is read from guard 1, because their health
        // is shared.
        EXPECT_EQ(h.guard(1).health, health);
        EXPECT_TRUE(h.guard(0).isGettingHit);
    }
}

TEST(BodyguardBoss, BothDieOfOneBlowAndTheirShowCompletesTheLevel) {
    Headquarters h;
    h.skipToFight();
    // 11 of the 12 points go here, and the 2 that the other guard takes are more than the one
    // left. With separate health, guard 1 would still have 10.
    h.guard(0).onTakeDamage({.damage = 11});
    h.guard(1).onTakeDamage({.damage = 2});
    EXPECT_TRUE(h.guard(0).isDead && h.guard(1).isDead);

    // The show lasts exactly 431 steps: after 430 there must be no outcome yet, and the next one
    // completes the level.
    h.step(430);
    EXPECT_FALSE(h.level().outcome());
    EXPECT_GT(h.timesPlayed("explosion1"), 15) << "the director must outlive the ladder to make the smoke";
    h.step();
    EXPECT_EQ(h.level().outcome(), LevelOutcome::Completed);
}

TEST(BodyguardBoss, RunsOnAfterEveryKindOfTrigger) {
    // The rise is the greatest height gained above the start, and turnsBack tells whether the
    // guard ends up dashing right instead of left.
    struct Case {
        const char* type;
        double rise;
        bool turnsBack;
    };
    for (const Case& c : {Case{"jumpLeft", 43, false}, Case{"jumpRight", 0, false}, Case{"biggerJumpLeft", 134, false},
                          Case{"jumpUp", 180, true}, Case{"stop", 0, false}, Case{"megaJump", 0, false}}) {
        SCOPED_TRACE(c.type);
        // The hero, the guard and the trigger stand on a flat floor 60 cells wide. The guard
        // starts at column 28, three cells to the right of the trigger.
        LevelFixture f(fmt::format("grid 0,12\n{}P{}\n{}\nend\nbgBoss 28,0\ntrigger 25,0 1x1 type={}",
                                   std::string(20, '.'), std::string(39, '.'), std::string(60, '#'), c.type));
        f.hero().isInvincible = true;
        auto& guard = f.first<BodyguardBoss>();
        const Vec2 start = guard.levelPos();
        // Starts the guard without the scene. He is then turned left, so that his dash takes him
        // into the trigger.
        guard.startAfterScript();
        guard.directionX = -1;

        double top = start.y;
        for (int frame = 0; frame < 110; ++frame) {
            f.step();
            // The y axis points down, so the highest point is the smallest y. A start at 500 and a
            // top of 366 would give a rise of 134.
            top = std::min(top, guard.levelPosY());
        }
        EXPECT_NEAR(start.y - top, c.rise, 1);
        // After 110 frames he must be dashing again whatever the trigger, even "stop". Only
        // "jumpUp" sends him back to the right.
        EXPECT_EQ(guard.sequence(), c.turnsBack ? "dashRight" : "dashLeft");
    }
}

} // namespace
} // namespace dz
