#pragma once

#include "ostrel/ObjectRecord.h"

#include <string>
#include <vector>

namespace dz {

class Level;

// What the check of a map needs of it besides its objects, as the tile map holds it, shown or read ahead.
struct MapOutline {
    std::string file;
    Rect area; // in pixels
    int columns = 1;
    int rows = 1;
    std::vector<std::string> layerNames; // by number, from 1
    // The layers from which the level takes the hero and the zones and walls.
    int playerLayer = 1;
    int extraLayer = 1;
};

// Refuses, as a Failure of one line, a map that lacks what every level needs (one hero, one camera with a lower limit,
// one levelSettings with a way to die of a fall), that gives two gears one id, or whose places do not fit together: the
// hero starting below the death line or out of the camera's reach, a camera's limit beyond the map's sides, an object
// beyond the map or out of the camera's sight. A map resized in the editor with an offset moves its objects but not the
// places written in their properties, and is refused here by those numbers.
void refuseWithoutEssentials(const Level& level, const std::vector<ostrel::ObjectRecord>& objects);
// The same for another map of the level, such as a sub-map that the level checks before it starts.
void refuseWithoutEssentials(const Level& level, const MapOutline& map,
                             const std::vector<ostrel::ObjectRecord>& objects);

} // namespace dz
