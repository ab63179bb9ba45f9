/*
 * Checks the robots that move on the ground: their health and spoils in one table, then the
 * attacks and turns of each kind. The hero's distance is what sets most of them off, so the tests
 * either place him once or hold him beside the robot with stepBeside. Attacks are timed in frames
 * from a known event, and several expected values are written as sums to show the waits they
 * consist of. Since those waits run from one event to the next, a step added or removed in a test
 * shifts the numbers after it.
 */
#include "game/sprite/collectibles/Item.h"
#include "game/sprite/enemies/AcidBot.h"
#include "game/sprite/enemies/GrowBot.h"
#include "game/sprite/enemies/GuardBot.h"
#include "game/sprite/enemies/PatrolBotGunner.h"
#include "game/sprite/enemies/PatrolBotRunner.h"
#include "game/sprite/enemies/PickBot.h"
#include "game/sprite/enemies/WheelBot.h"
#include "game/sprite/enemies/types/Projectile.h"
#include "support/Dummy.h"
#include "support/Robots.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

// Keeps the hero at a distance from a robot that moves.
void stepBeside(Yard& yard, const Sprite& robot, double x, int frames) {
    for (int i = 0; i < frames; ++i) {
        placeHeroBy(yard, robot, x);
        yard.step();
    }
}

TEST(Walkers, EachStandsAsStampedHurtsAndDiesOfItsNumberOfBlows) {
    struct Case {
        std::string kind;
        int blows;
        bool drops = true;
    };
    const Case cases[] = {{"patrolBot", 2}, {"patrolBotRunner", 2}, {"patrolBotGunner", 2},
                          {"acidBot", 3},   {"guardBot", 3},        {"growBot", 2},
                          {"pickBot", 3},   {"wheelBot", 2, false}, {"walkingWheelBot", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Yard yard(c.kind + " 30,14", {.waitsForPlay = false});
        auto& robot = yard.first<Enemy>();
        // Row 14 ends at 15 * 24 = 360, so the robot's feet must rest on the lower edge of the
        // tile it was stamped on.
        EXPECT_EQ(robot.box().bottom(), 15 * kTileSize);
        ASSERT_TRUE(yard.stepUntil([&] { return robot.isStarted; }, 600));
        stepBeside(yard, robot, 0, 2);
        EXPECT_EQ(yard.hero().damageTaken, 1);

        // Takes the hero out of reach, so that nothing but the blows below acts on the robot.
        placeHeroBy(yard, robot, -150);
        for (int blow = 0; blow < c.blows; ++blow) {
            EXPECT_FALSE(robot.isDead);
            // Marked as stomps because growBot ignores other blows. They need no pause between
            // them, as a blow inside the hit window counts too.
            robot.onTakeDamage({.isJumpAttack = true});
        }
        yard.step(12);
        EXPECT_EQ(yard.count<Item>() > 0, c.drops);
        EXPECT_EQ(yard.reported(), std::vector<std::string>{});
    }
}

TEST(PatrolBotRunner, ChargesUntilItHasPassedTheHeroAndThenRests) {
    Yard yard;
    // Lets the runner pass through the hero without hurting him.
    yard.hero().isInvincible = true;
    auto& runner = addRobot<PatrolBotRunner>(yard, 100);
    EXPECT_EQ(framesUntil(yard, [&] { return runner.isAttacking; }), 16);
    yard.step();
    EXPECT_EQ(runner.currentVelX, -1.5);
    ASSERT_TRUE(yard.stepUntil([&] { return runner.sequence() == "attackLeftEnd"; }, 40));
    // The runner came from the right. A hero now on its right has been passed, and that is what
    // ends the charge.
    EXPECT_GT(runner.toHero().x, 0);
    EXPECT_EQ(framesUntil(yard, [&] { return runner.isTurning; }), 45);
}

TEST(PatrolBotRunner, AWallEndsTheChargeAndThenTurnsIt) {
    Yard yard("enemyWall 21,13 1x2");
    auto& runner = addRobot<PatrolBotRunner>(yard, 70);
    ASSERT_TRUE(yard.stepUntil([&] { return runner.sequence() == "attackLeftEnd"; }, 30));
    // At a wall the turn follows within 20 frames, without the 45 frames of rest after a normal
    // charge.
    EXPECT_TRUE(yard.stepUntil([&] { return runner.sequence() == "walkRight"; }, 20));

    runner.onTakeDamage({});
    // While it is being hit the robot has no time for a turning animation: its direction flips at
    // once from right to left.
    runner.onWallCollision({});
    EXPECT_EQ(runner.directionX, -1);
    EXPECT_FALSE(runner.isTurning);
}

TEST(PatrolBotGunner, NeedsAnUnbrokenReactionTimeForEveryShot) {
    Yard yard;
    auto& gunner = addRobot<PatrolBotGunner>(yard, 200);
    yard.step(8);
    // A single frame out of range after eight in range. The robot must start its reaction time
    // from nothing, so the attack comes 10 frames after the hero's return and not at once.
    stepBeside(yard, gunner, -240, 1);
    placeHeroBy(yard, gunner, -200);
    EXPECT_EQ(framesUntil(yard, [&] { return gunner.isAttacking; }), 10);
    EXPECT_EQ(framesUntil(yard, [&] { return yard.count<Projectile>() == 1; }), 15);
    EXPECT_EQ(framesUntil(yard, [&] { return !gunner.isAttacking; }), 24);
    // The next attack starts 75 frames of pause and 9 of reaction after the last one started. The
    // 15 frames up to the shot and the 24 to the end of the attack have already gone by, which
    // leaves 45.
    EXPECT_EQ(framesUntil(yard, [&] { return gunner.isAttacking; }), 75 + 9 - 15 - 24);
    EXPECT_EQ(yard.hero().damageTaken, 1);
}

TEST(PatrolBotGunner, TurnsToAHeroWellBehindItUnlessForbidden) {
    struct Case {
        double x;
        Properties properties;
        int direction;
    };
    // The robot faces left and the hero is on its right. It turns from 36 pixels on, but not at
    // 35. The noTurn property forbids the turn by being there, even with the value false, and with
    // attackDistanceX at 5 a hero 120 away draws no turn.
    for (const Case& c : {Case{-35, {}, -1}, Case{-36, {}, 1}, Case{-36, {{"noTurn", "false"}}, -1},
                          Case{-120, {{"attackDistanceX", "5"}}, -1}}) {
        Yard yard;
        auto& gunner = addRobot<PatrolBotGunner>(yard, c.x, c.properties);
        yard.step(15);
        EXPECT_EQ(gunner.directionX, c.direction) << c.x;
    }
}

TEST(PatrolBotGunner, SleepsUntilAWhileAfterTheFirstBreakOfItsWall) {
    Yard yard;
    auto& gunner = addRobot<PatrolBotGunner>(yard, 200, {{"secretAreaGroupName", "vault"}});
    EXPECT_EQ(gunner.secretAreaGroupName, "vault");
    EXPECT_FALSE(yard.stepUntil([&] { return gunner.isAttacking; }, 90));
    gunner.onSecretAreaBreak();
    yard.step(20);
    gunner.onSecretAreaBreak();
    // Counted from the second break, 20 frames after the first. A total of 45 + 9 from the first
    // shows that the second does not start the wait again.
    EXPECT_EQ(framesUntil(yard, [&] { return gunner.isAttacking; }), 45 + 9 - 20);
}

TEST(PatrolBotGunner, TwoMissilesMeetInOneExplosion) {
    Yard yard;
    addRobot<PatrolBotGunner>(yard, 100);
    addRobot<PatrolBotGunner>(yard, -100, {{"directionX", "1"}});
    ASSERT_TRUE(yard.stepUntil([&] { return yard.count<Projectile>() == 2; }, 30));
    // With the hero out of the middle, the missiles have only each other to hit. Each of them
    // dies, yet they must share one explosion.
    yard.level().sendSpriteNow(yard.hero(), Yard::kStart + Vec2{150, 0});
    ASSERT_TRUE(yard.stepUntil([&] { return yard.count<Projectile>() == 0; }, 18));
    EXPECT_EQ(yard.count<Effect>(), 1U);
}

TEST(AcidBot, LobsOnlyFromInsideItsTwoBands) {
    // A speed of 0 stands for no shot at all. The outer band holds 200 but neither 216 nor 192,
    // and the inner one holds 60 but neither 100 nor 48. The nearer throw is the slower one.
    const std::pair<double, double> speedsByDistance[] = {{216, 0}, {200, -2}, {192, 0}, {100, 0}, {60, -0.8}, {48, 0}};
    for (const auto& [distance, speed] : speedsByDistance) {
        Yard yard;
        stepBeside(yard, addRobot<AcidBot>(yard, distance), -distance, 8);
        EXPECT_EQ(yard.count<Projectile>() == 1 ? yard.first<Projectile>().vx : 0, speed) << distance;
    }
}

TEST(AcidBot, ItsBallLiesAsAPuddleForAWhile) {
    Yard yard;
    auto& bot = addRobot<AcidBot>(yard, 210);
    ASSERT_TRUE(yard.stepUntil([&] { return yard.count<Projectile>() == 1; }, 10));
    const Handle<Projectile> ball = yard.first<Projectile>();
    const double startX = bot.levelPosX() + 1 - 3;
    // The ball is already in the air and must finish its flight without its thrower.
    bot.onDeath();
    ASSERT_TRUE(yard.stepUntil([&] { return ball->sequence() == "ground"; }, 45));
    EXPECT_NEAR(ball->levelPosX(), startX - 156, 1);
    // The puddle can still be touched for 45 frames after landing.
    EXPECT_EQ(framesUntil(yard, [&] { return ball->collisionDisabled; }), 45);
    EXPECT_EQ(yard.reported(), std::vector<std::string>{});
}

TEST(AcidBot, BacksAwayFromAWallAndThenNeedsTwoTurnsToFaceTheHero) {
    Yard yard("enemyWall 24,12 1x3");
    auto& bot = addRobot<AcidBot>(yard, 135);
    yard.step(10);
    // Moving right while showing walkLeft: the robot retreats without taking its eyes off the
    // hero, so movement and facing are separate states.
    EXPECT_EQ(bot.currentVelX, 0.5);
    EXPECT_EQ(bot.sequence(), "walkLeft");

    // Now the hero is on the other side. The first turn changes only the way it walks, so after 15
    // frames it still faces left, and the next one turns its face.
    placeHeroBy(yard, bot, 130);
    yard.step(15);
    EXPECT_EQ(bot.faceX, -1);
    yard.step(10);
    EXPECT_EQ(bot.sequence(), "walkRight");
}

TEST(GuardBot, EverySwingLandsOnAHeroInFront) {
    Yard yard;
    addRobot<GuardBot>(yard, 45);
    // Four swings cost four hearts, so six keep the hero alive to the end.
    yard.hero().hp = yard.hero().maxHp = 6;
    for (int swing = 1; swing <= 4; ++swing) {
        ASSERT_TRUE(yard.stepUntil([&] { return yard.timesPlayed("guardbot_hammer") == swing; }, 20));
        EXPECT_EQ(yard.hero().damageTaken, swing);
        // Cleared after every swing, or the hero's own protection would swallow the next blow.
        yard.hero().isInvincible = yard.hero().isGettingHit = false;
    }
}

TEST(GuardBot, IgnoresAHeroBehindUntilHitAndSwingsTheWayItIsSpun) {
    Yard yard;
    auto& guard = addRobot<GuardBot>(yard, -40);
    stepBeside(yard, guard, 40, 20);
    EXPECT_EQ(guard.sequence(), "walkLeft");

    stepBeside(yard, guard, -40, 5);
    ASSERT_TRUE(guard.isAttacking);
    // The swing began to the left. The blow from behind spins the guard round, and the same swing
    // must then land on the right.
    placeHeroBy(yard, guard, 40);
    guard.onTakeDamage({});
    EXPECT_EQ(guard.sequence(), "attackRight");
    yard.step(15);
    EXPECT_EQ(yard.hero().damageTaken, 1);
}

TEST(GuardBot, KilledInMidSwingItDealsNoBlow) {
    Yard yard;
    auto& guard = addRobot<GuardBot>(yard, 45);
    // Far enough into the swing that the hammer would still have come down within the 20 frames
    // below.
    yard.step(8);
    guard.onDeath();
    yard.step(20);
    EXPECT_EQ(yard.hero().damageTaken, 0);
}

TEST(GuardBot, IsUntouchableUntilItHasTeleportedIn) {
    Yard yard;
    auto& guard = addRobot<GuardBot>(yard, -10, {{"teleport", "true"}});
    yard.step(15);
    EXPECT_FALSE(guard.view().isVisible);
    guard.onTeleport();
    // Two frames before the arrival is complete. The guard still takes no blow and deals none,
    // although the hero stands 10 pixels away.
    yard.step(26);
    guard.onTakeDamage({});
    EXPECT_EQ(guard.health, 3);
    EXPECT_EQ(yard.hero().damageTaken, 0);
    yard.step(2);
    // Arrived, it has turned to the hero on its right and hurts him by touch.
    EXPECT_EQ(guard.directionX, 1);
    EXPECT_EQ(yard.hero().damageTaken, 1);
}

TEST(GrowBot, RisesHoldsSinksAndRests) {
    Yard yard;
    auto& bot = addRobot<GrowBot>(yard, 100);
    EXPECT_EQ(framesUntil(yard, [&] { return bot.box().height == 96; }), 27);
    // With the hero 100 pixels away it stays up for all of these 90 frames.
    EXPECT_FALSE(yard.stepUntil([&] { return bot.box().height < 96; }, 90));
    // It grows upwards only, so its foot must stay on the floor at full height.
    EXPECT_DOUBLE_EQ(bot.box().bottom(), 15 * kTileSize);

    // One frame with the hero at 120 is enough to end the hold. His return does not call it off,
    // and the robot sinks 60 frames later.
    stepBeside(yard, bot, -120, 1);
    placeHeroBy(yard, bot, 30);
    EXPECT_EQ(framesUntil(yard, [&] { return bot.box().height < 96; }), 60);
    EXPECT_EQ(framesUntil(yard, [&] { return bot.box().height == 24; }), 26);
    EXPECT_EQ(framesUntil(yard, [&] { return bot.isAttacking; }), 60);
}

TEST(GrowBot, FeelsOnlyStomps) {
    Yard yard;
    auto& bot = addRobot<GrowBot>(yard, 200);
    // Would be enough to kill it, as it dies of two blows, but this is no stomp and must not even
    // open the hit window.
    bot.onTakeDamage({.damage = 2});
    EXPECT_FALSE(bot.isGettingHit);
    yard.hero().onJumpAttack(bot);
    yard.step();
    EXPECT_EQ(bot.health, 1);
    EXPECT_EQ(bot.sequence(), "gettingHit");
    EXPECT_TRUE(std::holds_alternative<HueEffect>(bot.animation().effect));
}

TEST(PickBot, ChoosesItsLobByDistance) {
    // A farther hero gets a faster lob, and at 192 none is thrown, which the 0 stands for.
    for (const auto& [distance, speed] : {std::pair{100.0, -1.2}, {150.0, -2.0}, {192.0, 0.0}}) {
        Yard yard;
        stepBeside(yard, addRobot<PickBot>(yard, distance), -distance, 20);
        EXPECT_EQ(yard.count<Projectile>() == 1 ? yard.first<Projectile>().vx : 0, speed) << distance;
    }
}

TEST(PickBot, WaitsForItsLastPickWhichBreaksAtTheBottomOfTheMap) {
    Yard yard;
    auto& bot = addRobot<PickBot>(yard, 150);
    stepBeside(yard, bot, -150, 20);
    auto& pick = yard.first<Projectile>();
    // Takes the pick out of its flight so that it stays in the level. The robot must throw no
    // second one while the first exists.
    pick.isShoot = false;
    stepBeside(yard, bot, -150, 70);
    EXPECT_FALSE(bot.isAttacking);
    // Row 16 is the bottom of the map, where the pick breaks and leaves the robot free to attack.
    yard.level().sendSpriteNow(pick, {pick.levelPosX(), 16 * kTileSize});
    stepBeside(yard, bot, -150, 3);
    EXPECT_TRUE(bot.isAttacking);
}

TEST(PickBot, StaysOnItsLedgeAwakeOrAsleep) {
    for (const std::string properties : {"", "secretAreaGroupName=vault"}) {
        Yard yard("solid ground 26,10 4x1\nbreakable 0,0 secretAreaGroupName=vault\npickBot 28,9 " + properties);
        auto& bot = yard.first<PickBot>();
        bool hasBackedAway = false;
        for (int frame = 0; frame < 200; ++frame) {
            yard.step();
            // The ledge spans columns 26 to 29, that is 624 to 720. The robot may overstep either
            // end by at most 2 pixels.
            ASSERT_GE(bot.box().left(), 26 * kTileSize - 2);
            ASSERT_LE(bot.box().right(), 30 * kTileSize + 2);
            // Walking right while facing left is a retreat from the hero. Only the robot that is
            // awake does this, and the one in the secret area never does.
            hasBackedAway = hasBackedAway || (bot.currentVelX > 0 && bot.faceX == -1);
        }
        EXPECT_EQ(hasBackedAway, properties.empty());
    }
}

TEST(PickBot, PacesAndAfterATurnWalksBackAsFarAsItCame) {
    Yard yard;
    auto& bot = addRobot<PickBot>(yard, 330, {{"paceDistance", "48"}});
    // A pace of 48 pixels takes 48 frames, so it walks one pixel a frame.
    EXPECT_EQ(framesUntil(yard, [&] { return bot.directionX == 1; }), 48);
    EXPECT_EQ(framesUntil(yard, [&] { return bot.directionX == -1; }), 48);
    // The right end of its pace. The robot then walks 10 frames to the left before the hero behind
    // it makes it turn.
    const double farEnd = bot.levelPosX();
    yard.step(10);
    stepBeside(yard, bot, 30, 19);
    EXPECT_EQ(bot.faceX, 1);
    yard.hero().isInvincible = true;
    ASSERT_TRUE(yard.stepUntil([&] { return bot.directionX == -1; }, 48));
    // After that turn it does not start a full pace of 48, but goes back only the way it had come,
    // to the same end.
    EXPECT_NEAR(bot.levelPosX(), farEnd, 4);
}

TEST(PickBot, JumpsOnCueAndClosesTheWallsWhereItLands) {
    Yard yard;
    Dummy& wall = addDummy(yard.level(), {-200, -24, 24, 48}, &SpriteTraits::isEnemyWall);
    // The robot finds its walls by this name, so the dummy has to carry it. Collision starts
    // switched off so that the change can be seen.
    wall.name = "enemyWallPickBotJumper";
    wall.collisionDisabled = true;
    auto& bot = addRobot<PickBot>(yard, 280);
    yard.step(5);
    const Vec2 start = bot.levelPos();
    bot.onTrackCue(1);
    ASSERT_TRUE(yard.stepUntil([&] { return !bot.isJumping; }, 30));
    // The jump carries it about 100 pixels to the left, and the walls close once it has landed.
    EXPECT_NEAR(bot.levelPosX(), start.x - 100, 5);
    EXPECT_FALSE(wall.collisionDisabled);
}

TEST(WheelBots, KeepTheirBeat) {
    struct Case {
        Properties properties;
        int first, gap;
    };
    for (const Case& c :
         {Case{{}, 60, 61}, Case{{{"startDelay", "500"}}, 74, 61}, Case{{{"startDelay", "3000"}}, 61, 88}}) {
        Yard yard;
        auto& bot = addRobot<WheelBot>(yard, 100, c.properties);
        EXPECT_EQ(framesUntil(yard, [&] { return bot.isJumping; }), c.first);
        EXPECT_EQ(framesUntil(yard, [&] { return yard.timesPlayed("wheelbot_jump") == 2; }), c.gap);
    }
}

TEST(WheelBots, TheHopperFacesTheHeroAndLivesInAPool) {
    Yard yard("acidPit 15,14 3x1");
    auto& bot = addRobot<WheelBot>(yard, -96);
    const Vec2 start = bot.levelPos();
    // Stops near the top of the jump, where the upward speed has almost run out, so that the
    // height can be measured.
    ASSERT_TRUE(yard.stepUntil([&] { return bot.isJumping && bot.currentVelY > -0.3; }, 100));
    EXPECT_NEAR(bot.levelPosY(), start.y - 114, 0.01);
    // It goes straight up and down, and since it starts in the acid, getting this far shows that
    // the acid does not kill it.
    EXPECT_EQ(bot.levelPosX(), start.x);
    EXPECT_EQ(bot.sequence(), "jumpAirRight");
}

TEST(WheelBots, TheRollerLeapsOnlyWhereItCanLand) {
    Yard yard("solid ground 24,12 1x3");
    auto& bot = addRobot<WalkingWheelBot>(yard, 200, {{"jumpTime", "200"}});
    auto& grounded = addRobot<WalkingWheelBot>(yard, -100, {{"jumpTime", "200"}, {"noJump", "true"}});
    // A jumpTime of 200 is over by now, so the first robot is held back by the wall alone and the
    // second by noJump.
    yard.step(6);
    EXPECT_FALSE(bot.isJumping); // the spot ahead is in the wall
    EXPECT_FALSE(grounded.isJumping);

    ASSERT_TRUE(yard.stepUntil([&] { return bot.isJumping; }, 60));
    // Compared without sign, because the robot may have turned at the wall before it found room to
    // leap. It is faster in the air, 2.1 against 1.5, and drops back on landing.
    EXPECT_EQ(std::abs(bot.currentVelX), 2.1);
    EXPECT_EQ(framesUntil(yard, [&] { return !bot.isJumping; }), 9);
    EXPECT_EQ(std::abs(bot.currentVelX), 1.5);
}

} // namespace
} // namespace dz
