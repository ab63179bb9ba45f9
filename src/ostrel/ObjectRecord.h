#pragma once

#include "ostrel/Cell.h"
#include "platform/core/Geometry.h"
#include "platform/core/Properties.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz::ostrel {

// One object of a map's object layer.
struct ObjectRecord {
    enum class Outline { Rectangle, Ellipse, Polygon, Polyline, Point };

    std::string name;
    std::string type;
    // The top-left corner and the size, in level units.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Properties properties;
    int layer = 0; // written by `getObject`

    std::string id;
    double rotation = 0;
    std::optional<Gid> gid; // a tile object's tile
    Outline outline = Outline::Rectangle;
    std::vector<Vec2> points; // of a polygon or polyline, relative to x and y
    bool wasDrawn = false;

    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
};

// What `getObject` looks for. Of `loc`, `levelPos`, `name` and `type` the first that is given counts.
struct ObjectQuery {
    std::optional<int> layer;
    std::optional<int> level;
    std::optional<Cell> loc;      // a cell that the object covers
    std::optional<Vec2> levelPos; // the object's top-left corner
    std::optional<std::string> name;
    std::optional<std::string> type;
};

// What `removeObjects` takes away: the first of that name still there, in the layer given or else in the first that
// has one.
struct ObjectName {
    std::string_view name;
    std::optional<int> layer;
};

} // namespace dz::ostrel
