#pragma once

#include "maps/LevelPlan.h"
#include "pictures/Canvas.h"

namespace dz::bake {

// The whole level with its tiles, a labelled outline for each object and the numbers of its columns and rows. The tile
// sheets are read from the folder of baked maps.
Canvas drawLevelPreview(const LevelPlan& plan, const std::filesystem::path& mapFolder);

} // namespace dz::bake
