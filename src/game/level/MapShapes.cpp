/*
 * Refuses a map that the editor shows otherwise than the level would draw it, with a Failure for
 * the first trouble met. refuseUnplayedShapes goes from the orientation through the layers to the
 * objects, and leaves each object to shapeOf, whose answer is the end of the sentence that the
 * message begins.
 */
#include "game/level/MapShapes.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

namespace dz {
namespace {

using ostrel::ObjectRecord;

// A tile object's gid carries the editor's flips in its top three bits.
constexpr ostrel::Gid kTileNumber = (ostrel::Gid{1} << 29) - 1;
constexpr std::string_view kDrawRectangle = "draw it anew with Insert Rectangle (R)";

// What the editor draws the object as, where that is not the rectangle that the level makes of it.
std::optional<std::string> shapeOf(const ObjectRecord& object) {
    // Looked at before outline and rotation, so a turned tile object is reported as a tile. The
    // mask drops the flips: the gid 2147483653, tile 5 with the top bit set, is shown as 5.
    if (object.gid) {
        return fmt::format("is a tile object (of the tile {}); the level draws an object by its kind: {}, and lay the "
                           "tile in a tile layer if it is to be seen",
                           *object.gid & kTileNumber, kDrawRectangle);
    }
    const auto shape = [](std::string_view name) {
        return fmt::format("is drawn as {}; the level's objects are rectangles: {}", name, kDrawRectangle);
    };
    // Only a rectangle goes on to the test of rotation; a turned ellipse is refused for its shape.
    switch (object.outline) {
    case ObjectRecord::Outline::Rectangle: break;
    case ObjectRecord::Outline::Ellipse: return shape("an ellipse");
    case ObjectRecord::Outline::Polygon: return shape("a polygon");
    case ObjectRecord::Outline::Polyline: return shape("a polyline");
    case ObjectRecord::Outline::Point: return shape("a point");
    }
    // Compared exactly, so any turn but 0 is refused, even a full one of 360.
    if (object.rotation != 0) {
        return fmt::format("is turned by {} degrees; the level's objects stand upright: set its Rotation to 0",
                           object.rotation);
    }
    return std::nullopt;
}

} // namespace

void refuseUnplayedShapes(const ostrel::MapRecord& map, const std::vector<ObjectRecord>& objects,
                          const std::string& mapFile) {
    if (map.orientation != ostrel::Orientation::Orthogonal) {
        throw Failure(fmt::format("{}: orientation is {}; choose Orthogonal in Map > Map Properties...", mapFile,
                                  map.isIsometric() ? "isometric" : "staggered"));
    }
    for (const ostrel::LayerRecord& layer : map.layers) {
        // Only image layers are refused here; layers of other kinds pass whatever they hold.
        if (layer.kind == ostrel::LayerRecord::Kind::Image) {
            throw Failure(fmt::format("{}: the layer \"{}\" is an image layer, which the level does not draw; lay the "
                                      "picture in tiles of a tileset instead, or delete the layer",
                                      mapFile, layer.name));
        }
    }
    for (const ObjectRecord& object : objects) {
        // No value means that the object can be played. An object without a subType is called
        // "object" in the message.
        if (const auto problem = shapeOf(object)) {
            const std::string name = object.name.empty() ? "" : fmt::format(" \"{}\"", object.name);
            throw Failure(fmt::format("{}: the {}{} at ({}, {}) {}", mapFile,
                                      object.properties.text("subType", "object"), name, object.x, object.y, *problem));
        }
    }
}

} // namespace dz
