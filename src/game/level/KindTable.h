#pragma once

#include "ostrel/ObjectRecord.h"

namespace dz {

class Level;

// Builds what the map object's "subType" names. An unknown or missing subType is an invisible wall.
void buildObject(Level& level, const ostrel::ObjectRecord& object);

} // namespace dz
