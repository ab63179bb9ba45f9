/*
 * Shows a part of the map by shifting the layer groups, whose positions are the only record of
 * where the camera stands. An update runs in a fixed order: queued steps are drawn, following may
 * replace them, and the limits cut the result before the groups scroll. The stages hand over
 * through each layer's step in the shared camera state. Placing bypasses these stages and writes
 * the groups directly.
 */
#include "ostrel/camera/Camera.h"

#include "ostrel/view/MapView.h"

#include <cmath>

namespace dz::ostrel {
namespace {

// The way back from the isometric picture is never exact.
constexpr double kIsometricSlack = 0.1;

// A custom hook pins both axes whether or not it is on. A moving-camera hook pins one axis, and
// only while it is on; the other axis still goes by the sprite.
Vec2 hookedTarget(Vec2 focus, const CameraHook* hook) {
    if (!hook) return focus;
    if (hook->cameraType == CameraHook::Type::Custom) return {hook->cameraFocusX, hook->cameraFocusY};
    if (hook->cameraType != CameraHook::Type::MovingCamera || !hook->isOn) return focus;
    if (hook->direction == CameraHook::Direction::LeftRight) return {hook->cameraFocusX, focus.y};
    return {focus.x, hook->cameraFocusY};
}

// A block size beats a factor, and a value for one axis beats the one for both. A block size of 64
// on tiles of 32 gives a scale of 2; with nothing given the present scale stays.
double chosenScale(double scale, std::optional<double> both, std::optional<double> one,
                   std::optional<double> bothBlocks, std::optional<double> oneBlock, int tileSize) {
    if (oneBlock || bothBlocks) return (oneBlock ? *oneBlock : *bothBlocks) / tileSize;
    return one.value_or(both.value_or(scale));
}

} // namespace

Camera::Camera(MapView& view) : moves(view), limits(view, moves), view_(view), state_(view.engine.camera) {}

void Camera::place(const CameraPlacement& to) const {
    const MapRecord& map = view_.map;
    EngineState& engine = view_.engine;
    Group& master = view_.master;
    engine.settings.overDraw = to.overDraw.value_or(engine.settings.overDraw);
    if (to.parentGroup) to.parentGroup->insert(master);
    master.xScale = chosenScale(master.xScale, to.scale, to.scaleX, to.blockScale, to.blockScaleX, map.tilewidth);
    master.yScale = chosenScale(master.yScale, to.scale, to.scaleY, to.blockScale, to.blockScaleY, map.tileheight);

    const Vec2 ofCell = map.centreOf({to.locX.value_or(0), to.locY.value_or(0)});
    // A sprite decides both axes. Otherwise each axis takes its level position, then its cell,
    // then 0, so the filler cell 0 above never counts.
    const Vec2 point =
        to.sprite ? to.sprite->levelPos()
                  : Vec2{to.levelPosX.value_or(to.locX ? ofCell.x : 0), to.levelPosY.value_or(to.locY ? ofCell.y : 0)};
    for (int number = 1; number <= view_.layerCount(); ++number) {
        LayerView& layer = view_.layer(number);
        const Vec2 centre = map.isIsometric() ? point : view_.parallaxShare(layer, point);
        // Groups move against the camera: a centre of 100 at scale 2 puts the group at -200.
        layer.group.setPosition({-centre.x * layer.record.scaleX, -centre.y * layer.record.scaleY});
    }
    view_.correctIsometry();

    for (const auto side : {&Sides::left, &Sides::top, &Sides::right, &Sides::bottom}) {
        if (to.cullingMargin.*side) engine.cullingMargin.*side = to.cullingMargin.*side;
    }
}

void Camera::setFocus(MapSprite* sprite, Vec2 offset) const {
    state_.focus = sprite;
    if (sprite) sprite->cameraOffsets.assign(static_cast<std::size_t>(view_.layerCount()), offset);
}

void Camera::update(const CameraHook* hook) {
    moves.takeSteps();
    // A completion handler called by takeSteps may have ended the map, and then no layer may be
    // touched.
    if (!view_.isAlive()) return;
    const bool hasFollowed = state_.focus && !state_.isHeld && follow(*state_.focus, hook);
    limits.endSlides();
    limits.moveLayers(hasFollowed);
    // Dropped only after moveLayers has read it, so that the last step of the move is still
    // limited as one.
    state_.isWholeMapMove &= state_.layer(view_.referenceLayer).isMoving();
}

bool Camera::follow(MapSprite& focus, const CameraHook* hook) const {
    const bool isIsometric = view_.map.isIsometric();
    const Vec2 target = isIsometric ? focus.levelPos() : hookedTarget(focus.node.position(), hook);
    const double slack = isIsometric ? kIsometricSlack : 0;
    // Taken before the loop changes it, so that parallax layers above the reference layer follow like those below.
    const Vec2 referenceStep = state_.layer(view_.referenceLayer).step;
    const Vec2 referenceCentre = view_.centreOf(view_.reference());

    bool hasFollowed = false;
    for (int number = 1; number <= view_.layerCount(); ++number) {
        const LayerView& layer = view_.layer(number);
        CameraState::Layer& own = state_.layer(number);
        // A slide keeps its queued step, or following would pull the layer off its way into the
        // limits.
        if (own.isSliding && !isIsometric) continue;
        const bool isSteered = layer.record.isParallax();
        const Vec2 centre = isSteered ? referenceCentre : view_.centreOf(layer);
        const Vec2 arrival = centre + (isSteered ? referenceStep : own.step);
        const Vec2 goal = target + followOffset(focus, number);
        // Measured from the centre, not from the arrival, because it replaces the queued step: at
        // centre 100 with step 4 and goal 110, the distance to share is 10, not 6.
        const Vec2 step = view_.parallaxShare(layer, goal - centre);
        for (const auto axis : {&Vec2::x, &Vec2::y}) {
            if (!(std::abs(arrival.*axis - goal.*axis) > slack)) continue;
            own.step.*axis = step.*axis;
            hasFollowed = true;
        }
    }
    return hasFollowed;
}

} // namespace dz::ostrel
