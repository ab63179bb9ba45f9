/*
 * Runs level scripts and checks what they do to lights, enemies, hazards, the camera and the lava.
 * A script is started either by runScript, with its properties given in code, or by a Triggered
 * yard, whose zone runs it when enter puts the hero inside. Tests then step the level and compare
 * positions or counts before and after. Grid cells are 24 units wide, and y grows downward.
 */
#include "game/sprite/enemies/FlyBot.h"
#include "game/sprite/enemies/PropellerBot.h"
#include "game/sprite/misc/Props.h"
#include "game/sprite/obstacles/FallingRocks.h"
#include "game/sprite/obstacles/RisingLava.h"
#include "game/sprite/obstacles/RisingLiquid.h"
#include "game/sprite/obstacles/Spikes.h"
#include "platform/scenes/SceneManager.h"
#include "support/Yard.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

// Makes room for a flood under the yard.
const std::string kDepth = "\ngrid 0,60\n.\nend";

// A yard with a zone that runs that script just right of the hero.
struct Triggered : Yard {
    // The script text ends at the line break, so its properties belong in `script`, while
    // `objects` holds further level lines.
    Triggered(const std::string& script, const std::string& objects)
        : Yard("scriptExecutor 23,10 1x5 name=zone script=" + script + "\n" + objects) {}

    // Puts him into the zone, and stops in the frame in which the script has run.
    void enter() {
        // The middle of column 23: the zone spans x 552 to 576.
        level().sendSpriteNow(hero(), {564, kStart.y});
        step(2);
    }
};

TEST(Triggers, TheLightsFlickerOffAndBackOn) {
    Yard f("flashLightsOnOff\ntorch 22,12");
    const auto flicker = [&f](const char* script) {
        f.level().runScript(script);
        std::string seen;
        // One character per frame, a dot for black, so the strings below fix the whole rhythm of
        // the flicker and the state it ends in.
        for (int frame = 0; frame < 22; ++frame) {
            f.step();
            seen += f.level().isBlack ? '.' : 'o';
        }
        return seen;
    };
    EXPECT_EQ(flicker("LightsOff"), "oo......ooo......oo...");
    EXPECT_EQ(f.hero().animation().fillColor(), kBlack);
    EXPECT_FALSE(f.first<Torch>().view().isVisible);
    EXPECT_EQ(flicker("LightsOn"), "..oooooo...ooooooooooo");
    EXPECT_EQ(f.hero().animation().fillColor(), kWhite);
    EXPECT_TRUE(f.first<Torch>().view().isVisible);
}

TEST(Triggers, FlyBotsEnterAheadOfTheHeroAndFlyAtHim) {
    Triggered f("SpawnFlyBots startPositions=[[0,10],[2,11]]", "");
    f.enter();
    ASSERT_EQ(f.count<FlyBot>(), 2U);
    const auto bots = f.level().sprites.all<FlyBot>();
    EXPECT_GT(bots[0]->levelPosX(), f.level().screenRect().right());
    // Positions are in cells: two columns and one row apart give 2 x 24 = 48 and 24 units.
    EXPECT_EQ(bots[1]->levelPos() - bots[0]->levelPos(), (Vec2{48, 24}));
    EXPECT_TRUE(f.stepUntil([&] { return bots[0]->levelPosX() < f.hero().levelPosX(); }, 300));

    // The side follows the hero's facing: now that he looks left, the bot enters 24 units beyond
    // the left edge. This script takes its height in level units instead of cells.
    f.hero().directionX = -1;
    f.level().runScript("SpawnFlyBot", {.properties = {{"startLevelPosY", "200"}}});
    const FlyBot& last = *f.level().sprites.all<FlyBot>().back();
    EXPECT_EQ(last.levelPos(), (Vec2{f.level().screenRect().left() - 24, 200}));
    EXPECT_TRUE(f.stepUntil([&] { return last.levelPosX() > f.hero().levelPosX(); }, 300));
}

TEST(Triggers, FaultyPropertiesAreReportedAndDoNothing) {
    Yard f;
    // A pair cut short, a text for a number, no list at all and text that doesn't parse. The first
    // also holds a good pair, yet no bot may appear. With the unknown rock name that makes five
    // reports.
    for (const char* places : {"[[0,10],[2]]", "[[0,\"a\"]]", "7", "[["})
        f.level().runScript("SpawnFlyBots", {.properties = {{"startPositions", places}}});
    f.level().runScript("StartFallingRocks", {.properties = {{"rockName", "nobody"}}});
    EXPECT_EQ(f.count<FlyBot>(), 0U);
    EXPECT_EQ(f.reported().size(), 5U);
}

TEST(Triggers, StopRespawnReachesARobotThatIsAlreadyDead) {
    Triggered f("StopRespawn objectName=pest", "propellerBot 17,9 name=pest stationary respawns respawnTime=2000");
    // The newest bot, or null if there is none or it is dead.
    const auto living = [&f]() -> PropellerBot* {
        const auto bots = f.level().sprites.all<PropellerBot>();
        return bots.empty() || bots.back()->isDead ? nullptr : bots.back();
    };
    living()->onTakeDamage({});
    f.step(30);
    ASSERT_EQ(living(), nullptr);
    ASSERT_TRUE(f.stepUntil([&] { return living() != nullptr; }, 100));
    // The first death proved that it respawns. This one comes before the script runs, so the
    // script must cancel a respawn already under way; the wait afterwards is longer than the first
    // respawn was allowed.
    living()->onTakeDamage({});
    f.step(30);
    f.enter();
    f.step(150);
    EXPECT_EQ(living(), nullptr);
    EXPECT_EQ(f.level().currentScript(), nullptr);
}

TEST(Triggers, RocksFallAndSpikesChaseBetweenStartAndStop) {
    Triggered f("StartFallingRocks rockName=roof", "fallingRocks 26,8 8x1 name=roof\nrunSpikes 12,10 1x5 name=saw");
    // Nothing may fall before the hero has reached the zone.
    f.step(60);
    EXPECT_EQ(f.count<FallingDrop>(), 0U);
    f.enter();
    EXPECT_TRUE(f.stepUntil([&] { return f.count<FallingDrop>() > 0; }, 100));
    f.level().runScript("StopFallingRocks", {.properties = {{"rockName", "roof"}}});
    // Gives rocks already in the air time to land and vanish.
    f.step(150);
    EXPECT_EQ(f.count<FallingDrop>(), 0U);

    const auto& chaser = f.first<RunSpikes>();
    const auto placeAfter = [&](const char* script, int frames) {
        f.level().runScript(script, {.properties = {{"runSpikesName", "saw"}}});
        f.step(frames);
        return chaser.levelPosX();
    };
    const double reached = placeAfter("StartRunSpikes", 5);
    // Column 12 has its middle at x 300, so anything greater means the spikes have set off to the
    // right.
    EXPECT_GT(reached, 300);
    EXPECT_EQ(placeAfter("StopRunSpikes", 5), reached);
    // With no frames stepped, the script itself must have moved them, to two cells left of the
    // hero.
    EXPECT_EQ(placeAfter("MineAfterPlatforms", 0), f.hero().levelPosX() - 48);
}

TEST(Triggers, TheCameraSetsOffAndTheFloodCatchesUp) {
    Triggered scrolling("StartMovingCamera", "camera cameraType=movingCamera movementSpeed=1");
    scrolling.enter();
    const double left = scrolling.level().screenRect().left();
    scrolling.step(20);
    // 20 frames at speed 1 are expected to cover 40 units, two a frame.
    EXPECT_NEAR(scrolling.level().screenRect().left(), left + 40, 2);

    Triggered flooded("RepositionRisingWater waterName=flood", "risingWater 20,40 name=flood alwaysUpdate" + kDepth);
    const auto risenIn = [&flooded](int frames) {
        const double before = flooded.first<RisingLiquid>().levelPosY();
        flooded.step(frames);
        // Rising lowers y, so the earlier value minus the later one is positive.
        return before - flooded.first<RisingLiquid>().levelPosY();
    };
    const double usual = risenIn(10);
    flooded.enter();
    EXPECT_GT(risenIn(10), usual);
}

TEST(Triggers, LavaZonesHandOverToEachOther) {
    Triggered f("ChangeRisingLava lavaName=sea minY=100 maxY=200 keepRunning enableTrigger=back",
                "risingLava 20,17 name=sea\n"
                "scriptExecutor 17,10 1x5 name=back script=ChangeRisingLava lavaName=sea minY=0 maxY=54 keepRunning "
                "enableTrigger=zone" +
                    kDepth);
    const auto& lava = f.first<RisingLava>();
    const double lowest = lava.getMaxY();
    f.enter();
    EXPECT_TRUE(f.level().sprites.named("zone")->collisionDisabled);
    // The zone sets maxY to 200 and the other one to 54, which matches the starting value; the
    // difference is 146.
    EXPECT_TRUE(f.stepUntil([&] { return lava.getMaxY() == lowest + 146; }, 400));
    // The middle of column 17, inside the zone named back. Its script restores the limit and
    // enables the first zone again, which had been switched off on use.
    f.level().sendSpriteNow(f.hero(), {420, Yard::kStart.y});
    EXPECT_TRUE(f.stepUntil([&] { return lava.getMaxY() == lowest; }, 600));
    EXPECT_FALSE(f.level().sprites.named("zone")->collisionDisabled);
}

TEST(Triggers, TheLevelEndsWhileItsLavaDrainsOrWithoutAny) {
    // The finish line passes the name on to the script that ends the level; the empty case gives
    // it none.
    for (const std::string lavaName : {"lavaName=sea", ""}) {
        Yard f("levelSettings levelCompleteScript=LowerLavaAtEndOfLevel\nrisingLava 20,17 name=sea\n"
               "tube 28,14\nfinishLine 23,14 " +
               lavaName + kDepth);
        const auto& lava = f.first<RisingLava>();
        f.key(Key::D, KeyPhase::Down);
        ASSERT_TRUE(f.stepUntil([&] { return f.level().outcome().has_value(); }, 40));
        f.step(30);
        // A greater y is lower down, so the named lava has sunk past its lower limit, while
        // without a name it stays within it. The closing overlay must appear in both cases.
        EXPECT_EQ(lava.levelPosY() > lava.getMaxY(), !lavaName.empty());
        EXPECT_TRUE(f.stepUntil([&] { return f.runtime().scenes().overlay() != nullptr; }, 600));
    }
}

} // namespace
} // namespace dz
