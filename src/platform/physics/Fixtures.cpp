#include "platform/physics/Fixtures.h"

#include "platform/display/Node.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace dz {
namespace {

constexpr double kUnitsPerMetre = 30;
// In content units. Box2D welds corners that are closer than about half of this.
constexpr double kShortestEdge = 0.15;
constexpr double kSmallestArea = 0.01;

double turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> withoutNearTwins(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    for (const Vec2 point : points) {
        const auto isNear = [&](Vec2 other) {
            return std::hypot(point.x - other.x, point.y - other.y) < kShortestEdge;
        };
        if (std::none_of(kept.begin(), kept.end(), isNear)) kept.push_back(point);
    }
    return kept;
}

// One side from left to right, then the other on the way back.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    std::vector<Vec2> hull;
    for (int side = 0; side < 2; ++side) {
        const std::size_t first = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= first + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 2 * kSmallestArea)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

std::vector<Vec2> cornersOf(const Node& node) {
    const Rect r{-node.anchorX * node.width(), -node.anchorY * node.height(), node.width(), node.height()};
    return {r.topLeft(), {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
}

void attachShape(b2Body& body, const Fixture& fixture, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = static_cast<float>(std::max(fixture.density, 0.0));
    definition.friction = static_cast<float>(std::max(fixture.friction, 0.0));
    definition.restitution = static_cast<float>(fixture.bounce);
    definition.filter.categoryBits = fixture.filter.categoryBits;
    definition.filter.maskBits = fixture.filter.maskBits;
    definition.filter.groupIndex = fixture.filter.groupIndex;
    body.CreateFixture(&definition);
}

void attachPolygon(b2Body& body, const Fixture& fixture, const std::vector<Vec2>& points) {
    const std::vector<Vec2> hull = convexHull(withoutNearTwins(points));
    constexpr std::size_t kBladeEdges = b2_maxPolygonVertices - 2;
    for (std::size_t first = 1; first + 1 < hull.size(); first += kBladeEdges) {
        std::vector<b2Vec2> corners{toMetres(hull[0])};
        for (std::size_t i = first; i < hull.size() && i <= first + kBladeEdges; ++i)
            corners.push_back(toMetres(hull[i]));
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        attachShape(body, fixture, polygon);
    }
}

} // namespace

b2Vec2 toMetres(Vec2 point) {
    return {static_cast<float>(point.x / kUnitsPerMetre), static_cast<float>(point.y / kUnitsPerMetre)};
}

Vec2 fromMetres(b2Vec2 point) {
    return {point.x * kUnitsPerMetre, point.y * kUnitsPerMetre};
}

void attach(b2Body& body, const Fixture& fixture, const Node& node) {
    if (!fixture.shape.empty() || !fixture.radius) {
        attachPolygon(body, fixture, fixture.shape.empty() ? cornersOf(node) : fixture.shape);
    } else if (*fixture.radius >= kShortestEdge) {
        b2CircleShape circle;
        circle.m_radius = static_cast<float>(*fixture.radius / kUnitsPerMetre);
        attachShape(body, fixture, circle);
    }
}

} // namespace dz
