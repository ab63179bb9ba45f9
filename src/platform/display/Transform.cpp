/*
 * Builds, inverts and measures affine maps, and joins rectangles.
 */
#include "platform/display/Transform.h"

#include "platform/core/Angle.h"

#include <algorithm>
#include <cmath>

namespace dz {

Transform Transform::placing(Vec2 position, double degrees, double xScale, double yScale) {
    if (degrees == 0) return {{xScale, 0}, {0, yScale}, position};
    const Vec2 turn = unitVector(degrees);
    // The second axis is the first turned a quarter further: (0, 1) is followed by (-1, 0).
    return {turn * xScale, Vec2{-turn.y, turn.x} * yScale, position};
}

Rect Transform::boundsOf(Rect rect) const {
    const Vec2 corner = apply(rect.topLeft());
    const Vec2 across = xAxis * rect.width;
    const Vec2 down = yAxis * rect.height;
    // An edge that points backwards moves the corner: an x axis of (-2, 0) lays a width of 10 from
    // -20 to 0.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::inverse() const {
    const double area = determinant();
    if (area == 0) return {{}, {}, {}};
    Transform undone{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    // Needs the inverted axes first. Scale 2 with origin (10, 0) gives scale 0.5 with origin (-5,
    // 0).
    undone.origin = Vec2{} - undone.applyToStep(origin);
    return undone;
}

Rect unite(Rect a, Rect b) {
    // Empty rectangles count as points, so dots at (0, 0) and (4, 3) span 4 by 3.
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

} // namespace dz
