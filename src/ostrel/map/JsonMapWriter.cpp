/*
 * Turns a map record into one line of JSON text. writeJsonMap builds a root object from the map's
 * own fields, then appends one object for each tileset and layer in the order the map holds them.
 * The toJson overloads call one another downwards: a layer converts its objects, grids and
 * properties, a tileset its tiles' properties. The functions share no state and only read the
 * records, so the order of their calls matters only where an array is being filled.
 */
#include "ostrel/map/JsonMap.h"

#include <nlohmann/json.hpp>

namespace dz::ostrel {
namespace {

using nlohmann::json;

json toJson(const Properties& properties) {
    json object = json::object();
    // The visitor is a generic lambda, so each value goes in under its own type: a text becomes a
    // JSON string, a boolean stays a boolean.
    for (const auto& entry : properties.all())
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    return object;
}

// Writes a grid column by column, so a reader indexes it as [x][y], counted from the left and top
// of the bounds. Bounds of 0 to 2 across and 0 to 1 down give three arrays of two entries. The
// bounds themselves are not written.
template <class T>
json toJson(const Grid<T>& grid) {
    const CellRect& cells = grid.bounds();
    json columns = json::array();
    for (int x = cells.left; x <= cells.right; ++x) {
        json& column = columns.emplace_back(json::array());
        // The top cell stands for its whole column. When it is not found, the column stays as an
        // empty array, which keeps the later columns at their right index.
        if (!grid.find({x, cells.top})) continue;
        for (int y = cells.top; y <= cells.bottom; ++y)
            column.push_back(grid.get({x, y}));
    }
    return columns;
}

// Maps and layers have the same two.
template <class Owner>
void addFactorGrids(const Owner& owner, json& target) {
    if (owner.heightMap) target["heightMap"] = toJson(*owner.heightMap);
    if (owner.perlinLighting) target["perlinLighting"] = toJson(*owner.perlinLighting);
}

json toJson(const TilesetRecord& tileset) {
    json tiles = json::object();
    // JSON member names are texts, so the id 7 becomes the name "7".
    for (const auto& [id, properties] : tileset.tileproperties)
        tiles[std::to_string(id)] = toJson(*properties);
    return {{"firstgid", tileset.firstgid},
            {"name", tileset.name},
            {"image", tileset.image},
            {"imagewidth", tileset.imagewidth},
            {"imageheight", tileset.imageheight},
            {"tilewidth", tileset.tilewidth},
            {"tileheight", tileset.tileheight},
            {"margin", tileset.margin},
            {"spacing", tileset.spacing},
            {"properties", toJson(tileset.properties)},
            {"tileproperties", tiles}};
}

json toJson(const ObjectRecord& object) {
    json result = {{"id", object.id},
                   {"name", object.name},
                   {"type", object.type},
                   {"x", object.x},
                   {"y", object.y},
                   {"width", object.width},
                   {"height", object.height},
                   {"rotation", object.rotation},
                   {"properties", toJson(object.properties)}};
    // The member is left out, not written as null, when the object has no gid.
    if (object.gid) result["gid"] = *object.gid;

    json points = json::array();
    for (const Vec2 point : object.points)
        points.push_back({{"x", point.x}, {"y", point.y}});
    // A rectangle is the outline without a mark of its own. The points are written only for a
    // polygon or a polyline, under a name that tells the two apart.
    switch (object.outline) {
    case ObjectRecord::Outline::Rectangle: break;
    case ObjectRecord::Outline::Ellipse: result["ellipse"] = true; break;
    case ObjectRecord::Outline::Polygon: result["polygon"] = points; break;
    case ObjectRecord::Outline::Polyline: result["polyline"] = points; break;
    case ObjectRecord::Outline::Point: result["point"] = true; break;
    }
    return result;
}

json toJson(const LayerRecord& layer) {
    json result = {{"name", layer.name},           {"width", layer.fullWidth},
                   {"height", layer.fullHeight},   {"properties", toJson(layer.properties)},
                   {"world", toJson(layer.world)}, {"flipRotation", toJson(layer.flipRotation)}};
    if (layer.kind == LayerRecord::Kind::Tiles) result["type"] = "tilelayer";
    if (layer.kind == LayerRecord::Kind::Image) result["image"] = layer.image;
    // The first push_back turns the null that operator[] creates into an array, so a layer without
    // objects gets no "objects" member.
    for (const auto& object : layer.objects)
        result["objects"].push_back(toJson(*object));
    addFactorGrids(layer, result);
    return result;
}

} // namespace

std::string writeJsonMap(const MapRecord& map) {
    // The orientation goes out as its enumerator's number, so renumbering the enumerators would
    // change the written files. The two empty arrays are there from the start, so a map without
    // tilesets or layers still has both members.
    json root = {{"modified", 1},
                 {"width", map.width},
                 {"height", map.height},
                 {"tilewidth", map.tilewidth},
                 {"tileheight", map.tileheight},
                 {"orientation", static_cast<int>(map.orientation)},
                 {"locOffsetX", map.locOffsetX},
                 {"locOffsetY", map.locOffsetY},
                 {"isoRatio", map.isoRatio},
                 {"properties", toJson(map.properties)},
                 {"tilesets", json::array()},
                 {"layers", json::array()}};
    for (const TilesetRecord& tileset : map.tilesets)
        root["tilesets"].push_back(toJson(tileset));
    for (const LayerRecord& layer : map.layers)
        root["layers"].push_back(toJson(layer));
    addFactorGrids(map, root);
    json& renumbering = root["adjustGID"] = json::object();
    // Each path gets a list of three-number arrays: a range from 1 to 48 with a delta of 16 is
    // written as [1,48,16].
    for (const auto& [path, ranges] : map.adjustGID) {
        json& list = renumbering[path] = json::array();
        for (const GidRange& range : ranges)
            list.push_back({range.first, range.last, range.delta});
    }
    // The XML form can bring in bytes that are not UTF-8.
    return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace dz::ostrel
