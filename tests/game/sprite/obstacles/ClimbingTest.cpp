/*
 * Plays small levels written as text to test ladders, climbable meshes, climbing walls and mesh
 * platforms. A test builds a fixture, holds or releases keys or moves the hero directly, advances
 * a number of frames, then reads his climbing flags and position. A grid cell is 24 pixels wide
 * and high, so the expected places follow from columns and rows. Held keys go on acting through
 * the following steps, which makes the order of key changes and steps part of what is tested.
 */
#include "game/sprite/obstacles/Ladder.h"
#include "game/sprite/obstacles/MeshMovingPlatform.h"
#include "support/Yard.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

// The properties land on the ladder's legend line, so a test can vary the ladder and keep the map.
// The ladder is in column 5 with its top in row 3; the floor is row 8, whose upper edge is 8 * 24
// = 192.
std::string ladderLevel(std::string_view properties = "") {
    return fmt::format(R"(legend H ladder {}
                          grid
                          ..........
                          ..........
                          ..........
                          .....H####
                          .....H....
                          .....H....
                          .....H....
                          .P...H....
                          ##########
                          end)",
                       properties);
}

// The middle of column 5: 5 * 24 + 12.
constexpr double kLadderX = 132;
// Row 3 begins at 3 * 24 = 72. A hero on the ladder's top stands a tenth of a pixel higher, more
// than the tolerance used below.
constexpr double kLadderTop = 71.9;

TEST(Ladder, TakesAHeroWhoWalksInWithUpHeldToItsTopAndDownAgain) {
    LevelFixture f(ladderLevel());
    Player& hero = f.hero();
    f.key(Key::W, KeyPhase::Down);
    f.key(Key::D, KeyPhase::Down);
    ASSERT_TRUE(f.stepUntil([&] { return hero.isClimbing; }, 40));
    // An exact match: taking hold moves him onto the ladder's middle line.
    EXPECT_EQ(hero.levelPosX(), kLadderX);
    f.key(Key::D, KeyPhase::Up);
    f.step();
    f.key(Key::W, KeyPhase::Down);
    f.step(90);
    EXPECT_FALSE(hero.isClimbing);
    EXPECT_TRUE(hero.isStanding());
    EXPECT_NEAR(hero.box().bottom(), kLadderTop, 1e-6);

    f.key(Key::W, KeyPhase::Up);
    f.key(Key::S, KeyPhase::Down);
    f.step();
    EXPECT_TRUE(hero.isClimbing);
    // The first climbing frame already puts his feet 12 pixels below the top. From there the floor
    // is 192 - 83.9 = 108.1 pixels away, which the next 70 frames have to cover.
    EXPECT_NEAR(hero.box().bottom(), kLadderTop + 12, 1e-6);
    f.step(70);
    EXPECT_FALSE(hero.isClimbing);
    EXPECT_EQ(hero.box().bottom(), 192);
}

TEST(Ladder, IsReachedFromSixteenPixelsAndNotAtOnceAfterAJump) {
    LevelFixture f(ladderLevel());
    // Includes a frame of its own, which counts towards the wait after a jump.
    const auto grabsFrom = [&](double distance) {
        f.level().sendSpriteNow(f.hero(), {kLadderX - distance, 168});
        f.hero().up(false);
        f.step();
        return f.hero().isClimbing;
    };
    EXPECT_FALSE(grabsFrom(17));
    EXPECT_TRUE(grabsFrom(16));
    f.hero().jump();
    // With the step inside grabsFrom, the refused try is the ninth update after the jump and the
    // accepted one the eleventh.
    f.step(8);
    EXPECT_FALSE(grabsFrom(0));
    f.step();
    EXPECT_TRUE(grabsFrom(0));
}

TEST(Ladder, RefusesAHeroInAnEasedMoveAndTakesHimAfterwards) {
    LevelFixture f(ladderLevel());
    f.level().sendSpriteNow(f.hero(), {kLadderX, 168});
    // The target is 3 pixels off the middle, well within the reach of 16, so only the running move
    // can explain the refusal.
    f.level().sendSprite(f.hero(), {kLadderX + 3, 168}, kIgnoreAll, 100);
    f.key(Key::W, KeyPhase::Down);
    f.step();
    EXPECT_FALSE(f.hero().isAboutToClimb);
    EXPECT_TRUE(f.stepUntil([&] { return f.hero().isClimbing; }, 5));
}

TEST(Ladder, AClosedTopOpensWithItsSecret) {
    LevelFixture f(ladderLevel("disabledLadder"));
    f.level().sendSpriteNow(f.hero(), {kLadderX, 40});
    // Lets him settle on the closed top first; a try made in the air would say nothing about it.
    f.step(10);
    f.press(Key::S);
    EXPECT_FALSE(f.hero().isClimbing);
    f.first<Ladder>().onSecretAreaBreak();
    f.press(Key::S);
    EXPECT_TRUE(f.hero().isClimbing);
}

TEST(Mesh, IsClimbedInBothAxesAndLeftAtAnOpenSideOnly) {
    // The two meshes meet at x 120, where one has no right check and the other no left check. He
    // has to cross that seam without letting go and come off only past the far edge, at 8 * 24 =
    // 192.
    LevelFixture f(R"(legend & mesh noRightCheck
                      legend % mesh noLeftCheck
                      grid
                      ............
                      ..&&&%%%....
                      ..&&&%%%....
                      ..&&&%%%....
                      ..&&&%%%....
                      ..&&&%%%....
                      ............
                      ############
                      end
                      player 3,6)");
    Player& hero = f.hero();
    f.key(Key::W, KeyPhase::Down);
    f.step(3);
    EXPECT_FALSE(hero.isClimbingMesh); // his middle is level with its bottom
    hero.jump();
    f.step(25);
    ASSERT_TRUE(hero.isClimbingMesh);
    f.key(Key::W, KeyPhase::Up);
    // His climb has to come to rest before the height is noted, because it is compared exactly
    // after the sideways move.
    f.step(10);
    const double height = hero.levelPosY();
    f.key(Key::D, KeyPhase::Down);
    ASSERT_TRUE(f.stepUntil([&] { return !hero.isClimbingMesh; }, 80));
    EXPECT_NEAR(hero.levelPosX(), 194, 2);
    EXPECT_EQ(hero.levelPosY(), height);
    EXPECT_TRUE(f.stepUntil([&] { return hero.isGrounded; }, 30));
}

TEST(ClimbingWall, StopsAClimberAndNobodyElse) {
    Yard f("mesh 19,8 3x7\nclimbingWall 19,11 3x1");
    f.hero().jump();
    // His head rises past 264, the upper edge of the wall's row, so the wall did not stop the
    // jump. He must be down again before the climb begins.
    EXPECT_TRUE(f.stepUntil([&] { return f.hero().box().top() < 11 * 24; }, 20));
    ASSERT_TRUE(f.stepUntil([&] { return f.moved().y == 0; }, 40));

    f.key(Key::W, KeyPhase::Down);
    f.step(60);
    EXPECT_TRUE(f.hero().isClimbingMesh);
    EXPECT_EQ(f.hero().box().top(), 12 * 24);
}

TEST(MeshMovingPlatform, StartsWhenClimbedCarriesTheHeroAndKeepsHimBelowItsBar) {
    // Each string completes the legend line with a direction, then adds a line that turns the
    // other axis's track into sky. One drawing thus serves both a sideways and an upward platform.
    for (const char* way : {"right\nlegend | sky", "up\nlegend - sky"}) {
        LevelFixture f(fmt::format(R"(legend M meshMovingPlatform isTouchActivated direction={}
                                      grid
                                      ............
                                      ............
                                      ....|.......
                                      ....|.......
                                      ....|.......
                                      ....|.......
                                      ....|.......
                                      ..--M-----..
                                      ....|.......
                                      ############
                                      end
                                      player 4,8)",
                                   way));
        const auto& mesh = f.first<MeshMovingPlatform>();
        const Vec2 start = mesh.levelPos();
        f.key(Key::W, KeyPhase::Down);
        f.step(2);
        const double seat = f.hero().levelPosX() - mesh.levelPosX();
        double highest = 0;
        for (int frame = 0; frame < 250; ++frame) {
            f.step();
            ASSERT_TRUE(f.hero().isClimbingMesh) << frame;
            ASSERT_EQ(f.hero().levelPosX() - mesh.levelPosX(), seat);
            highest = std::max(highest, mesh.box().top() - f.hero().box().top());
            // The first 25 frames are left for his climb into place. After that his position may
            // not sag 10 pixels below the platform's.
            ASSERT_TRUE(frame < 25 || f.hero().levelPosY() < mesh.levelPosY() + 10) << frame;
        }
        // W is held throughout, so this is the limit of his climb and not a place where he
        // happened to stop.
        EXPECT_NEAR(highest, 12, 1e-6);
        EXPECT_NE(mesh.levelPos(), start);
    }
}

} // namespace
} // namespace dz
