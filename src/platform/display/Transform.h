#pragma once

#include "platform/core/Geometry.h"

namespace dz {

// An affine map of the plane, given by where it sends the two unit steps and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns clockwise, then moves. Quarter turns are exact.
    static Transform placing(Vec2 position, double degrees, double xScale, double yScale);
    // Lays the unit square on the rectangle.
    static Transform onto(Rect rect) { return {{rect.width, 0}, {0, rect.height}, rect.topLeft()}; }

    Vec2 applyToStep(Vec2 step) const { return xAxis * step.x + yAxis * step.y; }
    Vec2 apply(Vec2 point) const { return applyToStep(point) + origin; }
    Rect boundsOf(Rect rect) const;

    double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // Whether upright rectangles stay upright.
    bool isRectilinear() const { return (xAxis.y == 0 && yAxis.x == 0) || (xAxis.x == 0 && yAxis.y == 0); }
    // A map that flattens the plane has none; it answers one that sends everything to the origin.
    Transform inverse() const;

    // `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToStep(inner.xAxis), outer.applyToStep(inner.yAxis), outer.apply(inner.origin)};
    }
};

// The smallest rectangle around both.
Rect unite(Rect a, Rect b);

} // namespace dz
