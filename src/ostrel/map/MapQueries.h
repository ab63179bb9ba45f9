#pragma once

#include "ostrel/MapRecord.h"

#include <span>
#include <string_view>

namespace dz {
class Log;
}

// Looking things up in a map record, and the small edits of its tile properties and object lists.
namespace dz::ostrel {

// The numbers of the layers of one level, or of all.
std::vector<int> layersOf(const MapRecord& map, std::optional<int> level = {});
std::optional<int> spriteLayerOf(const MapRecord& map, int level);
std::optional<int> objectLayerOf(const MapRecord& map, int level);

// One entry for each layer. A fold that one layer needed carries over to the layers above it.
std::vector<std::optional<Gid>> tilesAt(const MapRecord& map, Cell cell);
std::vector<LayerTile> tilePropertiesAt(const MapRecord& map, Cell cell, std::optional<int> level);
void replaceTileProperties(MapRecord& map, Gid gid, std::optional<Properties> properties);

std::vector<std::shared_ptr<ObjectRecord>> findObjects(const MapRecord& map, const ObjectQuery& query, const Log& log);
void appendObject(MapRecord& map, int layer, ObjectRecord object, const Log& log);
// The first of that name.
void eraseObject(MapRecord& map, std::string_view name, std::optional<int> layer, const Log& log);
// As erasing each in turn, in time that grows with the objects and not their square: each layer closes its gaps
// once, keeping the order of what stays.
void eraseObjects(MapRecord& map, std::span<const ObjectName> names, const Log& log);
// The first of that name or, with a layer, all of that name in it.
void replaceObjects(MapRecord& map, std::string_view name, const ObjectRecord& object, std::optional<int> layer,
                    const Log& log);

} // namespace dz::ostrel
