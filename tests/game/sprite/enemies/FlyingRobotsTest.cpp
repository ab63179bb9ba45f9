/*
 * Checks the paths, attack rhythms and returns of the robots that fly, climb or follow tracks, and
 * of MagnetMan. Most yards are built from map lines, so the properties on those lines are tested
 * along with the robots. Paths are measured by stepping the level and boxing in the sprite's
 * centre, while attacks and returns are timed by counting frames until a sound, a new sprite or a
 * change of state. Dead robots stay in the level's list, which is why a robot that has come back
 * shows as a higher count.
 */
#include "game/sprite/enemies/AlarmBot.h"
#include "game/sprite/enemies/ClimbBot.h"
#include "game/sprite/enemies/DropBot.h"
#include "game/sprite/enemies/EnemySpawner.h"
#include "game/sprite/enemies/FlyBot.h"
#include "game/sprite/enemies/GuardBot.h"
#include "game/sprite/enemies/MagnetMan.h"
#include "game/sprite/enemies/PropellerBot.h"
#include "game/sprite/enemies/projectiles/DropBotProjectile.h"
#include "support/Robots.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

// The rectangle in which the sprite's centre moves.
Rect rangeOf(Yard& yard, const Sprite& sprite, int frames) {
    Vec2 low = sprite.levelPos();
    Vec2 high = low;
    for (int frame = 0; frame < frames; ++frame) {
        yard.step();
        low = {std::min(low.x, sprite.levelPosX()), std::min(low.y, sprite.levelPosY())};
        high = {std::max(high.x, sprite.levelPosX()), std::max(high.y, sprite.levelPosY())};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST(FlyBots, PatrolTheirRectangleOrHover) {
    // Allowance for a robot that turns up to one step before or beyond the exact edge.
    constexpr double kStep = 2.21;
    // Places are in tiles of 24 pixels and ranges in pixels. An area of 8 tiles at column 16 spans
    // 384 to 576, and the centre keeps 30 from either end: 414 to 546. In height the margin is 12,
    // so 144 to 288 becomes 156 to 276. On the same wide area flyBot holds its height while
    // flyBot2 also swings over 120.
    const std::pair<std::string, Rect> cases[] = {
        {"flyBot 16,8 8x2 flyingEnemyType=setPath xStart=0.5", {414, 216, 132, 0}},
        {"flyBot 16,8 8x2 flyingEnemyType=setPath xStart=0.5 yStart=1 directionY=1", {414, 192, 132, 0}},
        {"flyBot 16,6 2x6 flyingEnemyType=setPath", {408, 156, 0, 120}},
        {"flyBot2 16,6 2x6 flyingEnemyType=setPath", {408, 156, 0, 120}},
        {"flyBot2 16,8 8x2 flyingEnemyType=setPath xStart=0.5", {414, 153, 132, 120}},
        {"flyBot 16,8 2x2 flyingEnemyType=stationary", {408, 216, 0, 0}},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        Yard yard(line);
        const Rect range = rangeOf(yard, yard.first<FlyBot>(), 300);
        EXPECT_NEAR(range.left(), expected.left(), kStep);
        EXPECT_NEAR(range.right(), expected.right(), kStep);
        EXPECT_NEAR(range.top(), expected.top(), kStep);
        EXPECT_NEAR(range.bottom(), expected.bottom(), kStep);
        // A misread property on the map line would otherwise go unnoticed.
        EXPECT_TRUE(yard.reported().empty());
    }
}

TEST(FlyBots, OnlyTheFirstModelComesBackAndItRejoinsItsGroup) {
    Yard yard("groupUpdater 10,5 20x9 groupName=hive\nflyBot 26,8 respawns respawnTime=1000 updateGroupName=hive\n");
    yard.first<FlyBot>().onTakeDamage({});
    addRobot<FlyBot2>(yard, -100, {{"respawns", "true"}}).onTakeDamage({});
    // Both robots asked to return, but just one spawner exists.
    EXPECT_EQ(yard.count<EnemySpawner>(), 1U);

    // The 3 are the dead FlyBot, the dead FlyBot2, which counts as a FlyBot too, and the one
    // reborn. The respawnTime of 1000 comes out as 30 frames.
    EXPECT_EQ(framesUntil(yard, [&] { return yard.count<FlyBot>() == 3; }), 30);
    const FlyBot& reborn = *yard.level().sprites.all<FlyBot>().back();
    EXPECT_EQ(reborn.levelPos(), reborn.object.centre());
    // Movement is the proof that the group updates the newcomer, since a robot left out of its
    // group would hang still.
    EXPECT_GT(rangeOf(yard, reborn, 20).width, 30);
    EXPECT_EQ(yard.count<EnemySpawner>(), 0U);
}

TEST(PropellerBot, DartsAtTheHeroForElevenFramesInFiftyTwo) {
    Yard yard;
    auto& bot = addRobot<PropellerBot>(yard, 0);
    // An offset of 90 and 120 gives a distance of exactly 150, so the direction to the hero is
    // -0.6 across and 0.8 down. At 2 pixels a frame, 11 frames cover the 22 used below.
    const Vec2 start = Yard::kStart + Vec2{90, -120};
    yard.level().sendSpriteNow(bot, start);

    EXPECT_EQ(framesUntil(yard, [&] { return bot.isMoving(); }), 52);
    EXPECT_EQ(framesUntil(yard, [&] { return !bot.isMoving(); }), 11);
    EXPECT_NEAR(bot.levelPosX(), start.x - 22 * 0.6, 1e-6);
    EXPECT_NEAR(bot.levelPosY(), start.y + 22 * 0.8, 1e-6);
    // 11 frames of flight and 41 of waiting make up the 52 of one round.
    EXPECT_EQ(framesUntil(yard, [&] { return bot.isMoving(); }), 41);
}

TEST(PropellerBot, KeepsItsHeadingOnTheHerosVeryCentre) {
    Yard yard;
    auto& bot = addRobot<PropellerBot>(yard, 0, {{"stationary", "true"}});
    yard.hero().isInvincible = true;
    // From here the way to the hero has length 0 and yields no direction. The robot must keep its
    // old heading instead of dividing by that length.
    yard.level().sendSpriteNow(bot, yard.hero().levelPos());
    bot.vx = 1;
    // Long enough to pass frame 52, when a dart is due.
    yard.step(70);
    EXPECT_EQ((Vec2{bot.vx, bot.vy}), (Vec2{1, 0}));
}

TEST(PropellerBot, ComesBackOnceTheHeroIsOffTheSpotUntilItIsStopped) {
    Yard yard("propellerBot 24,14 respawns stationary\n");
    auto& first = yard.first<PropellerBot>();
    first.onTakeDamage({});
    // The hero stands on the spot where the robot would return, which holds the return back for as
    // long as he stays.
    placeHeroBy(yard, first, 0);
    yard.step(100);
    placeHeroBy(yard, first, -60);
    EXPECT_EQ(framesUntil(yard, [&] { return yard.count<PropellerBot>() == 2; }), 20);

    // The script knows only the first of the line. It stops a living successor, and a return that is due.
    auto& second = *yard.level().sprites.all<PropellerBot>().back();
    // Built from the same map object as the second, so it belongs to the same line of successors.
    auto& third = yard.level().spawn<PropellerBot>(second.object);
    second.onTakeDamage({});
    first.stopRespawn();
    third.onTakeDamage({});
    yard.step(130);
    // Three dead robots and no fourth: neither the return that was due nor one for the robot
    // killed after the stop took place.
    EXPECT_EQ(yard.count<PropellerBot>(), 3U);
}

TEST(DropBot, BombsTheHeroBelowAndTakesItsTimeToRearm) {
    Yard yard("dropBot 24,9 noMove\n");
    auto& bot = yard.first<DropBot>();
    // 12 pixels to the side is just too far and 11 is near enough. With noMove the robot cannot
    // close the gap by itself.
    placeHeroBy(yard, bot, -12);
    yard.step(60);
    EXPECT_EQ(yard.timesPlayed("drop"), 0);

    placeHeroBy(yard, bot, -11);
    yard.step();
    EXPECT_EQ(yard.count<DropBotProjectile>(), 1U);
    bool wasHurt = false;
    const int rearming = framesUntil(yard, [&] {
        // Gathered over all frames, because the hero's invincibility after a hit may be over
        // before the second bomb falls.
        wasHurt |= yard.hero().isInvincible;
        placeHeroBy(yard, bot, 0);
        return yard.timesPlayed("drop") == 2;
    });
    EXPECT_NEAR(rearming, 60 + 10 + 12, 1);
    EXPECT_TRUE(wasHurt);
    EXPECT_EQ(yard.timesPlayed("bomb_explode"), 1);
}

TEST(DropBot, StaysBetweenEnemyWalls) {
    // The walls leave a gap from 600 to 648. The centre turns at 616, so the robot keeps 16 pixels
    // from the left wall.
    Yard yard("enemyWall 24,6 1x5\nenemyWall 27,6 1x5\ndropBot 25.5,8\n");
    const Rect range = rangeOf(yard, yard.first<DropBot>(), 900);
    EXPECT_EQ(range.left(), 616);
    EXPECT_LE(range.right(), 636);
    EXPECT_EQ(range.height, 0);
}

TEST(ClimbBot, CrawlsWithinItsAreaAndSitsStillWithoutOne) {
    // On the mesh, columns 14 to 18 span 336 to 456 and the centre stays 24 inside, at 360 to 432.
    // Neither a stationary robot nor one without ladder or mesh may move at all.
    const std::pair<std::string, Rect> cases[] = {
        {"ladder 16,5 1x6\nclimbBot 16,7\n", {396, 144, 0, 98}},
        {"enemyMesh 14,7 5x2\nclimbBot 16,7 direction=leftRight\n", {360, 180, 72, 0}},
        {"mesh 14,7 5x2\nclimbBot 16,7 stationary\n", {396, 180, 0, 0}},
        {"climbBot 16,7\n", {396, 180, 0, 0}},
    };
    for (const auto& [lines, expected] : cases) {
        SCOPED_TRACE(lines);
        Yard yard(lines);
        EXPECT_EQ(rangeOf(yard, yard.first<ClimbBot>(), 200), expected);
    }
}

TEST(AlarmBot, FollowsItsTrackRoundACornerAndBack) {
    Yard yard("track 14,8 3x1 runs=across\ntrack 17,8 1x1 runs=both\ntrack 17,6 1x2 runs=upDown\nalarmBot 15,8\n");
    // The track is followed to the middle of its end tiles: 14.5 * 24 = 348 to 17.5 * 24 = 420
    // across, and 6.5 * 24 = 156 to 8.5 * 24 = 204 in height.
    EXPECT_EQ(rangeOf(yard, yard.first<AlarmBot>(), 300), (Rect{348, 156, 72, 48}));
}

TEST(AlarmBot, HurtsNobodyAndCallsItsGuardUnlessStruckInTime) {
    for (const bool isStruck : {false, true}) {
        Yard yard("track 22,13 9x1 runs=across\nalarmBot 26,13 direction=left guard=boss\n"
                  "groupUpdater 10,5 20x9 groupName=post\nguardBot 15,14 name=boss teleport updateGroupName=post\n");
        auto& bot = yard.first<AlarmBot>();
        ASSERT_GT(framesUntil(yard, [&] { return yard.hasPlayed("alarm_bot"); }), 0);
        EXPECT_EQ(bot.toHero().x, -94);
        // The hero is on its left, so a positive speed means that the robot, sent off to the left,
        // now backs away from him.
        EXPECT_EQ(bot.vx, 1);
        if (isStruck) bot.onTakeDamage({});

        const int call = framesUntil(
            yard,
            [&] {
                // Keeps the hero right on the robot in every frame, which also shows that touching
                // it does no harm.
                placeHeroBy(yard, bot, 0);
                return yard.count<GuardBot>() == 2;
            },
            60);
        // The second guard arrives 35 frames after the alarm. A blow cancels the call, and -1 says
        // that the 60 frames ran out.
        EXPECT_EQ(call, isStruck ? -1 : 35);
        EXPECT_FALSE(yard.hero().isInvincible);
        if (isStruck) continue;
        // After the call it leaves on a slant, 2 pixels across and 3 in height for each frame.
        EXPECT_EQ(rangeOf(yard, bot, 10).size(), (Size{20, 30}));
        EXPECT_GT(rangeOf(yard, *yard.level().sprites.all<GuardBot>().back(), 60).width, 20);
    }
}

TEST(MagnetMan, SwingsThroughTheHeroWithoutHarm) {
    Yard yard("magnetMan 20,14\n");
    const Rect range = rangeOf(yard, yard.first<MagnetMan>(), 160);
    EXPECT_NEAR(range.width, 200, 1);
    EXPECT_NEAR(range.height, 16, 1);
    // A hit would have made the hero invincible, and the swing has carried the magnet man across
    // him.
    EXPECT_FALSE(yard.hero().isInvincible);
}

} // namespace
} // namespace dz
