/*
 * Drops bodies of several shapes onto a static floor and checks where their nodes end up after
 * simulated time. Positions are centres and y grows downwards: the floor at 110 is 20 high, so its
 * top lies at 100 and a box 20 high rests at 90.
 */
#include "platform/physics/Physics.h"

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dz {
namespace {

struct PhysicsTest : testing::Test, TestRuntime {
    PhysicsTest() { physics.addBody(floor, BodyType::Static, {{}}); }

    Node& drop(Fixture fixture) {
        // Moves on by 100 for each node, so that the bodies fall side by side without touching.
        Node& node = runtime.stage().add<RectShape>(Vec2{nextX += 100, 0}, Size{20, 20});
        physics.addBody(node, BodyType::Dynamic, {std::move(fixture)});
        return node;
    }

    Physics physics{runtime};
    Node& floor = runtime.stage().add<RectShape>(Vec2{0, 110}, Size{2000, 20});
    double nextX = 0;
};

TEST_F(PhysicsTest, EachKindOfFixtureComesToRestOnTheFloor) {
    std::vector<Vec2> manyCorners;
    // Twenty corners, from 9 to 351 degrees. The lowest lie at 15 * sin(81°), about 14.8 below the
    // centre, so the oval rests near 85.
    for (int degrees = 9; degrees < 360; degrees += 18)
        manyCorners.push_back({30 * std::cos(degrees * M_PI / 180), 15 * std::sin(degrees * M_PI / 180)});
    const Node& box = drop({});
    const Node& ball = drop({.radius = 5});
    const Node& oval = drop({.shape = manyCorners});
    const Node& ghost = drop({.filter = {.maskBits = 2}});
    const Node& line = drop({.shape = {{0, 0}, {5, 5}, {5, 5}, {10, 10}}});
    wait(3000);
    EXPECT_NEAR(box.y, 90, 1);
    EXPECT_NEAR(ball.y, 95, 1);
    EXPECT_NEAR(oval.y, 85, 1);
    EXPECT_GT(ghost.y, 500);
    EXPECT_EQ(line.y, 0) << "a shape without area has no weight";
}

TEST_F(PhysicsTest, ABodyFollowsItsNodeAndGoesWithIt) {
    Node& box = drop({});
    physics.bodyOf(box)->setActive(false);
    wait(500);
    EXPECT_EQ(box.y, 0);

    physics.bodyOf(box)->setActive(true);
    box.x = -300;
    wait(3000);
    EXPECT_NEAR(box.x, -300, 1);
    EXPECT_FALSE(physics.bodyOf(box)->isAwake());

    floor.destroy();
    EXPECT_EQ(physics.bodyOf(floor), nullptr);
    // The box was asleep on the floor, so it must be woken by the floor's removal to fall on.
    wait(1000);
    EXPECT_GT(box.y, 150);
}

} // namespace
} // namespace dz
