#pragma once

#include "ostrel/light/LightField.h"

namespace dz::ostrel {

// The light that a tile's or an object's properties describe, if they do. The two call the last two falloffs by
// different names.
std::optional<LightRecord> lightFrom(const Properties& properties, const char* layerFalloff, const char* levelFalloff);

// Spreads lights over the cells of a light field, ray by ray.
class LightCaster {
public:
    LightCaster(MapView& view, LightField& field) : view_(view), field_(field) {}

    // Makes and casts the light of every tile that has one. Such lights are never cast again.
    void lightAllTiles();
    void lightTile(int layer, Cell cell);

    // Along the light's own rays if it has any, else as a fan.
    void cast(LightRecord& light);
    void processLight(int layer, LightRecord& light);
    void processLightRay(int layer, LightRecord& light, double angle);
    // Rays miss the corners of walls that face the light; this lights them like their open neighbours.
    void smoothCorners(const LightRecord& light);

private:
    // Answers the light's cell, or nothing if it cannot be cast.
    std::optional<Cell> begin(int layer, LightRecord& light);
    void castRay(LightRecord& light, Cell home, double angle);
    const Rgb* opacityAt(int layer, Cell cell) const;

    MapView& view_;
    LightField& field_;
};

} // namespace dz::ostrel
