/*
 * Cuts outlines into small polygons and measures them. A polygon goes through a Ring, a shrinking
 * copy of its corners: isEar decides whether the current corner can go, clip emits its triangle
 * and steps back, and more than a full round without an ear ends the attempt. An ellipse takes
 * another path, in which the points of upperArc are mirrored downwards and cut into slices.
 * Nothing is kept between calls.
 */
#include "ostrel/objects/Outlines.h"

#include <algorithm>
#include <cmath>

namespace dz::ostrel {
namespace {

// A corner whose turn is no larger than this leaves the ring without adding a triangle.
constexpr double kCollinear = 1e-32;
constexpr int kArcStepsPerSlice = 3;
// Keeps the two halves of a slice apart at the ellipse's ends.
constexpr double kLowerArcDrop = 0.1;

// Edges count as inside.
bool isInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    // The product is zero or more when the point is on the apex's side of the line or on the line
    // itself, whichever way round the triangle runs.
    const auto isOnSideOf = [&](Vec2 apex, Vec2 from, Vec2 to) {
        return turnOf(from, to, point) * turnOf(from, to, apex) >= 0;
    };
    return isOnSideOf(a, b, c) && isOnSideOf(b, a, c) && isOnSideOf(c, a, b);
}

// The corners of a polygon that are still to be clipped.
class Ring {
public:
    explicit Ring(Polygon points) : points_(std::move(points)) {}

    std::size_t size() const { return points_.size(); }
    std::size_t before(std::size_t i) const { return (i + size() - 1) % size(); }
    std::size_t after(std::size_t i) const { return (i + 1) % size(); }

    bool isEar(std::size_t i) const {
        if (isReflex(i)) return false;
        // The walk starts past the candidate's next corner and stops at the one before it, so the
        // triangle's own corners are not tested against it.
        for (std::size_t other = after(after(i)); other != before(i); other = after(other)) {
            if (isReflex(other) && isInTriangle(points_[other], points_[before(i)], points_[i], points_[after(i)])) {
                return false;
            }
        }
        return true;
    }

    // Answers the place of the corner before it.
    std::size_t clip(std::size_t i, std::vector<Polygon>& triangles) {
        if (std::abs(turnAt(i)) > kCollinear) triangles.push_back({points_[before(i)], points_[i], points_[after(i)]});
        points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(i));
        // The remainder covers both ends: after corner 0 of 4 is clipped the answer is 2, the last
        // of the three left.
        return before(i);
    }

private:
    double turnAt(std::size_t i) const { return turnOf(points_[before(i)], points_[i], points_[after(i)]); }
    // The negation makes a turn that is not a number count as reflex, so such a corner is no ear.
    bool isReflex(std::size_t i) const { return !(turnAt(i) >= 0); }

    Polygon points_;
};

} // namespace

// A square p0 p1 p2 p3 gives p0 p1 p2 first, then p3 p0 p2 from the three corners left. Fewer than
// three points give an empty list, not an absent one.
std::optional<std::vector<Polygon>> triangulate(const Polygon& points) {
    std::vector<Polygon> triangles;
    if (points.size() < 3) return triangles;
    Ring ring(points);
    std::size_t current = 1;
    std::size_t skipped = 0;
    while (ring.size() > 3) {
        if (ring.isEar(current)) {
            current = ring.clip(current, triangles);
            skipped = 0;
        } else {
            current = ring.after(current);
            if (++skipped > ring.size()) return {};
        }
    }
    ring.clip(current, triangles);
    return triangles;
}

// The slice count must be positive, as it divides. Two slices over a width of 60 give seven
// points, 10 apart.
Polygon upperArc(Size size, int sliceCount) {
    const int steps = sliceCount * kArcStepsPerSlice;
    Polygon arc;
    for (int step = 0; step <= steps; ++step) {
        const double across = 2.0 * step / steps - 1;
        arc.push_back({size.width * step / steps, size.height / 2 * (1 - std::sqrt(1 - across * across))});
    }
    return arc;
}

std::vector<Polygon> ellipseSlices(Size size, int sliceCount) {
    const Polygon arc = upperArc(size, sliceCount);
    std::vector<Polygon> slices;
    for (auto first = arc.begin(); first + 1 != arc.end(); first += kArcStepsPerSlice) {
        // Neighbouring slices share an arc point. Four points above and four mirrored below, taken
        // backwards, make eight corners in one direction.
        Polygon& slice = slices.emplace_back(first, first + kArcStepsPerSlice + 1);
        for (int step = kArcStepsPerSlice; step >= 0; --step)
            slice.push_back({first[step].x, size.height - first[step].y + kLowerArcDrop});
    }
    return slices;
}

std::vector<Polygon> segmentQuads(const Polygon& points, double width) {
    std::vector<Polygon> quads;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        // Equal points have no direction, and their length of zero would be divided by below.
        if (from == to) continue;
        // From (0, 0) to (10, 0) with a width of 4 the side is (0, 2), so the strip runs from -2
        // to 2.
        const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (width / 2 / std::hypot(to.x - from.x, to.y - from.y));
        quads.push_back({from - side, to - side, to + side, from + side});
    }
    return quads;
}

Polygon cornersOf(Rect rect) {
    const auto corners = rect.corners();
    return {corners.begin(), corners.end()};
}

Size boundingSize(const Polygon& points) {
    if (points.empty()) return {};
    const auto spanOf = [&](double Vec2::*axis) {
        const auto [least, most] =
            std::minmax_element(points.begin(), points.end(), [&](Vec2 a, Vec2 b) { return a.*axis < b.*axis; });
        return *most.*axis - *least.*axis;
    };
    return {spanOf(&Vec2::x), spanOf(&Vec2::y)};
}

} // namespace dz::ostrel
