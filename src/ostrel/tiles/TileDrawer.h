#pragma once

#include "ostrel/DrawnTile.h"
#include "ostrel/TileOptions.h"

namespace dz::ostrel {

class Bodies;
class MapView;
class TileAnimator;
class TileLighting;
class TileSheets;
struct LayerView;

// Makes and removes the tile of one cell at a time.
class TileDrawer {
public:
    struct Helpers {
        TileSheets& sheets;
        TileAnimator& animator;
        TileLighting& lighting;
        Bodies& bodies;
        SpriteRegistry& sprites;
    };

    TileDrawer(MapView& view, Helpers helpers) : view_(view), helpers_(helpers) {}

    // True when it has made a tile.
    bool update(const TileRequest& request);
    MapSprite* makeSprite(const DrawnTile& tile) const;
    // Of the tiles in view, those that have the property.
    std::vector<DrawnTile*> find(const TileFilter& filter) const;
    // Emitted for every tile drawn that has the property.
    Signal<DrawnTile&>& drawnWith(std::string property) { return propertyListeners_[std::move(property)]; }

private:
    bool draw(LayerView& layer, Cell cell, Gid gid, const TileRequest& request);
    void locate(DrawnTile& tile, const LayerView& layer) const;
    // False when the tileset has no such picture.
    bool show(DrawnTile& tile, LayerView& layer) const;
    void giveBody(DrawnTile& tile, LayerView& layer) const;
    MapSprite& spriteLike(const DrawnTile& tile, int layer, bool offscreenPhysics) const;

    MapView& view_;
    Helpers helpers_;
    std::map<std::string, Signal<DrawnTile&>> propertyListeners_;
};

} // namespace dz::ostrel
