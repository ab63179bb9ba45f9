/*
 * Works out which rigid body a node gets, from properties laid over defaults, and makes it. The
 * constructor derives defaults for the layers that have physics; planFor and planForTile turn them
 * into a BodyPlan, and attach builds the body from that plan. A tile may instead take its fixtures
 * from a shape file, which libraryOf reads and keeps. The layer setters change both the stored
 * defaults and the bodies that already exist, so that later plans agree with them.
 */
#include "ostrel/physics/Bodies.h"

#include "ostrel/SpriteExtras.h"
#include "ostrel/map/JsonValues.h"
#include "ostrel/map/MapFile.h"
#include "ostrel/map/PropertyValues.h"
#include "ostrel/view/MapView.h"
#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"

#include <nlohmann/json.hpp>

namespace dz::ostrel {
namespace {

// Missing or unknown text, including other capitals, gives the fallback.
BodyType bodyTypeOf(const Properties& properties, BodyType fallback) {
    const std::optional<std::string> text = properties.text("bodyType");
    if (text == "static") return BodyType::Static;
    if (text == "dynamic") return BodyType::Dynamic;
    return text == "kinematic" ? BodyType::Kinematic : fallback;
}

// One of the three properties is enough to replace the whole filter. With maskBits alone, the
// category and group come from a plain CollisionFilter, not from the fallback.
CollisionFilter filterOf(const Properties& properties, CollisionFilter fallback) {
    if (!properties.has("categoryBits") && !properties.has("maskBits") && !properties.has("groupIndex"))
        return fallback;
    const CollisionFilter usual;
    return {static_cast<std::uint16_t>(properties.integer("categoryBits", usual.categoryBits)),
            static_cast<std::uint16_t>(properties.integer("maskBits", usual.maskBits)),
            static_cast<std::int16_t>(properties.integer("groupIndex", usual.groupIndex))};
}

// The fixture passed in holds the defaults, and each property found replaces its own field.
Fixture fixtureOf(const Properties& properties, Fixture fixture) {
    fixture.density = properties.number("density", fixture.density);
    fixture.friction = properties.number("friction", fixture.friction);
    fixture.bounce = properties.number("bounce", fixture.bounce);
    // A radius discards the inherited shape, so a circle does not carry the layer's outline along.
    // A shape in the same properties is read afterwards and stays.
    if (const std::optional<double> radius = properties.number("radius")) {
        fixture.radius = radius;
        fixture.shape.clear();
    }
    if (auto shape = pointList(properties, "shape")) fixture.shape = std::move(*shape);
    fixture.filter = filterOf(properties, fixture.filter);
    return fixture;
}

// An entry has the fields of a tile's physics properties, with the filter's three in an object `filter`.
Fixture readFixture(const nlohmann::json& entry, double scale) {
    // The nested shape goes back in as text and the filter's members are lifted to the top level,
    // because fixtureOf looks for both among plain properties.
    Properties values = plainValuesOf(entry);
    if (const nlohmann::json* shape = memberOf(entry, "shape")) values.set("shape", shape->dump());
    if (const nlohmann::json* filter = memberOf(entry, "filter")) overwrite(values, plainValuesOf(*filter));
    // Starts from a plain Fixture, so the layer's density, friction and bounce do not reach shapes
    // from a file.
    Fixture fixture = fixtureOf(values, {});
    // Lengths are scaled here, once, before the fixture is stored; density, friction and bounce
    // stay as written.
    if (fixture.radius) *fixture.radius *= scale;
    for (Vec2& point : fixture.shape)
        point = point * scale;
    return fixture;
}

// A property that is present decides even when it is not true: it then gives false, not the
// fallback.
bool flagOf(const Properties& properties, const char* name, bool fallback) {
    return properties.find(name) ? properties.isTrueText(name) : fallback;
}

} // namespace

Bodies::Bodies(MapView& view) : view_(view) {
    for (int layer = 1; layer <= view.layerCount(); ++layer)
        deriveLayer(layer);
}

void Bodies::deriveLayer(int layer) {
    const EngineState& engine = view_.engine;
    const Properties& properties = view_.map.layer(layer).properties;
    if (engine.physicsMode == PhysicsMode::None) return;
    if (engine.physicsMode == PhysicsMode::ByLayer && !properties.isTrueText("physics")) return;
    // The whole entry is replaced, so flags stored earlier by setLayerActive or setLayerAwake do
    // not outlive a new derivation.
    layers_[layer] = {fixtureOf(properties, engine.physicsData.fixture),
                      bodyTypeOf(properties, engine.physicsData.bodyType)};
}

// A layer without physics falls back on the engine's defaults, so a body can be planned there too.
BodyPlan Bodies::planFor(int layer, const Properties& properties) const {
    const BodyDefaults& defaults = isOn(layer) ? layers_.at(layer) : view_.engine.physicsData;
    return {bodyTypeOf(properties, defaults.bodyType),
            {fixtureOf(properties, defaults.fixture)},
            flagOf(properties, "isAwake", defaults.isAwake),
            flagOf(properties, "isBodyActive", defaults.isActive)};
}

// The tile needs a layer with physics, and then either the layer's forceDefaultPhysics or its own
// physics or shapeID property. A tile without properties can therefore get a body by force alone.
std::optional<BodyPlan> Bodies::planForTile(const DrawnTile& tile) {
    if (!isOn(tile.layer)) return {};
    const Properties& ofLayer = view_.map.layer(tile.layer).properties;
    const Properties none;
    const Properties& properties = tile.properties ? *tile.properties : none;
    const bool isForced = ofLayer.isTrueText("forceDefaultPhysics") || ofLayer.isTrueBoolean("forceDefaultPhysics");
    if (!isForced && !properties.isTrueText("physics") && !properties.has("shapeID")) return {};

    BodyPlan plan = planFor(tile.layer, properties);
    const ShapeLibrary* library = nullptr;
    // With a shapeID the tileset's file comes first; the tile's own physicsSource serves when the
    // tileset names none.
    if (properties.has("shapeID")) library = libraryOf(view_.map.tileset(tile.tile.tileset).properties);
    if (!library) library = libraryOf(properties);
    if (library) {
        // Once a library is found, the layer's body type no longer counts: a tile without bodyType
        // becomes dynamic even on a static layer. An unknown shapeID keeps the single fixture from
        // planFor.
        plan.type = bodyTypeOf(properties, BodyType::Dynamic);
        const auto shape = library->find(properties.text("shapeID", ""));
        if (shape != library->end()) plan.fixtures = shape->second;
    }
    return plan;
}

void Bodies::attach(Node& node, BodyPlan plan) {
    if (node.isDestroyed()) return;
    // The physics world is made with the first body; until then bodyOf answers null for every
    // node.
    if (!physics_) physics_ = std::make_unique<Physics>(view_.engine.runtime);
    Body& body = physics_->addBody(node, plan.type, std::move(plan.fixtures));
    body.setAwake(plan.isAwake);
    body.setActive(plan.isActive);
    if (MapSprite* sprite = MapSprite::of(node)) sprite->extras().hasBody = true;
}

// Bodies are reached in two passes, first through the images of drawn tiles, then through the
// layer's group with a stack in place of recursion. The walk does not go into a sprite's children.
// A tile without properties has nothing to exempt it and is changed.
template <class Change>
void Bodies::changeBodies(int number, const char* unlessProperty, Change change) const {
    const auto apply = [&](const Node& node, const Properties* properties) {
        Body* body = bodyOf(node);
        if (body && !(properties && properties->find(unlessProperty))) change(*body);
    };
    LayerView& layer = view_.layer(number);
    for (const DrawnTile* tile : layer.drawn.all()) {
        if (tile->image) apply(*tile->image, tile->properties.get());
    }
    for (std::vector<Node*> pending{&layer.group}; !pending.empty();) {
        Node& node = *pending.back();
        pending.pop_back();
        if (const MapSprite* sprite = MapSprite::of(node)) {
            apply(node, &sprite->properties);
        } else if (const Group* group = node.asGroup()) {
            for (std::size_t i = 0; i < group->childCount(); ++i)
                pending.push_back(&group->child(i));
        }
    }
}

void Bodies::setLayerActive(int layer, bool isActive) {
    if (!isOn(layer)) return;
    // The stored default reaches bodies planned later, and the call below reaches those already
    // made.
    layers_[layer].isActive = isActive;
    changeBodies(layer, "isBodyActive", [&](Body& body) { body.setActive(isActive); });
}

void Bodies::setLayerAwake(int layer, bool isAwake) {
    if (!isOn(layer)) return;
    layers_[layer].isAwake = isAwake;
    changeBodies(layer, "isAwake", [&](Body& body) { body.setAwake(isAwake); });
}

// The file is data, never code: a JSON object of shape names, each with a list of fixtures.
const Bodies::ShapeLibrary* Bodies::libraryOf(const Properties& properties) {
    std::string path = properties.text("physicsSource", "");
    if (path.empty()) return nullptr;
    if (!path.ends_with(".json")) path += ".json";
    const double scale = properties.number("physicsSourceScale", 1);
    // The suffix is added before the lookup, so "rocks" and "rocks.json" share an entry. The scale
    // is part of the key because the points are stored already scaled. Later insertions into the
    // map leave the returned pointer valid.
    const auto [entry, isNew] = libraries_.try_emplace({path, scale});
    if (!isNew) return &entry->second;

    try {
        const nlohmann::json root =
            parseJsonObject(view_.engine.runtime.files().read(Folder::Resource, path, kLargestMapBytes));
        for (const auto& [name, fixtures] : root.items()) {
            if (!fixtures.is_array()) throw Failure(fmt::format("{} must be a list of fixtures", name));
            for (const nlohmann::json& fixture : fixtures)
                entry->second[name].push_back(readFixture(fixture, scale));
        }
    } catch (const Failure& failure) {
        // The entry stays after a failure, with the shapes read up to then, so the file is neither
        // read nor reported again for that scale.
        view_.log().report("{}: {}", path, failure.what());
    }
    return &entry->second;
}

} // namespace dz::ostrel
