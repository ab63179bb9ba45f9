/*
 * Sets the map's focus, scale and limits from a camera object's properties, then moves the focus
 * itself in two of its three modes. initialize() comes first, since it picks the mode. In
 * "followPlayer" the map tracks the hero's placement; in "custom" each update takes the focus from
 * the zone follower. "movingCamera" waits for startMovingCamera(), which sets the focus, the
 * direction and the walls; from then on scroll() moves the focus and puts the walls back around
 * the view.
 */
#include "game/sprite/util/Camera.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/obstacles/KillVolume.h"
#include "game/sprite/util/CameraLimits.h"
#include "game/sprite/util/Markers.h"
#include "ostrel/Ostrel.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

// From the screen's edge to the centre of a wall. The kill wall trails far enough to let the hero leave the view.
constexpr double kWallGap = 12;
constexpr double kTrailingWallGap = 60;
constexpr double kWallOffCentre = 6;
constexpr double kFirstBossArenaRows = 14;

// On a low screen the first boss's arena gives up its floor rather than its top.
void fitFirstBossArena(ostrel::Sides& limits, double screenHeight) {
    // Only whole rows count: a screen 11.8 tiles high shows 11 and misses 3, so both limits move
    // up by three tiles. From 14 rows on nothing changes.
    const double missingRows = std::max(0.0, kFirstBossArenaRows - std::floor(screenHeight / kTileSize));
    if (limits.top) *limits.top -= missingRows * kTileSize;
    if (limits.bottom) *limits.bottom -= missingRows * kTileSize;
}

} // namespace

Camera::Camera(Level& level, const ostrel::ObjectRecord& object)
    : Mortal(level.runtime()), level_(level), properties_(object.properties), follower_(level) {
    // A missing direction means sideways; any text other than "leftRight" means up and down.
    direction = properties_.text("direction", "leftRight") == "leftRight" ? Direction::LeftRight : Direction::UpDown;
}

void Camera::onDestroy() {
    runtime().log.print("Camera: destroy");
}

void Camera::initialize() {
    const std::string mode = properties_.text("cameraType", "");
    if (mode == "followPlayer") {
        followHero();
    } else if (mode == "movingCamera") {
        cameraType = Type::MovingCamera;
        movementSpeed = properties_.number("movementSpeed", 0);
        startOnHerosTile();
    } else if (mode == "custom") {
        cameraType = Type::Custom;
        startOnHerosTile();
    }
}

void Camera::followHero() {
    const Player& hero = level_.player();
    const std::optional<double> time = properties_.number("time");
    // With a `time` the focus stays as it is and just the limits glide to their new values.
    if (!time) {
        level_.ostrel.setCameraFocus(hero.placement(),
                                     properties_.number("cameraXOffset", properties_.number("xOffset", 0)),
                                     properties_.number("cameraYOffset", properties_.number("yOffset", 0)));
        level_.ostrel.setCamera(
            {.levelPosX = hero.levelPosX(), .levelPosY = hero.levelPosY(), .blockScale = kTileSize});
    }
    std::optional<ostrel::Sides> limits = cameraLimitsOf(properties_, level_.app.edges());
    if (!limits) return;
    if (level_.worldNumber == 1 && level_.levelNumber == 9) fitFirstBossArena(*limits, level_.app.edges().height);
    level_.ostrel.constrainCamera({.levelPos = limits, .time = time.value_or(0), .transition = easing::inOutQuad});
}

void Camera::startOnHerosTile() {
    ostrel::MapSprite* hero = level_.player().placement();
    level_.ostrel.setCameraFocus(hero, properties_.number("cameraXOffset", 0), properties_.number("cameraYOffset", 0));
    const Vec2 tile = level_.ostrel.locToLevelPos(hero->loc());
    level_.ostrel.setCamera({.levelPosX = tile.x, .levelPosY = tile.y, .blockScale = kTileSize});
    if (const auto limits = cameraLimitsOf(properties_, level_.app.edges()))
        level_.ostrel.constrainCamera({.levelPos = limits});
}

void Camera::update() {
    if (cameraType == Type::Custom) {
        const Vec2 focus = follower_.step();
        cameraFocusX = focus.x;
        cameraFocusY = focus.y;
    } else if (cameraType == Type::MovingCamera && isOn) {
        scroll();
    }
}

void Camera::startMovingCamera(int directionX) {
    if (std::exchange(isOn, true)) return;
    cameraFocusX = level_.player().levelPosX();
    cameraFocusY = level_.player().levelPosY();
    // Set before makeWalls(), which reads it to choose the side of the deadly wall.
    cameraMovementDirection_ = directionX;
    makeWalls();
    placeWalls(0);
}

bool Camera::isShortOfEndStop() const {
    const bool isScrollingRight =
        isOn && direction == Direction::LeftRight && movementSpeed * cameraMovementDirection_ > 0;
    // Without a maxCameraFocusX the focus is compared with itself, which is false, so a scroll
    // that has no end stop is not short of one.
    return isScrollingRight && cameraFocusX < properties_.number("maxCameraFocusX", cameraFocusX);
}

void Camera::scroll() {
    if (direction == Direction::UpDown) {
        // Vertical scrolling ignores cameraMovementDirection_; the sign of movementSpeed alone
        // decides, and a positive one goes down.
        cameraFocusY += movementSpeed * level_.dt;
        cameraFocusY = std::min(cameraFocusY, properties_.number("maxCameraFocusY", cameraFocusY));
        return placeWalls(0);
    }
    cameraFocusX += movementSpeed * cameraMovementDirection_ * level_.dt;
    cameraFocusX = std::min(cameraFocusX, properties_.number("maxCameraFocusX", cameraFocusX));
    cameraFocusX = std::max(cameraFocusX, properties_.number("minCameraFocusX", cameraFocusX));
    // Going left, both walls shift right by 60 - 12 = 48: the kill wall on the right then stands
    // 60 outside the view and the solid one on the left 12.
    placeWalls(cameraMovementDirection_ == -1 ? kTrailingWallGap - kWallGap : 0);
}

void Camera::makeWalls() {
    const Size screen = level_.app.edges().size();
    if (direction == Direction::UpDown) {
        const ObjectRecord wall{.width = screen.width, .height = kTileSize};
        nearWall_ = level_.spawn<SolidCameraWall>(wall);
        farWall_ = level_.spawn<KillVolume>(wall, VolumeKind::CameraBottomWall);
        return;
    }
    const ObjectRecord wall{.width = kTileSize, .height = screen.height};
    farWall_ = level_.spawn<SolidCameraWall>(wall);
    nearWall_ = level_.spawn<KillVolume>(wall, VolumeKind::CameraSideWall);
    // The walls are made for a scroll to the right, with the deadly one on the left; any other
    // direction swaps them so that it stays behind the hero.
    if (cameraMovementDirection_ != 1) std::swap(nearWall_, farWall_);
}

void Camera::placeWalls(double shiftX) {
    // Needs both walls, so makeWalls() comes first. Sideways, with a view from 100 to 400 and no
    // shift, they stand at 40 and 412.
    const Rect view = level_.screenRect();
    if (direction == Direction::UpDown) {
        const double x = view.left() + view.width / 2 - kWallOffCentre;
        level_.sendSpriteNow(*nearWall_, {x, view.top() - kWallGap});
        level_.sendSpriteNow(*farWall_, {x, view.bottom() + kWallGap});
    } else {
        const double y = view.top() + view.height / 2 - kWallOffCentre;
        level_.sendSpriteNow(*farWall_, {view.right() + kWallGap + shiftX, y});
        level_.sendSpriteNow(*nearWall_, {view.left() - kTrailingWallGap + shiftX, y});
    }
}

} // namespace dz
