#pragma once

#include "game/LevelScript.h"

#include <memory>
#include <string_view>

namespace dz {

using ScriptFactory = std::unique_ptr<LevelScript> (*)(Level& level, ScriptArgs args);

// By the name that maps and the game use. Null for an unknown one.
ScriptFactory findScript(std::string_view name);

} // namespace dz
