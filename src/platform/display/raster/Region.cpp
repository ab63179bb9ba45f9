/*
 * Decides which pixels belong to a convex figure. Both the bounds and the sloped sides go through
 * `firstPixelFrom`, so where two figures share an edge, one ends at the very pixel where the other
 * begins. Narrowing a region shrinks its bounds and adds slopes to those it has, and `slopedRow`
 * applies them row by row.
 */
#include "platform/display/raster/Region.h"

#include <algorithm>
#include <array>

namespace dz::raster {
namespace {

constexpr int kFarAway = 1 << 24;
// Edges often run exactly through pixel centres. Rounding noise must not decide which side wins.
constexpr double kEdgeBias = 1e-6;

// The first pixel whose centre is not before the edge.
int firstPixelFrom(double edge) {
    const double limit = edge - 0.5 - kEdgeBias;
    // Written as a negation so that NaN lands here too. Both limits keep the cast below within the
    // range of an int.
    if (!(limit > -kFarAway)) return -kFarAway;
    if (limit > kFarAway) return kFarAway;
    const int whole = static_cast<int>(limit);
    return whole < limit ? whole + 1 : whole;
}

} // namespace

PixelRect PixelRect::covering(Rect rect) {
    return {firstPixelFrom(rect.x), firstPixelFrom(rect.y), firstPixelFrom(rect.right()),
            firstPixelFrom(rect.bottom())};
}

PixelRect PixelRect::overlap(PixelRect other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Region Region::within(std::span<const Vec2> convexPolygon) const {
    Vec2 from = convexPolygon.back();
    Rect box{from.x, from.y, 0, 0};
    double twiceArea = 0;
    for (const Vec2 to : convexPolygon) {
        box = unite(box, {to.x, to.y, 0, 0});
        twiceArea += from.x * to.y - to.x * from.y;
        from = to;
    }

    Region part = *this;
    part.bounds_ = twiceArea == 0 ? PixelRect{} : bounds_.overlap(PixelRect::covering(box));
    if (part.isEmpty()) return part;
    // The first loop left `from` at the last corner again, so this one also starts with the
    // closing edge.
    for (const Vec2 to : convexPolygon) {
        // Level and upright edges of a convex figure lie on its box, which the bounds already
        // account for.
        if (from.x != to.x && from.y != to.y) {
            const bool goesUp = to.y < from.y;
            // Measured from the upper end whichever way the edge runs, so that neighbours compute
            // the same crossing. With y pointing down, a positive area means that left sides go
            // up.
            part.slopes_.push_back({goesUp ? to : from, (to.x - from.x) / (to.y - from.y), goesUp == (twiceArea > 0)});
        }
        from = to;
    }
    return part;
}

Region Region::within(const Transform& parallelogram) const {
    if (parallelogram.isRectilinear()) {
        Region part = *this;
        part.bounds_ = bounds_.overlap(PixelRect::covering(parallelogram.boundsOf({0, 0, 1, 1})));
        return part;
    }
    return within(std::array{parallelogram.apply({0, 0}), parallelogram.apply({1, 0}), parallelogram.apply({1, 1}),
                             parallelogram.apply({0, 1})});
}

Span Region::slopedRow(int y) const {
    Span span{bounds_.left, bounds_.right};
    for (const Slope& slope : slopes_) {
        // With the top at (10, 0) and 0.5 across per row, row 3 crosses at 11.75, so a left side
        // begins at pixel 12 and a right side ends before it.
        const int crossing = firstPixelFrom(slope.top.x + (y + 0.5 - slope.top.y) * slope.xPerY);
        if (slope.isLeftSide)
            span.begin = std::max(span.begin, crossing);
        else
            span.end = std::min(span.end, crossing);
    }
    return span;
}

} // namespace dz::raster
