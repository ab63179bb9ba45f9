#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace dz {
class Level;
}

namespace dz::pilot {

// How far every cell of a map is from a target, going round the walls. It knows nothing of gravity, so it only says
// which way is promising.
class Terrain {
public:
    Terrain(Level& level, Vec2 target);

    // In level units.
    double distanceAt(Vec2 place) const;
    // Which way the distance falls from there: each component is -1, 0 or 1.
    Vec2 slopeAt(Vec2 place) const;

private:
    std::size_t indexOf(Vec2 place) const;

    Vec2 target_;
    int width_;
    int height_;
    std::vector<int> steps_;
};

} // namespace dz::pilot
