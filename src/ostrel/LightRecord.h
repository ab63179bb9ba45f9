#pragma once

#include "ostrel/MapRecord.h"

#include <array>

namespace dz::ostrel {

class MapSprite;

// A coloured point light that casts rays over one layer's cells.
struct LightRecord {
    Rgb source{1, 1, 1};            // in its own cell
    Rgb range{};                    // in cells
    Rgb falloff{};                  // lost in each cell of distance
    std::optional<double> maxRange; // the largest range by default
    // In degrees, from the right and clockwise. With `rays` only those angles are cast.
    std::array<double, 2> arc{1, 361};
    std::optional<std::vector<double>> rays;
    // By default that of its sprite, plus `layerRelative`.
    std::optional<int> layer;
    std::optional<int> layerRelative;
    int level = 1;
    // Lost for each layer and level between the light and what it lights; the map's by default.
    std::optional<Rgb> layerFalloff;
    std::optional<Rgb> levelFalloff;
    std::optional<int> id;
    std::optional<Vec2> levelPos; // the centre of `loc` by default
    Cell loc;
    // The cells it has written to, so that it can be taken out again.
    std::vector<Cell> area;
};

// Tells a sprite that a light it listens for reaches its cell, still does, or no longer does.
struct LightEvent {
    enum class Phase { Began, Maintained, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    MapSprite* target = nullptr;
    const LightRecord* source = nullptr; // null for a light that is gone
    Rgb light{};
};

// How a sprite lights normal-mapped tiles.
struct PointLight {
    std::array<double, 3> pointLightPos{0, 0, 0.1}; // from the sprite in level units, and the height
    std::optional<Color> pointLightColor;
    std::optional<double> ambientLightIntensity;
    std::optional<std::array<double, 3>> attenuationFactors;
};

} // namespace dz::ostrel
