#pragma once

#include "ostrel/MapRecord.h"
#include "ostrel/MapSprite.h"
#include "ostrel/objects/Outlines.h"

namespace dz::ostrel {

class TileSheets;

// A map object made visible, and how to register it and give it a body.
struct Figure {
    Node* node = nullptr;
    SpriteSetup setup;
    // The automatic body, about the node's position: a circle, or convex pieces, or an outline still to be cut up.
    std::optional<double> radius;
    std::vector<Polygon> pieces;
    std::optional<Polygon> outline;
};

// Makes the object's node in `home`. Without a node for a tile object whose tile does not exist. `isoScaleMod` is the
// setting of that name.
Figure makeFigure(const MapRecord& map, const TileSheets& sheets, const ObjectRecord& object, Group& home,
                  double isoScaleMod);

} // namespace dz::ostrel
