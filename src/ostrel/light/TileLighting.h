#pragma once

#include "ostrel/DrawnTile.h"
#include "ostrel/light/LightField.h"

namespace dz::ostrel {

// The colour of drawn tiles: at once when they are made, and by degrees when the light of their cell changes.
class TileLighting {
public:
    TileLighting(MapView& view, LightField& field) : view_(view), field_(field) {}

    // What normal-mapped tiles are lit from.
    Handle<MapSprite> pointLightSource;

    void paintNew(DrawnTile& tile) const;
    void update();

private:
    void repaintCell(Cell cell);
    // True when the tile has reached its colour.
    bool fadeTowardsLight(DrawnTile& tile) const;
    void aimAtPointLight(const DrawnTile& tile) const;

    MapView& view_;
    LightField& field_;
};

} // namespace dz::ostrel
