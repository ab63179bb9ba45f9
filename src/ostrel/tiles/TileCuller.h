#pragma once

#include "ostrel/Cell.h"

#include <cstdint>
#include <vector>

namespace dz::ostrel {

class MapView;
class ObjectDrawer;
class TileDrawer;
struct LayerView;
struct Sight;

// Keeps the drawn tiles in line with what the screen shows. A frame costs only the cells that enter and leave, and
// all layers together hold no more than fit on the screen at four pixels a cell.
class TileCuller {
public:
    TileCuller(MapView& view, TileDrawer& tiles, ObjectDrawer& objects)
        : view_(view), tiles_(tiles), objects_(objects) {}

    void update();
    // Removes what is in view, so that the next update draws it all.
    void forgetView();

private:
    // The cells across and down that fit on the screen at the smallest size worth drawing.
    struct Screenful {
        int columns;
        int rows;
        std::int64_t cells() const { return std::int64_t{columns} * rows; }
    };

    void wrapLayer(LayerView& layer) const;
    Screenful screenful() const;
    std::vector<std::int64_t> sharesOfTheScreen() const;
    CellRect cellsOf(const LayerView& layer, const Sight& sight, std::int64_t share) const;
    void shiftView(LayerView& layer, CellRect from, CellRect to);
    void draw(LayerView& layer, CellRect cells);
    void cull(LayerView& layer, CellRect cells, bool isForced = false);

    MapView& view_;
    TileDrawer& tiles_;
    ObjectDrawer& objects_;
};

} // namespace dz::ostrel
