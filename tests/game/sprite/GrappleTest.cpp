/*
 * Checks the grapple at two depths: a pendulum stepped on its own with exact angles and speeds,
 * and a hero in a level who throws the grapple, swings and lets go. The angle is 90 straight below
 * the anchor and grows as he moves left. Once attached he hangs 121 from the anchor. Swing places
 * that anchor by hand, as an offset from the hero, so that a test can choose the starting angle.
 */
#include "game/sprite/items/Grapple.h"

#include "game/Controls.h"
#include "game/sprite/util/Grapple.h"
#include "scenes/Game.h"
#include "support/Dummy.h"
#include "support/Yard.h"

#include <gmock/gmock.h>

#include <cmath>

namespace dz {
namespace {

constexpr double kTiny = 1e-9;

// The hero in a zone whose anchor is at that offset from him.
struct Swing : Yard {
    explicit Swing(std::optional<Vec2> offset, std::optional<double> maxAngle = {})
        : Yard("grappleTrigger 15,10 11x5") {
        // No anchor lies under this zone in the map, so without an offset the zone stays empty and
        // there is nothing to catch.
        if (offset) first<GrappleTrigger>().anchor = {kStart + *offset, "hook", {}, maxAngle};
        give(Ability::Grapple);
    }

    Grapple& grapple() { return *grappleOf(hero()); }
    // Attaching takes some frames of pulling after the press. False means that he was still not
    // attached after 30.
    bool swings() {
        pressItem();
        return stepUntil([this] { return grapple().isAttached(); }, 30);
    }
};

TEST(Grapple, AZoneOverNoAnchorIsNamedOnTheScreen) {
    Yard yard("grappleTrigger 15,10 11x5");
    // The place reported is the zone's top left corner: 15 * 24 = 360 and 10 * 24 = 240.
    ASSERT_THAT(yard.reported(),
                testing::ElementsAre(testing::HasSubstr(
                    "the grappleTrigger \"grappleTrigger-1\" at (360, 240) overlaps no grappleAnchor")));
    EXPECT_EQ(yard.game().noticeShown(), yard.reported()[0]);
}

TEST(Pendulum, BrakesHarderRisingThanItGainsFalling) {
    // Below 90 a negative speed is a rise. It loses 0.2 a step, also in the step that turns -0.1
    // into 0.1; from then on the fall gains 0.15.
    Pendulum pendulum{.angle = 80, .speed = -0.5};
    for (const double angle : {79.7, 79.6, 79.7, 79.95, 80.35}) { // speeds -0.3, -0.1, 0.1, 0.25, 0.4
        pendulum.step({});
        EXPECT_NEAR(pendulum.angle, angle, kTiny);
    }
    for (int frame = 0; frame < 300; ++frame)
        pendulum.step({});
    // Exact equality, because the swing settles at 90 instead of creeping towards it.
    EXPECT_EQ(pendulum.angle, 90);
    EXPECT_EQ(pendulum.speed, 0);
}

TEST(Pendulum, BouncesOffTheLeftLimitAndStopsDeadAtTheRight) {
    // Braking takes 3.2 down to 3, and 163 + 3 passes 165, so the angle is clamped and the speed
    // turned round. On the right 17 - 3 is clamped to 15 and no speed is left.
    Pendulum left{.angle = 163, .speed = 3.2};
    EXPECT_TRUE(left.step({}));
    EXPECT_EQ(left.angle, 165);
    EXPECT_NEAR(left.speed, -3, kTiny);

    Pendulum right{.angle = 17, .speed = -3.2};
    EXPECT_FALSE(right.step({}));
    EXPECT_EQ(right.angle, 15);
    EXPECT_EQ(right.speed, 0);
}

TEST(Pendulum, PumpingHelpsOnlyTheWayItGoes) {
    // Going right is a negative speed. A push brings a slow swing to 2.4 at once, adds 0.3 to a
    // faster one and stops at 4; against the movement, as with 1.0, it does nothing.
    for (const auto& [before, after] : {std::pair{0.0, -2.4}, {-0.5, -2.4}, {-3.0, -3.3}, {-3.9, -4.0}, {1.0, 1.0}}) {
        Pendulum pendulum{.speed = before, .direction = before > 0 ? -1 : 1};
        pendulum.pump({.right = true});
        EXPECT_NEAR(pendulum.speed, after, kTiny);
    }
}

TEST(Grapple, PullsHimToTheNearestHangingPointAndSwingsFromThere) {
    Swing f(Vec2{100, -130}); // he is at 127.6 degrees from it
    f.pressItem();
    EXPECT_EQ(f.hero().stamina, 96);
    f.step();
    EXPECT_EQ(f.moved(), (Vec2{6, -6}));
    ASSERT_TRUE(f.swings());
    // He is drawn to the point at 130 degrees, and the swing starts with 2.4 plus one step's gain
    // of 0.15.
    EXPECT_NEAR(f.grapple().getAngle(), 130 - 2.55, kTiny);
    for (int frame = 0; frame < 400; ++frame) {
        f.step();
        ASSERT_NEAR(std::hypot(f.moved().x - 100, f.moved().y + 130), 121, 1e-6);
    }
    // After 400 steps he hangs still below the anchor, which is why the jump gives him no sideways
    // speed.
    EXPECT_NEAR(f.moved().x, 100, kTiny);

    f.hero().jump();
    EXPECT_FALSE(f.hero().isAttached);
    EXPECT_NEAR(f.hero().currentVelY, -5.1, kTiny);
    EXPECT_EQ(f.hero().currentVelX, 0);
}

TEST(Grapple, CatchesBehindHimOnlyFromBelow) {
    // An anchor 20 behind him and nearly overhead is caught; one 100 behind is not.
    EXPECT_TRUE(Swing(Vec2{-20, -140}).swings());
    EXPECT_FALSE(Swing(Vec2{-100, -130}).swings());
}

TEST(Grapple, AMissCostsNothingAndEnds) {
    const auto expectMiss = [](Swing& f) {
        EXPECT_FALSE(f.swings());
        EXPECT_FALSE(f.grapple().isOn);
        EXPECT_EQ(f.hero().stamina, 100);
    };
    Swing anchorless({});
    expectMiss(anchorless);
    Swing narrow(Vec2{100, -130}, 10);
    expectMiss(narrow);
    Swing closed(Vec2{100, -130});
    closed.first<GrappleTrigger>().isOff = true;
    expectMiss(closed);
    Swing hidden(Vec2{100, -130});
    // At the height of this block the straight line to the anchor runs from about x 23 to 38, so
    // the block cuts it.
    addDummy(hidden.level(), {20, -50, 30, 20}, &Sprite::isSolid);
    expectMiss(hidden);
}

TEST(Grapple, APressRightAfterAMissEndsToo) {
    for (int delay = 0; delay < 2; ++delay) {
        Swing f({});
        f.step(delay);
        // Each further press comes in the very frame in which the last one ended, so anything left
        // over from a miss would show as a grapple that stays on.
        for (int press = 0; press < 3; ++press) {
            f.pressItem();
            ASSERT_TRUE(f.stepUntil([&f] { return !f.grapple().isOn; }, 20));
        }
    }
}

TEST(Grapple, HoldingASidePumpsHimUpFromRest) {
    Swing f(Vec2{0, -140});
    ASSERT_TRUE(f.swings());
    f.step(10);
    EXPECT_EQ(f.grapple().getAngle(), 90);
    f.level().controls->leftPressed = true;
    f.hero().left();
    f.step(2);
    // One push from rest gives 2.4, and two steps later the angle has moved by just that.
    EXPECT_NEAR(f.grapple().getAngle(), 92.4, kTiny);
    f.step(40);
    EXPECT_GT(f.grapple().getAngle(), 140);
    EXPECT_EQ(f.hero().stamina, 96);
}

TEST(Grapple, FollowsItsOwnAnchorOnly) {
    Swing f(Vec2{0, -140});
    ASSERT_TRUE(f.swings());
    f.grapple().updateAnchorPosition(Yard::kStart + Vec2{5, -140}, "hook");
    f.grapple().updateAnchorPosition({}, "other");
    f.step();
    // Below an anchor 140 above his start he hangs 140 - 121 = 19 higher. The 5 is the anchor's
    // own shift, and the call with the other name has no part in it.
    EXPECT_EQ(f.moved(), (Vec2{5, -19}));
}

TEST(Grapple, SwingsFromAMapsAnchorThroughASceneExit) {
    Yard f("grappleAnchor 24,7\ngrappleTrigger 19,7 7x8\nsceneExit 25,10 1x5 sceneName=cave startPositionName=mouth",
           {.subScenes = {{"cave", "grid\n.P.....\n#######\nend\nstartPosition 3,0 positionName=mouth"}}});
    f.give(Ability::Grapple);
    f.pressItem();
    ASSERT_TRUE(f.stepUntil([&f] { return !f.hero().isAttached; }, 60));
    EXPECT_EQ(f.level().mapFileName(), "map/w1-l2.json"); // it is the exit that makes him let go
    f.step(5);
    EXPECT_EQ(f.level().mapFileName(), "map/w1-l2-cave.json");
    EXPECT_TRUE(f.hero().holds(Ability::Grapple));
    EXPECT_EQ(f.hero().stamina, 96);
}

TEST(Grapple, SwingingIntoAnEnemyDropsHim) {
    Swing f(Vec2{100, -150});
    ASSERT_TRUE(f.swings());
    Dummy& enemy = addDummy(f.level(), {40, -20, 30, 60});
    ASSERT_TRUE(f.stepUntil([&f] { return f.hero().hp == 2; }, 30));
    enemy.destroy();
    EXPECT_FALSE(f.grapple().isOn);
    f.step(20);
    EXPECT_TRUE(f.hero().isGrounded);
}

} // namespace
} // namespace dz
