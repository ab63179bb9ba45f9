/*
 * Moves a swing along one frame at a time. In a step, gravity first changes the speed, the sign of
 * the speed then sets the direction, and the angle moves last and is held to its limits. Pumping
 * changes the speed between steps. Near the bottom a slow swing that nobody leans on is brought to
 * rest.
 */
#include "game/sprite/items/Pendulum.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kRiseBraking = 0.2;
constexpr double kFallGain = 0.15;
constexpr double kPumpStep = 0.3;
constexpr double kPumpFloor = 2.4;
constexpr double kTopSpeed = 4;
constexpr double kSettlingSpeed = 2.2;
constexpr double kCreepSpeed = 0.4;
// Degrees to either side of the bottom.
constexpr double kRestZone = 1;
constexpr double kSettlingZone = 5;

} // namespace

void Pendulum::startAt(double startAngle) {
    angle = startAngle;
    speed = angle == kBottom ? 0 : -kPumpFloor * direction;
}

bool Pendulum::step(Lean lean) {
    // Rising brakes harder than falling gains, so an unpumped swing dies down: at 60 degrees, -3
    // becomes -2.8, while 1 becomes 1.15.
    if (angle < kBottom - kRestZone) speed += speed < 0 ? kRiseBraking : kFallGain;
    if (angle > kBottom + kRestZone) speed -= speed > 0 ? kRiseBraking : kFallGain;
    if (angle != kBottom) followSpeed();
    // Direction opposes the sign of the speed, so this product is its magnitude.
    const bool isSlow = -speed * direction < kSettlingSpeed;
    if (std::abs(angle - kBottom) < kSettlingZone && isSlow && !lean.left && !lean.right) settle();
    angle += speed;

    if (angle >= maxAngle && direction == -1) {
        angle = maxAngle;
        speed = -speed;
        direction = 1;
    }
    if (angle > minAngle || direction != 1) return true;
    angle = minAngle;
    speed = 0;
    direction = -1;
    return false;
}

void Pendulum::settle() {
    if (std::abs(angle - kBottom) < kRestZone) {
        speed = 0;
        angle = kBottom;
    } else {
        // At 87 degrees it creeps at 0.4, at 93 at -0.4, towards the bottom.
        direction = angle < kBottom ? -1 : 1;
        speed = -kCreepSpeed * direction;
    }
}

void Pendulum::pump(Lean lean) {
    if (lean.right && (direction == 1 || speed == 0)) {
        // The first push from rest jumps to -2.4; a later one from -3.9 stops at -4.
        speed = std::clamp(speed - kPumpStep, -kTopSpeed, -kPumpFloor);
    } else if (lean.left && (direction == -1 || speed == 0)) {
        speed = std::clamp(speed + kPumpStep, kPumpFloor, kTopSpeed);
    }
    followSpeed();
}

void Pendulum::followSpeed() {
    if (speed != 0) direction = speed < 0 ? 1 : -1;
}

} // namespace dz
