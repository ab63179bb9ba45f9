#pragma once

#include "platform/core/Geometry.h"

#include <cmath>
#include <numbers>

namespace dz {

// For an angle in degrees, clockwise from the right: 90 points down. Exact at the quarter turns.
inline Vec2 unitVector(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const Vec2 unit{std::cos(radians), std::sin(radians)};
    return std::fmod(degrees, 90) == 0 ? Vec2{std::round(unit.x), std::round(unit.y)} : unit;
}

} // namespace dz
