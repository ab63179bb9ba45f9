/*
 * Runs a level's own animations to their end: the drop onto the start, the walk over the finish
 * line and the two deaths. The map mostly comes from course; the finish line tests then send the
 * hero over the line and wait for the script that follows to end. Each wait has a limit in frames,
 * so a script that never ends fails its test rather than hanging it. The last test compares what
 * the runtime holds before and after a hundred restarts.
 */
#include "app/App.h"
#include "game/sprite/collectibles/Gear.h"
#include "game/sprite/misc/FinishLine.h"
#include "game/sprite/util/Camera.h"
#include "game/sprite/util/CollisionBox.h"
#include "platform/input/Input.h"
#include "scenes/Game.h"
#include "support/LevelFixture.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <functional>
#include <utility>

namespace dz {
namespace {

// The middle of column 8 on a grid of 24, so 204.
constexpr double kFinishX = 8.5 * 24;

// A finish line in column 8, above the floor given.
std::string course(std::string_view objects = "", std::string_view floor = "##################") {
    std::string source = "grid\n";
    for (int row = 0; row < 10; ++row)
        source += "..................\n";
    return fmt::format("{}....P...F....T....\n{}\nend\n{}", source, floor, objects);
}

// Waits in turn for the outcome, the script and the script's end. The && stops at the first wait
// that fails, and mostFrames counts from the script's start alone.
bool runToTally(LevelFixture& f, int mostFrames) {
    f.hero().right();
    return f.stepUntil([&] { return f.level().outcome().has_value(); }, 200) &&
           f.stepUntil([&] { return f.level().currentScript() != nullptr; }, 20) &&
           f.stepUntil([&] { return f.level().currentScript() == nullptr; }, mostFrames);
}

TEST(LevelStartAnimation, DropsTheHeroOntoHisStartAtFullSpeed) {
    for (const auto& [id, side] : {std::pair{drive::LevelId{1, 2}, -1}, std::pair{drive::LevelId{3, 5}, 1}}) {
        LevelFixture f(course("levelSettings"), {.level = id, .waitsForPlay = false});
        const Vec2 start{4.5 * 24, 10 * 24};
        EXPECT_EQ(f.level().dt, 2);
        EXPECT_EQ(f.hero().view().alpha(), 0);
        // The start is x 108, so he enters at 42 in the first case and at 174 in the second.
        EXPECT_EQ(f.hero().levelPosX(), start.x + 66 * side);

        ASSERT_TRUE(f.stepUntil([&] { return f.game().isPlaying(); }, 200));
        EXPECT_NEAR(f.hero().levelPosX(), start.x, 5);
        EXPECT_NEAR(f.hero().levelPosY(), start.y, 1);
        EXPECT_FALSE(f.level().ostrel.cameraFrozen);
        EXPECT_TRUE(f.hasPlayed("level_intro"));
    }
}

TEST(FinishLine, TheHeroWalksOnAndThrowsInTheGearsHeFound) {
    LevelFixture f(course());
    f.level().haul.gearsFound = 3;
    f.hero().right();
    ASSERT_TRUE(f.stepUntil([&] { return f.count<DumpedGear>() == 3; }, 150));
    EXPECT_NEAR(f.hero().levelPosX(), kFinishX + 52, 2.5);
    EXPECT_EQ(f.hero().sequence(), "gearDropRight");

    ASSERT_TRUE(f.stepUntil([&] { return f.level().currentScript() == nullptr; }, 60));
    EXPECT_EQ(f.hero().sequence(), "victory");
    EXPECT_EQ(f.count<DumpedGear>(), 0U);
    EXPECT_EQ(f.level().haul.scrapFound, 0);
}

TEST(FinishLine, TheHigherTheOrbIsTouchedTheBiggerThePrize) {
    // The share runs from the orb's top, where y is least. The prizes change between 0.29 and 0.31
    // and again between 0.31 and 0.61.
    for (const auto& [share, parts] : {std::pair{0.29, 50}, std::pair{0.31, 25}, std::pair{0.61, 10}}) {
        LevelFixture f(course());
        auto& orb = f.first<FinishLineTarget>();
        const double y = orb.getMinY() + share * (orb.getMaxY() - orb.getMinY());
        // Without its update the orb stays at the height it is given.
        orb.switchOff(Hook::Update);
        f.level().sendSpriteNow(orb, {orb.levelPosX(), y});
        f.level().sendSpriteNow(f.hero(), {kFinishX - 30, y});
        f.level().moveSprite(f.hero(), {kFinishX, y});

        // Too late: he has finished, although the orb is still exploding.
        f.level().onLevelFailed(LevelOutcome::OutOfTime);
        ASSERT_TRUE(runToTally(f, 110)) << share;
        EXPECT_EQ(f.level().outcome(), LevelOutcome::Completed);
        EXPECT_EQ(f.level().haul.scrapFound, parts);
    }
}

// A wall box, as the map's walls are.
ostrel::ObjectRecord wallAt(double x, double y, double width, double height) {
    return {.name = "floor", .type = "sprite", .x = x, .y = y, .width = width, .height = height};
}

TEST(FinishLine, TheLevelCompletesWhateverIsInTheWay) {
    // A map with a wall in the hero's way beyond the line, or no floor there, is refused as it loads; these come after.
    const auto blockTheWay = [](Level& level) { level.spawn<CollisionBox>(wallAt(9 * 24, 7 * 24, 48, 96)); };
    const auto dropTheFloor = [](Level& level) {
        for (CollisionBox* box : level.sprites.all<CollisionBox>())
            box->destroy();
        // The new floor ends at x 216, the end of column 8, so nothing carries him beyond the
        // line.
        level.spawn<CollisionBox>(wallAt(0, 11 * 24, 9 * 24, 24));
    };
    const std::pair<std::string, std::function<void(Level&)>> courses[] = {
        {course(), blockTheWay},
        {course(), dropTheFloor},
        {course("camera cameraType=movingCamera movementSpeed=0.1 direction=upDown maxCameraFocusX=9000"), {}},
        {course("camera cameraType=movingCamera movementSpeed=-0.1 maxCameraFocusX=9000"), {}},
    };
    for (const auto& [source, obstacle] : courses) {
        LevelFixture f(source);
        if (obstacle) obstacle(f.level());
        // The maps without a camera object leave the speed at 0 and have no scroll to start.
        if (f.level().camera->movementSpeed != 0) f.level().camera->startMovingCamera(1);
        EXPECT_TRUE(runToTally(f, 160)) << source;
    }
    LevelFixture f(course());
    f.level().camera.reset();
    EXPECT_TRUE(runToTally(f, 60));
}

TEST(FinishLine, APauseDuringTheExplosionResumesItFarOffScreen) {
    // The screen stays at the start while the hero is sent to the line, far to its right.
    const std::string sky = std::string(80, '.') + "\n";
    std::string source = "grid\n";
    for (int row = 0; row < 10; ++row)
        source += sky;
    LevelFixture f(source + "....P" + std::string(60, '.') + "F....T" + std::string(9, '.') + "\n" +
                   std::string(80, '#') + "\nend\n");
    f.level().ostrel.cameraFrozen = true;
    auto& orb = f.first<FinishLineTarget>();
    orb.switchOff(Hook::Update);
    f.level().sendSpriteNow(f.hero(), {orb.levelPosX() - 30, orb.levelPosY()});
    f.level().moveSprite(f.hero(), orb.levelPos());
    ASSERT_EQ(orb.sequence(), "explode");

    f.step(10);
    // The orb has to be far off screen before the pause, or the test would not cover its case.
    ASSERT_TRUE(orb.isFarOffScreen);
    f.level().pause();
    f.step(30);
    f.level().unpause();
    ASSERT_TRUE(f.stepUntil([&] { return f.level().currentScript() != nullptr; }, 30));
    EXPECT_TRUE(f.stepUntil([&] { return f.level().currentScript() == nullptr; }, 110));
}

TEST(FinishLine, AScrollIsHurriedToItsEndStopFirst) {
    LevelFixture f(course("camera cameraType=movingCamera movementSpeed=0.5 maxCameraFocusX=500"));
    f.level().camera->startMovingCamera(1);
    ASSERT_TRUE(runToTally(f, 160));
    EXPECT_EQ(f.level().camera->cameraFocusX, 500);
}

// Counts the node itself and all below it; for a leaf asGroup is null, so the loop ends at once.
std::size_t nodesUnder(Node& node) {
    std::size_t count = 1;
    for (std::size_t i = 0; node.asGroup() != nullptr && i < node.asGroup()->childCount(); ++i)
        count += nodesUnder(node.asGroup()->child(i));
    return count;
}

auto censusOf(Runtime& runtime) {
    return std::array{nodesUnder(runtime.stage()),
                      runtime.timers().pendingCount(),
                      runtime.tweens().runningCount(),
                      runtime.enterFrame.listenerCount(),
                      runtime.system.listenerCount(),
                      runtime.input().keyed.listenerCount(),
                      runtime.input().touched.listenerCount()};
}

TEST(DeathAnimations, AHundredDeathsAndRestartsLeaveNothingBehind) {
    LevelFixture f(course("levelSettings\npatrolBot 15,10\nwoodenSign 1,10\ntreasureChest 6,10\ngear 6,6 id=1"));
    const auto dieAndRestart = [&f](int times) {
        for (int i = 0; i < times; ++i) {
            // Even rounds die on the ground and odd ones in the air, so both animations are
            // covered.
            f.hero().isGrounded = i % 2 == 0;
            f.hero().onDeath();
            ASSERT_EQ(f.hero().sequence(), i % 2 == 0 ? "death" : "airDeath");
            ASSERT_TRUE(f.stepUntil([&] { return f.game().isPlaying(); }, 500));
            f.step(60);
        }
    };
    // Four rounds first, two of each death, so that whatever is made once and kept is already in
    // the census and the heap figure.
    dieAndRestart(4);
    const auto census = censusOf(f.runtime());
    // Bytes in use as glibc counts them. The allowance of 64 KiB over a hundred rounds comes to
    // about 655 bytes a round, so even a small leak per restart shows.
    const std::size_t heap = mallinfo2().uordblks;
    dieAndRestart(100);

    EXPECT_EQ(censusOf(f.runtime()), census);
    // The driver's own log of sounds grows a little.
    EXPECT_LT(mallinfo2().uordblks, heap + 64 * 1024);
}

} // namespace
} // namespace dz
