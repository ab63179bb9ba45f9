#pragma once

#include "maps/Tileset.h"
#include "pictures/Artwork.h"

namespace dz::bake {

// Cuts the frames of the artwork into the tiles that the tileset lists. A piece is the frame of its name; an animated
// one adds "01", "02" and so on, and a terrain adds "-" and nine digits that say which of the 3 x 3 cells about it are
// joined.
Canvas drawTileSheet(const Tileset& tileset, const Artwork& artwork);

} // namespace dz::bake
