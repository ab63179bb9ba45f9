/*
 * Puts the hero, or a heart, over one object at a time and checks where his feet are after a
 * counted number of frames. heroAbove() writes the level as text, LevelFixture runs it, and the
 * tests step it and read the boxes back. Y grows downwards, so a smaller bottom means higher up.
 * Within a test the level keeps its state from one check to the next, so the order of the steps
 * matters.
 */
#include "game/sprite/collectibles/Heart.h"
#include "game/sprite/obstacles/FallingPlatform.h"
#include "game/sprite/obstacles/Platform.h"
#include "game/sprite/obstacles/Springs.h"
#include "support/LevelFixture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

// A cell is 24 units high, so row 6 begins at 6 * 24 = 144 and the floor, row 9, at 9 * 24 = 216.
constexpr double kTop = 144;
constexpr double kFloor = 216;

// The hero drops on to the objects, which are given at row 6, a jump above the floor.
std::string heroAbove(std::string_view objects) {
    std::string sky;
    // Nine empty rows, 0 to 8, make the solid row number 9. With another count kFloor would no
    // longer be its top.
    for (int row = 0; row < 9; ++row)
        sky += "................\n";
    return fmt::format("grid\n{}################\nend\nplayer 5,5\n{}", sky, objects);
}

TEST(Footing, HoldsTheHeroUntilHeWalksOff) {
    // The settings keep the object in place while he stands there: speed=0 stops the conveyor from
    // carrying him, and 9000 ms is far longer than the 50 frames stepped at most.
    for (const char* object : {"metalBox 5,6", "invisibleSolidRectangle 5,6 2x1", "platform 5,6 2x1",
                               "conveyor 5,6 2x1 speed=0", "disappearingPlatform 5,6 startDelay=9000"}) {
        LevelFixture f(heroAbove(object));
        f.step(10);
        EXPECT_EQ(f.hero().box().bottom(), kTop) << object;
        f.hero().right();
        ASSERT_TRUE(f.stepUntil([&] { return !f.hero().isStanding(); }, 15)) << object;
        f.step(25);
        EXPECT_EQ(f.hero().box().bottom(), kFloor) << object;
    }
}

TEST(Footing, HoldsADroppedPickUp) {
    for (const auto& [object, isCarried] :
         {std::pair{"ladder 10,6 1x3", false}, {"platform 10,6", false}, {"conveyor 9,6 7x1 speed=0.2", true}}) {
        LevelFixture f(heroAbove(fmt::format("{}\nheart 10,4 hasGravity=true", object)));
        f.step(30);
        const auto& heart = f.first<Heart>();
        EXPECT_NEAR(heart.box().bottom(), kTop, 0.11) << object;
        // The middle of column 10 is at x 252, so the heart passes 260 only if the belt has moved
        // it.
        EXPECT_EQ(heart.levelPosX() > 260, isCarried) << object;
    }
}

TEST(Platform, IsJumpedThroughFromBelowAndOffFromAbove) {
    LevelFixture f(heroAbove("platform 4,6 3x1"));
    f.level().sendSpriteNow(f.hero(), {132, kFloor - 24});
    f.step(3);
    f.hero().jump();
    f.step(30);
    EXPECT_EQ(f.hero().box().bottom(), kTop);
    f.hero().jump();
    // No frame has run since the jump, so jump() itself has to clear the flag.
    EXPECT_EQ(f.first<Platform>().playerIsOnTop, false);
    f.step(5);
    EXPECT_LT(f.hero().box().bottom(), kTop - 40);
}

TEST(DisappearingPlatform, DropsTheHeroAndKeepsItsCycle) {
    LevelFixture f(heroAbove("disappearingPlatform 5,6 startDelay=1000"));
    const auto& platform = f.first<DisappearingPlatform>();
    // Counts the steps up to and including the one that flips the visibility. The limit of 100
    // ends the loop if no flip comes.
    const auto framesWhile = [&](bool isShown) {
        int frames = 0;
        for (; platform.view().isVisible == isShown && frames < 100; ++frames)
            f.step();
        return frames;
    };
    // The first phase includes the start delay. Its length is dropped, and the counts below then
    // begin exactly at a flip.
    framesWhile(true);
    EXPECT_GT(f.hero().box().bottom(), kTop);
    EXPECT_EQ(framesWhile(false), 30);
    EXPECT_EQ(framesWhile(true), 46);
    EXPECT_EQ(framesWhile(false), 31);
}

TEST(Conveyor, CarriesTheHeroToItsEndAndNoFurther) {
    for (const auto& [speed, step] : {std::pair{"", 4.5}, {"speed=-1", -2.25}}) {
        LevelFixture f(heroAbove(fmt::format("conveyor 2,6 9x1 {}", speed)));
        const double before = f.hero().levelPosX();
        f.step(4);
        EXPECT_EQ(f.hero().levelPosX() - before, 4 * step);
        // Enough to leave by either end: at 2.25 a frame he could cover 157, and from the middle
        // of column 5 to the left edge is 132 - 48 = 84.
        f.step(70);
        EXPECT_EQ(f.hero().box().bottom(), kFloor);
        EXPECT_EQ(f.hero().baseSpeedX, 0);
    }
}

TEST(FallingPlatform, CrumblesCarriesTheHeroDownAndComesBack) {
    LevelFixture f(heroAbove("fallingPlatform 5,6"));
    const auto& block = f.first<FallingPlatform>();
    EXPECT_EQ(block.sequence(), "falling");
    ASSERT_TRUE(f.stepUntil([&] { return block.isDropping; }, 11));
    f.step(12);
    EXPECT_GT(block.box().top(), kTop + 30);
    EXPECT_NEAR(f.hero().box().bottom(), block.box().top(), 1e-6);

    ASSERT_TRUE(f.stepUntil([&] { return !block.isDropping; }, 70));
    EXPECT_EQ(block.box().top(), kTop);
    EXPECT_EQ(f.hero().box().bottom(), kFloor);
    // The speed he had while riding down must not stay with him once the block is back in its
    // place.
    EXPECT_EQ(f.hero().baseSpeedY, 0);
    EXPECT_LT(block.view().alpha(), 0.2);
    f.step(20);
    EXPECT_DOUBLE_EQ(block.view().alpha(), 1);

    // From below he passes through, and it gives way only once he has landed.
    f.hero().jump();
    f.step(5);
    EXPECT_EQ(block.sequence(), "normal");
    EXPECT_TRUE(f.stepUntil([&] { return block.sequence() == "falling"; }, 25));
}

TEST(FallingPlatform, OnceBrokenDropsTheHeroAndStaysAway) {
    LevelFixture f(heroAbove("fallingPlatform 5,6"));
    auto& block = f.first<FallingPlatform>();
    block.breakPlatform();
    // Longer than the 11 + 12 + 70 frames within which the unbroken block above is back, so a
    // block that is still unseen has really gone.
    f.step(100);
    EXPECT_EQ(f.hero().box().bottom(), kFloor);
    EXPECT_EQ(block.box().top(), kTop);
    EXPECT_FALSE(block.view().isVisible);
}

TEST(Springs, SinkUnderTheHeroThenThrowHim) {
    for (const auto& [object, factor] : {std::pair{"spring 5,6", 1.1},
                                         {"longSpring 4,6 3x1", 1.1},
                                         {"longSpring 2,6 200x24px velYMultiplier=1.5", 1.5}}) {
        LevelFixture f(heroAbove(object));
        const auto& spring = f.first<SpringBase>();
        // The first throw only brings him into the air. The landing after it is the one followed
        // closely below.
        ASSERT_TRUE(f.stepUntil([&] { return f.hero().box().bottom() < kTop - 60; }, 30)) << object;
        EXPECT_EQ(spring.box().top(), kTop);
        ASSERT_TRUE(f.stepUntil([&] { return f.hero().isOnSpring; }, 60)) << object;
        ASSERT_TRUE(f.stepUntil([&] { return f.hero().currentVelY < 0; }, 6)) << object;
        EXPECT_EQ(spring.box().top(), kTop + 10) << object;
        // Factor 1.1 gives -6.98 and 1.5 gives -9.7. The first two objects name no multiplier, so
        // they test the default.
        EXPECT_DOUBLE_EQ(f.hero().currentVelY, -6.8 * factor + 0.5) << object;
        EXPECT_TRUE(f.hasPlayed("spring"));
    }
}

TEST(Springs, ABuriedEndIsPlainGround) {
    // The left edge lies at 5.5 * 24 = 132, the middle of the hero's column, so he comes down on
    // the buried end.
    LevelFixture f(heroAbove("longSpring 5.5,6 3x1 embeddedLeft"));
    f.step(20);
    EXPECT_TRUE(f.hero().isGrounded);
    f.hero().right();
    EXPECT_TRUE(f.stepUntil([&] { return f.hero().isSpringBounce; }, 12));
}

} // namespace
} // namespace dz
