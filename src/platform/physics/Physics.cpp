/*
 * Keeps a Box2D world in step with the nodes that have bodies. Once a frame it drops the bodies of
 * dead nodes, moves bodies whose nodes were placed by hand, steps the world, and writes the new
 * poses back to the nodes. Each entry remembers the pose last exchanged, which is how a placement
 * by hand is told from the world's own movement. Entries live in a list, with a map from node
 * address to entry for lookup, and both must change together.
 */
#include "platform/physics/Physics.h"

#include "platform/Runtime.h"
#include "platform/display/Node.h"
#include "platform/physics/Fixtures.h"

#include <box2d/box2d.h>

#include <cmath>
#include <list>
#include <numbers>
#include <unordered_map>

namespace dz {
namespace {

constexpr float kGravity = 9.8F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

b2BodyType toBox2d(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

} // namespace

struct Physics::State {
    struct Entry {
        // The handle is empty once the node is gone, so the address is kept apart to find the
        // map's entry. It is only compared, not followed.
        const Node* key;
        Handle<Node> node;
        Body body;
        // As the last step left the node; any difference is somebody's placing it by hand.
        Vec2 position;
        double rotation = 0;

        // The angle is cut to one turn before it becomes a float, so 725 degrees goes in as 5. The
        // remembered rotation stays 725, to match the node at the next comparison.
        void takePoseFromNode() {
            position = node->position();
            rotation = node->rotation;
            body.body_->SetTransform(toMetres(position),
                                     static_cast<float>(std::fmod(rotation, 360) * kRadiansPerDegree));
        }

        // The same values go to the node and into the entry, so the next step does not mistake
        // them for a placement by hand.
        void givePoseToNode() {
            node->setPosition(position = fromMetres(body.body_->GetPosition()));
            node->rotation = rotation = body.body_->GetAngle() / kRadiansPerDegree;
        }
    };
    using Entries = std::list<Entry>;

    // The body and the map's entry go first, since both are found through the list entry that is
    // erased last.
    Entries::iterator erase(Entries::iterator entry) {
        world.DestroyBody(entry->body.body_);
        byNode.erase(entry->key);
        return entries.erase(entry);
    }

    void step() {
        // Dead nodes must go before the loops below, which use the handles without testing them.
        for (auto entry = entries.begin(); entry != entries.end();)
            entry = entry->node ? std::next(entry) : erase(entry);
        for (Entry& entry : entries) {
            if (entry.node->position() == entry.position && entry.node->rotation == entry.rotation) continue;
            entry.takePoseFromNode();
            // A sleeping body would otherwise stay where it was put, even in mid-air.
            entry.body.setAwake(true);
        }
        world.Step(1.0F / kFramesPerSecond, kVelocityIterations, kPositionIterations);
        for (Entry& entry : entries) {
            // Other bodies were not moved by the step, so their nodes are left alone.
            if (entry.body.type() != BodyType::Static && entry.body.isActive() && entry.body.isAwake())
                entry.givePoseToNode();
        }
    }

    b2World world{{0, kGravity}};
    // A list keeps its elements in place, which the references from addBody and the iterators in
    // the map depend on.
    Entries entries;
    std::unordered_map<const Node*, Entries::iterator> byNode;
    // Declared last and so destroyed first, before the world and entries that the frame listener
    // uses.
    Scope scope;
};

bool Body::isAwake() const {
    return body_->IsAwake();
}

void Body::setAwake(bool isAwake) {
    body_->SetAwake(isAwake);
}

bool Body::isActive() const {
    return body_->IsEnabled();
}

void Body::setActive(bool isActive) {
    body_->SetEnabled(isActive);
}

Physics::Physics(Runtime& runtime) : state_(std::make_unique<State>()) {
    runtime.enterFrame.connect(state_->scope, [this] { state_->step(); });
}

Physics::~Physics() = default;

Body& Physics::addBody(Node& node, BodyType type, std::vector<Fixture> fixtures) {
    // This ends the old Body, and references to it with it.
    if (const auto old = state_->byNode.find(&node); old != state_->byNode.end()) state_->erase(old->second);

    b2BodyDef definition;
    definition.type = toBox2d(type);
    State::Entry& entry = state_->entries.emplace_back(State::Entry{&node, node});
    state_->byNode[&node] = std::prev(state_->entries.end());
    entry.body.type_ = type;
    entry.body.fixtures_ = std::move(fixtures);
    entry.body.body_ = state_->world.CreateBody(&definition);
    // Needs the Box2D body made just above, which starts at the origin until the node's pose is
    // copied in.
    entry.takePoseFromNode();
    for (const Fixture& fixture : entry.body.fixtures_)
        attach(*entry.body.body_, fixture, node);
    return entry.body;
}

Body* Physics::bodyOf(const Node& node) const {
    const auto found = state_->byNode.find(&node);
    // A node that died since the last step still has an entry, and a new node may have taken its
    // address. The empty handle keeps the old body from being returned for it.
    return found != state_->byNode.end() && found->second->node ? &found->second->body : nullptr;
}

} // namespace dz
