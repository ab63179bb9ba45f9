/*
 * Converts between content units and metres and builds Box2D fixtures from the descriptions in
 * Fixture. A polygon is checked for reach, freed of near twins, wrapped in its convex hull and cut
 * into a fan of blades, each of which loses its flat corners before it is attached. A circle needs
 * only a check of its radius. Pieces that fail a check are dropped silently, so a body may end up
 * with fewer fixtures than it was given, or none. The order of the steps matters, since the hull
 * expects at least one point and the fan expects a convex outline.
 */
#include "platform/physics/Fixtures.h"

#include "platform/display/Node.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace dz {
namespace {

// 60 content units make 2 metres. Both directions of the conversion use this number.
constexpr double kUnitsPerMetre = 30;
// In content units. Box2D welds corners that are closer than about half of this.
constexpr double kShortestEdge = 0.15;
constexpr double kSmallestArea = 0.01;
// Box2D works in single precision and aborts when that runs out. These keep it well inside.
constexpr double kFlattestCorner = 0.05;
constexpr double kLongestReach = 30000;
constexpr double kFarthestPosition = 1e6;
constexpr double kLightestDensity = 1e-4;
constexpr double kLargestCoefficient = 1e4;
constexpr double kLongestLever = 100; // in a piece's own lengths

double distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float coefficient(double value) {
    return static_cast<float>(std::clamp(value, 0.0, kLargestCoefficient));
}

// Clamping would let a NaN through, so that becomes 0 first. Anything beyond a million units is
// held at that limit.
float lengthInMetres(double length) {
    if (std::isnan(length)) return 0;
    return static_cast<float>(std::clamp(length, -kFarthestPosition, kFarthestPosition) / kUnitsPerMetre);
}

// Each point is compared with those kept so far, not with its neighbour: of x = 0, 0.1 and 0.2 the
// second goes, being 0.1 from the first, and the third stays, being 0.2 from it.
std::vector<Vec2> withoutNearTwins(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    for (const Vec2 point : points) {
        const auto isNear = [&](Vec2 other) { return distance(point, other) < kShortestEdge; };
        if (std::none_of(kept.begin(), kept.end(), isNear)) kept.push_back(point);
    }
    return kept;
}

// One side from left to right, then the other on the way back.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    // Both passes rely on this order, with ties in x settled by y. At least one point is needed,
    // or the pop after each pass would have nothing to take; a single point gives an empty hull.
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    std::vector<Vec2> hull;
    for (int side = 0; side < 2; ++side) {
        const std::size_t first = hull.size();
        for (const Vec2 point : points) {
            // Drops the last corner while the turn through it is 0.02 or less, which removes dents
            // and nearly straight corners. Counting from `first` keeps the second pass from eating
            // into the first side.
            while (hull.size() >= first + 2 && turnOf(hull[hull.size() - 2], hull.back(), point) <= 2 * kSmallestArea)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of this side is also the first of the other, and would otherwise appear
        // twice.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

std::vector<Vec2> cornersOf(const Node& node) {
    // The rectangle is placed about the node's position: a width of 100 with an anchor of 0.5 runs
    // from -50 to 50.
    const Rect r{-node.anchorX * node.width(), -node.anchorY * node.height(), node.width(), node.height()};
    return {r.topLeft(), {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
}

void attachShape(b2Body& body, const Fixture& fixture, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    // A density below the lightest, negative ones included, becomes exactly 0 rather than a tiny
    // mass.
    definition.density = fixture.density < kLightestDensity ? 0 : coefficient(fixture.density);
    definition.friction = coefficient(fixture.friction);
    definition.restitution = coefficient(fixture.bounce);
    definition.filter.categoryBits = fixture.filter.categoryBits;
    definition.filter.maskBits = fixture.filter.maskBits;
    definition.filter.groupIndex = fixture.filter.groupIndex;
    // Box2D copies the shape, so the caller's may be a local variable.
    body.CreateFixture(&definition);
}

// Removing a corner changes the angles at its neighbours, so the check starts again from the
// first. It stops once fewer than three are left, which attachBlade then refuses.
void removeFlatCorners(std::vector<Vec2>& corners) {
    for (std::size_t i = 0; corners.size() >= 3 && i < corners.size();) {
        const Vec2 before = corners[(i + corners.size() - 1) % corners.size()];
        const Vec2 after = corners[(i + 1) % corners.size()];
        // The limit grows with the gap between the neighbours: when they lie 10 apart, the turn
        // must exceed 0.05 * 10 = 0.5.
        if (turnOf(before, corners[i], after) > kFlattestCorner * distance(before, after))
            ++i;
        else
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
    }
}

// The fixture is taken by value because the density may be set to 0 for this blade alone. A blade
// 1 unit long whose first corner lies 150 from the origin is past the limit of 100 lengths.
void attachBlade(b2Body& body, Fixture fixture, std::vector<Vec2> corners) {
    removeFlatCorners(corners);
    if (corners.size() < 3) return;
    std::vector<b2Vec2> inMetres;
    double length = 0;
    for (const Vec2 corner : corners) {
        inMetres.push_back(toMetres(corner));
        length = std::max(length, distance(corner, corners[0]));
    }
    // The inertia of a speck far from the body's origin would be lost in rounding.
    if (distance(corners[0], {}) > kLongestLever * length) fixture.density = 0;
    b2PolygonShape polygon;
    polygon.Set(inMetres.data(), static_cast<int>(inMetres.size()));
    attachShape(body, fixture, polygon);
}

void attachPolygon(b2Body& body, const Fixture& fixture, const std::vector<Vec2>& points) {
    // One point too far away drops the whole polygon, and so does a NaN, for which the comparison
    // is false.
    const auto isInReach = [](Vec2 point) { return distance(point, {}) <= kLongestReach; };
    if (!std::all_of(points.begin(), points.end(), isInReach)) return;
    const std::vector<Vec2> hull = convexHull(withoutNearTwins(points));
    constexpr std::size_t kBladeEdges = b2_maxPolygonVertices - 2;
    // Every blade starts at hull[0] and shares an edge with the next. With Box2D's usual limit of
    // 8 corners, a hull of 12 gives the blades 0, 1 to 7 and 0, 7 to 11. Fewer than three corners
    // give no blade.
    for (std::size_t first = 1; first + 1 < hull.size(); first += kBladeEdges) {
        std::vector<Vec2> corners{hull[0]};
        for (std::size_t i = first; i < hull.size() && i <= first + kBladeEdges; ++i)
            corners.push_back(hull[i]);
        attachBlade(body, fixture, std::move(corners));
    }
}

} // namespace

b2Vec2 toMetres(Vec2 point) {
    return {lengthInMetres(point.x), lengthInMetres(point.y)};
}

Vec2 fromMetres(b2Vec2 point) {
    return {point.x * kUnitsPerMetre, point.y * kUnitsPerMetre};
}

void attach(b2Body& body, const Fixture& fixture, const Node& node) {
    // Points outrank a radius, and the node's rectangle is used only when both are absent.
    if (!fixture.shape.empty() || !fixture.radius) {
        attachPolygon(body, fixture, fixture.shape.empty() ? cornersOf(node) : fixture.shape);
    } else if (*fixture.radius >= kShortestEdge && *fixture.radius <= kLongestReach) {
        b2CircleShape circle;
        circle.m_radius = lengthInMetres(*fixture.radius);
        attachShape(body, fixture, circle);
    }
}

} // namespace dz
