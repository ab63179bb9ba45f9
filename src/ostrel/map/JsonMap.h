#pragma once

#include "ostrel/map/MapFile.h"

namespace dz::ostrel {

// Reads the editor's JSON form, with properties as objects, and what `writeJsonMap` wrote. `folder` is that of the map
// file. A fault is a Failure that names the field.
MapFile readJsonMap(std::string_view text, std::string_view folder);

// The record as it is now, grids and all.
std::string writeJsonMap(const MapRecord& map);

} // namespace dz::ostrel
