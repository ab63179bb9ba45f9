/*
 * Swings the camera along one axis, six units per update, until three shrinking swings are done.
 * The owner calls start at the impact and update on each frame.
 */
#include "game/sprite/enemies/bosses/CameraShake.h"

#include "game/Level.h"
#include "game/sprite/util/Camera.h"
#include "ostrel/Ostrel.h"

namespace dz {
namespace {

constexpr double kSpeed = 6;
constexpr double kFirstReach = 12;
constexpr int kSwings = 3;

} // namespace

void CameraShake::start() {
    if (std::exchange(isRunning_, true)) return;
    position_ = axis_ == Axis::X ? level_.ostrel.cameraX : level_.ostrel.cameraY;
    swing_ = 1;
}

void CameraShake::update() {
    if (!isRunning_) return;
    position_ += direction_ * kSpeed;
    // About a centre of 988 it turns at 1000, 976, 994, 982, 992 and 984, and stops there, 4 short
    // of the centre.
    const double turningPoint = centre_ + direction_ * kFirstReach / swing_;
    if ((position_ - turningPoint) * direction_ >= 0) {
        position_ = turningPoint;
        direction_ = -direction_;
        if (direction_ == 1) isRunning_ = ++swing_ <= kSwings;
    }

    ostrel::Ostrel& map = level_.ostrel;
    map.moveCameraTo({.levelPosX = axis_ == Axis::X ? position_ : map.cameraX,
                      .levelPosY = axis_ == Axis::Y ? position_ : map.cameraY});
    map.update(level_.camera.get());
    level_.updateBackground();
}

} // namespace dz
