#pragma once

#include "platform/core/Geometry.h"

#include <optional>

namespace dz {

// Where and when a moving rectangle meets a still one.
struct Impact {
    // The part of the way covered, from 0 to 1. For an overlap it is minus the shared area, so the deepest is first.
    double time = 0;
    bool overlaps = false;
    bool isCornerToCorner = false;
    Vec2 normal;
    Vec2 touch;
};

// Rectangles that only share an edge do not overlap. Either may be a mere point or line.
bool overlap(const Rect& a, const Rect& b);

// Whether a step is too short to count as a move.
bool isStill(Vec2 step);

// Empty when `mover`, carried by `step`, never gets inside `other`.
std::optional<Impact> sweep(const Rect& mover, Vec2 step, const Rect& other);

} // namespace dz
