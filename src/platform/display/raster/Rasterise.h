#pragma once

#include "platform/display/raster/DrawList.h"

namespace dz::raster {

// Draws one patch, nearest-neighbour. Its region lies inside the target; `rowBuffer` is scratch space for one row.
void rasterise(const Patch& patch, Bitmap& target, std::span<Pixel> rowBuffer);

} // namespace dz::raster
