#pragma once

#include "ostrel/ObjectRecord.h"

#include <vector>

namespace dz {

class Level;

// Refuses, as a Failure of one line, a map that lacks what every level needs (one hero, one camera with a lower limit,
// one levelSettings with a way to die of a fall), that gives two gears one id, or whose places do not fit together: the
// hero starting below the death line or out of the camera's reach, a camera's limit beyond the map's sides, an object
// beyond the map or out of the camera's sight. A map resized in the editor with an offset moves its objects but not the
// places written in their properties, and is refused here by those numbers.
void refuseWithoutEssentials(const Level& level, const std::vector<ostrel::ObjectRecord>& objects);

} // namespace dz
