#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2Body;

namespace dz {

class Node;
class Runtime;

enum class BodyType { Static, Dynamic, Kinematic };

// Two fixtures of the same non-zero group always meet (positive) or never do (negative). Otherwise each one's category
// must be in the other's mask.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;
};

// One solid piece of a body, in content units about the node's position: the convex hull of `shape` if it has points,
// else a circle of `radius`, else the node's own rectangle.
struct Fixture {
    double density = 1;
    double friction = 0.1;
    double bounce = 0;
    std::optional<double> radius;
    std::vector<Vec2> shape;
    CollisionFilter filter;
};

// The rigid body of one node. It lasts as long as the node, or the Physics that made it.
class Body {
public:
    BodyType type() const { return type_; }
    // As they were given.
    const std::vector<Fixture>& fixtures() const { return fixtures_; }

    bool isAwake() const;
    void setAwake(bool isAwake);
    // An inactive body neither moves nor is met.
    bool isActive() const;
    void setActive(bool isActive);

private:
    friend class Physics;

    BodyType type_ = BodyType::Static;
    std::vector<Fixture> fixtures_;
    b2Body* body_ = nullptr;
};

// A world of rigid bodies under gravity, stepped once a frame for as long as it exists. A body moves and turns its node
// in the coordinates of the node's parent; placing the node by hand takes the body along.
class Physics {
public:
    explicit Physics(Runtime& runtime);
    ~Physics();

    // Replaces any body that the node had. Pieces without area are left out.
    Body& addBody(Node& node, BodyType type, std::vector<Fixture> fixtures);
    // Null when the node has none.
    Body* bodyOf(const Node& node) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace dz
