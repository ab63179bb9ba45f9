#pragma once

#include "ostrel/Cell.h"
#include "platform/core/Properties.h"

namespace dz::ostrel {

class MapSprite;

// What `updateTile` does to a cell.
struct TileRequest {
    static constexpr Gid kErase = 0;
    static constexpr Gid kCull = -1; // removes the drawn tile and leaves the map alone

    int locX = 0;
    int locY = 0;
    int layer = 1;
    std::optional<Gid> tile; // without one the cell is redrawn
    const MapSprite* owner = nullptr;
    bool onlyPhysics = false;
    bool forceCullLargeTile = false;
};

// What `getTilesWithProperty` looks for; a layer wins over a level.
struct TileFilter {
    std::optional<std::string> property;
    std::optional<Properties::Value> value;
    std::optional<int> level;
    std::optional<int> layer;
};

} // namespace dz::ostrel
