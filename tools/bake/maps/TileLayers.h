#pragma once

#include "maps/LevelPlan.h"

namespace dz::bake {

struct Tile {
    int gid = 0;
    Settings marks; // tile properties that this one cell needs
};

using TileLayers = std::map<Layer, Grid<Tile>>;

// Picks the picture of every cell: edges and corners, tracks, fixtures and scattered decoration.
TileLayers chooseTiles(const LevelPlan& plan);

// The map file, in the JSON form of the Tiled editor.
std::string writeMapJson(const LevelPlan& plan, const TileLayers& layers);

} // namespace dz::bake
