#pragma once

#include "game/sprite/enemies/types/Enemy.h"
#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

// A shot thrown in an arc to the side that the thrower faces. `speed` is given as for a throw to the right.
inline ProjectileParams lobFrom(const Enemy& thrower, Size size, Vec2 speed) {
    constexpr Vec2 kRelease{-3, -15};
    constexpr double kRightwardPictureShift = 9; // the box stays where it is
    return {.centre = thrower.levelPos() + kRelease,
            .size = size,
            .layer = thrower.layer(),
            .velocity = {speed.x * thrower.faceX, speed.y},
            .offset = {thrower.faceX == 1 ? kRightwardPictureShift : 0, 0},
            .hasGravity = true,
            .directionX = thrower.directionX};
}

} // namespace dz
