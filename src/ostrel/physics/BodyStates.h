#pragma once

#include "ostrel/MapSprite.h"

namespace dz::ostrel {

class Bodies;
class MapView;
class ObjectDrawer;
class TileDrawer;
struct LayerView;

// Tiles exist only in view, so a body out of view has nothing to rest on. This puts such a body to sleep, or builds the
// ground around it.
class BodyStates {
public:
    BodyStates(MapView& view, Bodies& bodies, TileDrawer& tiles, ObjectDrawer& objects)
        : view_(view), bodies_(bodies), tiles_(tiles), objects_(objects) {}

    void update(MapSprite& sprite);
    // Removes the ground built for the sprite, except what is in view or within `kept`.
    void releaseRegion(MapSprite& sprite, std::optional<CellRect> kept = {});

private:
    void buildRegion(MapSprite& sprite, CellRect bounds);
    void buildCell(MapSprite& sprite, const LayerView& layer, Cell cell);

    MapView& view_;
    Bodies& bodies_;
    TileDrawer& tiles_;
    ObjectDrawer& objects_;
};

} // namespace dz::ostrel
