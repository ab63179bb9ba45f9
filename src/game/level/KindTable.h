#pragma once

#include "ostrel/ObjectRecord.h"

#include <string_view>

namespace dz {

class Level;

// Builds what the map object's "subType" names. One without a subType, or of an unknown one, is an invisible wall;
// the loader refuses a map with an unknown one before it builds anything.
void buildObject(Level& level, const ostrel::ObjectRecord& object);

// Whether a map object's subType names a kind, the hero's among them.
bool isKind(std::string_view subType);
// The kind that a subType names, or most likely means (see nearestOf).
std::string_view nearestKind(std::string_view subType);

} // namespace dz
