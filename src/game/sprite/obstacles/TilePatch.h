#pragma once

#include "ostrel/Cell.h"
#include "platform/core/Geometry.h"

namespace dz {

class Level;
class Sprite;

// The cells under a sprite's map object, in the tile layer that its "breakLayer" names: for terrain that redraws
// itself.
class TilePatch {
public:
    TilePatch(const Sprite& owner, int defaultLayer);

    const ostrel::CellRect& cells() const { return cells_; }
    static Vec2 centreOf(ostrel::Cell cell);

    bool holdsTile(ostrel::Cell cell) const;
    void fill(ostrel::Cell cell, ostrel::Gid tile) const;
    void erase(ostrel::Cell cell) const;

private:
    Level& level_;
    ostrel::CellRect cells_;
    int layer_;
};

} // namespace dz
