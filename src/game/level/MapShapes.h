#pragma once

#include "ostrel/MapRecord.h"

#include <string>
#include <vector>

namespace dz {

// The level plays upright rectangles on a square grid, and draws tiles alone. A Failure, naming the map file and the
// layer or object, for a map that the editor draws otherwise: isometric or staggered, with an image layer, or with an
// object that is turned, of another shape, or a tile.
void refuseUnplayedShapes(const ostrel::MapRecord& map, const std::vector<ostrel::ObjectRecord>& objects,
                          const std::string& mapFile);

} // namespace dz
