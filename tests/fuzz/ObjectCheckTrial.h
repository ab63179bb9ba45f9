#pragma once

#include "ostrel/Ostrel.h"

#include <string_view>

namespace dz {

// Puts a map through the checks that a level makes of its objects before it starts, with the same bytes as each of the
// level's other maps, which the checks read in their quick way. Refusing the map is fine; anything else that goes wrong
// is a finding. True when the checks pass the map.
bool checkObjectsOfTrial(const ostrel::Ostrel& loaded, std::string_view bytes);

// The same for the bytes as a sub-map that an exit of the main map leads to, to its start position "mouth". They need
// not be a map that loads.
bool checkSubMapTrial(std::string_view bytes);

} // namespace dz
