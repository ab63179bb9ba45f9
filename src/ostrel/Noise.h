#pragma once

#include "ostrel/MapRecord.h"

namespace dz {
class Log;
class Random;
} // namespace dz

namespace dz::ostrel {

// A test of what a cell holds before noise is written to it.
struct NoiseMask {
    enum class Test { Range, EmptySpace, AnyTile };

    Test test = Test::Range;
    double min = 0;
    double max = 0;
    std::optional<double> value; // the noise itself without one
    std::optional<int> layer;
};

// What to do with noise from `min` up to, but not including, `max`: write `value`, or let the masks decide.
struct NoiseBand {
    double min = 0;
    double max = 0;
    std::optional<double> value;
    std::vector<NoiseMask> masks;
    std::optional<int> layer;
};

struct NoiseTarget {
    enum class Rounding { None, Round, Floor, Ceil };

    // Without one: every layer's tiles, or the grid of the whole map.
    std::optional<int> layer;
    // What the largest value becomes: by default 100 for tiles and the output, 1 for heights and lighting.
    std::optional<double> scale;
    double offset = 0; // not for tiles
    Rounding rounding = Rounding::None;
    std::vector<NoiseBand> perlinLevels;
};

struct NoiseOptions {
    // In cells; the map's by default.
    std::optional<int> width;
    std::optional<int> height;
    // Of the first octave. Each further one has twice the frequency, and the amplitude times `per`.
    double freqX = 0.05;
    double freqY = 0.05;
    double amp = 0.99;
    double per = 0.65;
    int oct = 6;
    // Random zeros and ones by default.
    std::optional<Grid<double>> noise;

    std::optional<NoiseTarget> layer;
    std::optional<NoiseTarget> heightMap;
    std::optional<NoiseTarget> lighting;
    std::optional<NoiseTarget> output;
    // What the output starts from.
    std::optional<Grid<double>> outputTable;
};

// The output, and the live grids that were written to.
struct NoiseResult {
    std::optional<Grid<double>> output;
    Grid<Gid>* world = nullptr;
    Grid<double>* heightMap = nullptr;
    Grid<double>* lighting = nullptr;
};

// Fills the targets with octaves of smoothed value noise, from the map's first cell on.
NoiseResult writeNoise(MapRecord& map, const NoiseOptions& options, Random& random, const Log& log);

} // namespace dz::ostrel
