#pragma once

#include "ostrel/BodyDefaults.h"
#include "ostrel/DrawnTile.h"

namespace dz::ostrel {

class MapView;

// Everything about a body that is to be made.
struct BodyPlan {
    BodyType type = BodyType::Static;
    std::vector<Fixture> fixtures;
    bool isAwake = true;
    bool isActive = true;
};

// Gives tiles and map objects rigid bodies, on the layers that have physics.
class Bodies {
public:
    explicit Bodies(MapView& view);

    // Reads the layer's physics properties anew.
    void deriveLayer(int layer);
    bool isOn(int layer) const { return layers_.contains(layer); }

    // One fixture: the layer's defaults, under the properties.
    BodyPlan planFor(int layer, const Properties& properties) const;
    // Absent for a tile that is to have no body.
    std::optional<BodyPlan> planForTile(const DrawnTile& tile);
    void attach(Node& node, BodyPlan plan);
    Body* bodyOf(const Node& node) const { return physics_ ? physics_->bodyOf(node) : nullptr; }

    // Both spare a body whose own properties say how it is to be.
    void setLayerActive(int layer, bool isActive);
    void setLayerAwake(int layer, bool isAwake);

private:
    using ShapeLibrary = std::map<std::string, std::vector<Fixture>>;

    // The shapes in the file that `physicsSource` names, read once. Null without that property.
    const ShapeLibrary* libraryOf(const Properties& properties);
    template <class Change>
    void changeBodies(int layer, const char* unlessProperty, Change change) const;

    MapView& view_;
    std::map<int, BodyDefaults> layers_;
    std::map<std::pair<std::string, double>, ShapeLibrary> libraries_;
    std::unique_ptr<Physics> physics_;
};

} // namespace dz::ostrel
