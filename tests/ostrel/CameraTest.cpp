/*
 * Checks where the camera ends up when it follows a sprite, is moved, is held within limits or is
 * dragged by touch. Most tests place the hero, run frames and read the camera of the reference
 * layer, or of layers 1 and 3, which move half as far. The order of frames matters, since a timed
 * move advances one step with each: a time of 100 takes three. Offsets and limits last from one
 * frame to the next, so later checks build on earlier ones.
 */
#include "MapFixture.h"
#include "ostrel/MapTouch.h"
#include "platform/input/Input.h"

namespace dz::ostrel {
namespace {

using namespace testing;

// Slow layers lie below and above the reference layer. Within the map, the centre ranges from 120, 60 to 840, 420.
struct CameraTest : MapFixture {
    MapSprite& setUpHero() {
        show({.layers = {{R"({"parallax": 0.5})"}, {}, {R"({"parallax": 0.5})"}}}, {400, 200});
        return addSprite({400, 200});
    }

    // Gives the camera after one frame with the hero at the position. A hook counts for that frame
    // only.
    Vec2 cameraWithHeroAt(Vec2 position, const CameraHook* hook = nullptr) {
        ostrel.sendSpriteTo(hero, position);
        frames(1, hook);
        return {ostrel.cameraX, ostrel.cameraY};
    }

    void touch(int id, TouchPhase phase, Vec2 position) {
        runtime.input().postTouch(id, phase, position);
        step();
    }

    // Initialising this member shows the map, so each test starts with the map up and the hero at
    // 400, 200.
    MapSprite& hero = setUpHero();
};

TEST_F(CameraTest, FollowsTheFocusOrTheGamesOwnPoint) {
    ostrel.setCameraFocus(&hero, 0, -48);
    EXPECT_EQ(cameraWithHeroAt({500, 248}), (Vec2{500, 200}));
    EXPECT_EQ(camera(1), (Vec2{250, 100}));
    EXPECT_EQ(camera(3), (Vec2{250, 100}));
    EXPECT_EQ(ostrel.levelToScreenPos({500, 200}), (Vec2{120, 60}));

    CameraHook hook{.cameraType = CameraHook::Type::MovingCamera, .cameraFocusX = 10, .cameraFocusY = 68};
    EXPECT_EQ(cameraWithHeroAt({500, 248}, &hook), (Vec2{500, 200}));
    hook.isOn = true;
    // The hook's point replaces only the axis it governs, and the focus offset still applies: 68 -
    // 48 = 20. Before isOn was set it changed nothing.
    EXPECT_EQ(cameraWithHeroAt({500, 248}, &hook), (Vec2{500, 20}));
    hook.direction = CameraHook::Direction::LeftRight;
    EXPECT_EQ(cameraWithHeroAt({500, 248}, &hook), (Vec2{10, 200}));
    hook.cameraType = CameraHook::Type::Custom;
    EXPECT_EQ(cameraWithHeroAt({500, 248}, &hook), (Vec2{10, 20}));
    ostrel.cameraFrozen = true;
    EXPECT_EQ(cameraWithHeroAt({600, 248}), (Vec2{10, 20}));
}

TEST_F(CameraTest, AMoveReportsOneStepShortAndStaysInTheFollowOffsets) {
    ostrel.setCameraFocus(&hero);
    std::vector<CameraMoveEvent> events;
    const auto record = [&](const CameraMoveEvent& event) { events.push_back(event); };
    ostrel.moveCameraTo({.levelPosX = 490, .time = 100, .onComplete = record});
    // Asked for while the first move is still running, this one is ignored and reports nothing.
    ostrel.moveCameraTo({.levelPosX = 0, .onComplete = record});
    frames(4);
    ASSERT_EQ(events.size(), 1U);
    // The way from 400 to 490 takes steps of 30, and the event carries the position before the
    // last step.
    EXPECT_EQ(events[0].position->levelPos, (Vec2{460, 200}));
    EXPECT_EQ(camera(1).x, 245);
    // The move of 90 stays as an offset to the hero: 300 + 90 = 390.
    EXPECT_EQ(cameraWithHeroAt({300, 200}), (Vec2{390, 200}));

    ostrel.setCameraFocus(nullptr);
    ostrel.moveCameraTo({.levelPosX = 420, .time = 100, .onComplete = record, .disableParallax = true});
    frames();
    ostrel.cancelCameraMove(3);
    ostrel.cancelCameraMove();
    frames();
    // Without parallax layer 1 takes the full step of 10, from 195 to 205, where half of it would
    // give 200.
    EXPECT_EQ(camera(1).x, 205);
    EXPECT_EQ(camera().x, 400);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].name, CameraMoveEvent::Name::CameraLayerMoveComplete);

    ostrel.moveCameraTo({.levelPosY = 140, .layer = 3, .onComplete = record});
    frames();
    // Layer 3 was at 100; half of the 40 asked for takes it to 120.
    EXPECT_EQ(camera(3).y, 120);
    EXPECT_EQ(camera(1).y, 100);
    EXPECT_EQ(events.back().layer, 3);
}

TEST_F(CameraTest, StopsAtItsLimitsAndGivesUpOffsetsThere) {
    ostrel.setCameraFocus(&hero, 30, -48);
    ostrel.constrainCamera();
    frames();
    // The offsets aim at 860, 422 and the limits stop the camera at 840, 420. Across, 10 of the 30
    // still fit and are kept; the upward offset of 48 is given up whole.
    EXPECT_EQ(cameraWithHeroAt({830, 470}), (Vec2{840, 420}));
    EXPECT_EQ(cameraWithHeroAt({400, 200}), (Vec2{410, 200})) << "one offset is cut, the other dropped";
    EXPECT_THAT(ostrel.constrainCamera(), IsEmpty());

    ostrel.constrainCamera({.loc = Sides{.left = 3, .right = 7}});
    frames(2);
    // Columns 3 to 7 span 48 to 168, less than the view's 240, so the camera rests on their
    // middle, 108.
    EXPECT_EQ(cameraWithHeroAt({400, 5}), (Vec2{108, 5})) << "limits narrower than the view, and none above";
    ostrel.removeCameraConstraints();
    ostrel.setCameraFocus(&hero);
    EXPECT_EQ(cameraWithHeroAt({900, 5}), (Vec2{900, 5}));
}

TEST_F(CameraTest, ASlideIntoNewLimitsHoldsSpriteMoves) {
    ostrel.setCameraFocus(&hero);
    ostrel.moveSpriteTo(hero, {.levelPosX = 700});
    ostrel.constrainCamera({.levelPos = Sides{.left = 370}, .time = 100});
    frames(2);
    // A left limit of 370 puts the centre at 490 or beyond, and the slide from 400 is two of its
    // three steps along. A new constraint is refused meanwhile.
    EXPECT_EQ(camera().x, 460);
    EXPECT_THAT(ostrel.constrainCamera({.levelPos = Sides{.left = 0}}), IsEmpty());
    frames();
    // The slide has just ended; the hero's move, asked for before it, takes effect only in the
    // next frame.
    EXPECT_EQ(hero.levelPosX, 400);
    frames();
    EXPECT_EQ(camera().x, 700);
}

TEST_F(CameraTest, AlignsParallaxLayersWithTheCamerasRange) {
    ostrel.setCameraFocus(&hero);
    ostrel.constrainCamera({.xAlign = Align::Start, .yAlign = Align::End});
    ostrel.alignParallaxLayer(3);
    frames();
    cameraWithHeroAt({10, 470});
    frames();
    EXPECT_EQ(camera(1), (Vec2{120, 420}));
    cameraWithHeroAt({480, 240});
    frames();
    // Layer 1 meets the camera at the left and bottom ends of its range and departs from there at
    // half speed: 120 + 360 / 2 = 300 and 420 - 180 / 2 = 330. Layer 3, aligned by default, meets
    // it in the middle.
    EXPECT_EQ(camera(1), (Vec2{300, 330}));
    EXPECT_EQ(camera(3), (Vec2{480, 240}));
}

TEST_F(CameraTest, IsDraggedAndPinched) {
    ostrel.enableTouchScroll();
    ostrel.enablePinchZoom();
    ostrel.setCamera({.levelPosX = 400, .levelPosY = 200, .blockScale = 48});
    Vec2 touchedAt;
    ostrel.ostrelTouchScrollPinchZoom().connect(scope, [&](const MapTouch& event) { touchedAt = event.levelPos; });
    touch(1, TouchPhase::Began, {100, 60});
    // Blocks of 48 show the map at twice its size, so 20 to the left of the centre is 10 on the
    // map.
    EXPECT_EQ(touchedAt, (Vec2{390, 200}));
    touch(1, TouchPhase::Moved, {90, 60});
    frames(2);
    EXPECT_EQ(camera().x, 405);

    touch(2, TouchPhase::Began, {110, 60});
    touch(2, TouchPhase::Moved, {120, 60});
    // The fingers go from 20 apart to 30, and 2 * 1.5 = 3.
    EXPECT_EQ(ostrel.getMapObj()->xScale, 3);
    touch(2, TouchPhase::Ended, {120, 60});
    touch(1, TouchPhase::Moved, {10, 60});
    frames();
    ostrel.moveCameraTo({.levelPosX = 300});
    frames();
    EXPECT_THAT(camera(), IsNear(300, 200)) << "lifting one finger ended the gesture";
}

} // namespace
} // namespace dz::ostrel
