#pragma once

#include "ostrel/Cell.h"

namespace dz::ostrel {

class MapView;
class ObjectDrawer;
class TileDrawer;
struct LayerView;
struct Sight;

// Keeps the drawn tiles in line with what the screen shows. A frame costs only the cells that enter and leave.
class TileCuller {
public:
    TileCuller(MapView& view, TileDrawer& tiles, ObjectDrawer& objects)
        : view_(view), tiles_(tiles), objects_(objects) {}

    void update();
    // Removes what is in view, so that the next update draws it all.
    void forgetView();

private:
    void wrapLayer(LayerView& layer) const;
    CellRect cellsOf(const LayerView& layer, const Sight& sight) const;
    void shiftView(LayerView& layer, CellRect from, CellRect to);
    void draw(LayerView& layer, CellRect cells);
    void cull(LayerView& layer, CellRect cells, bool isForced = false);

    MapView& view_;
    TileDrawer& tiles_;
    ObjectDrawer& objects_;
};

} // namespace dz::ostrel
