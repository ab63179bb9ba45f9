#pragma once

#include "ostrel/map/MapFile.h"

namespace dz {
class Files;
}

namespace dz::ostrel {

struct XmlElement;

// Reads the editor's XML form. `folder` is that of the map file; tilesets in files of their own are looked for from
// there, among the resources. A fault is a Failure that names the field.
MapFile readTmxMap(std::string_view text, std::string_view folder, const Files& files);

// Adds the properties that a tileset's description gives its tiles; those a tile has under other names stay.
void addTileProperties(const XmlElement& description, TilesetRecord& tileset);

} // namespace dz::ostrel
