/*
 * Fills a map's grids with smoothed noise. One field is computed first: a grid of seeds is sampled
 * at rising frequencies, summed per cell and divided by the largest sum. The targets asked for
 * then read that same field, so tiles, heights, lighting and output from one call line up cell by
 * cell. Each target scales and rounds the shares in its own way and passes them through its bands,
 * which decide whether, where and what to write.
 */
#include "ostrel/Noise.h"

#include "ostrel/map/MapFile.h"
#include "ostrel/map/MapQueries.h"
#include "platform/core/Log.h"
#include "platform/time/Random.h"
#include "platform/time/Stopwatch.h"

#include <cmath>

namespace dz::ostrel {
namespace {

constexpr double kWholeNumberScale = 100;

// Makes one draw per cell, so the state of `random` and the size of the field together decide the
// pattern.
Grid<double> randomSeeds(CellRect field, Random& random) {
    Grid<double> seeds(field);
    field.forEach([&](Cell cell) { seeds.set(cell, random.between(0, 1)); });
    return seeds;
}

// Blends four neighbouring seeds by the fractional part of `at`. The weights add up to 1, so the
// result stays between the smallest and the largest of the four. With fractions 0.25 and 0.5 they
// are 0.125, 0.125, 0.375 and 0.375.
double smoothed(const Grid<double>& seeds, CellRect field, Vec2 at) {
    const Vec2 whole{std::floor(at.x), std::floor(at.y)};
    const auto [tx, ty] = at - whole;
    const Cell base{cellIndexOf(std::fmod(whole.x, field.width()), 1),
                    cellIndexOf(std::fmod(whole.y, field.height()), 1)};
    // The neighbours at -1 can fall off the field, so they are wrapped to its other side.
    const auto seed = [&](int dx, int dy) { return seeds.get(field.wrapped({base.x + dx, base.y + dy})); };
    return tx * ty * seed(0, 0) + tx * (1 - ty) * seed(0, -1) + (1 - tx) * ty * seed(-1, 0) +
           (1 - tx) * (1 - ty) * seed(-1, -1);
}

// The sum of the octaves, as a share of its largest value.
Grid<double> noiseField(const NoiseOptions& options, const Grid<double>& seeds, CellRect field) {
    Grid<double> values(field);
    // Starting from 0 means that a field without a positive sum becomes all zeros below, and is
    // never divided by zero.
    double largest = 0;
    field.forEach([&](Cell cell) {
        Vec2 at{cell.x * options.freqX, cell.y * options.freqY};
        double amplitude = options.amp;
        double sum = 0;
        for (int octave = 0; octave < options.oct; ++octave) {
            sum += amplitude * smoothed(seeds, field, at);
            // With a frequency of 0.05, cell 1 is sampled at 0.05, 0.1, 0.2 and so on.
            at = at * 2;
            amplitude *= options.per;
        }
        values.set(cell, sum);
        largest = std::max(largest, sum);
    });
    values.forEachStored([&](Cell, double& value) { value = largest > 0 ? value / largest : 0; });
    return values;
}

double rounded(double value, NoiseTarget::Rounding rounding) {
    switch (rounding) {
    // Halves go up, also below zero: -2.5 becomes -2, where std::round would give -3.
    case NoiseTarget::Rounding::Round: return std::floor(value + 0.5);
    case NoiseTarget::Rounding::Floor: return std::floor(value);
    case NoiseTarget::Rounding::Ceil: return std::ceil(value);
    case NoiseTarget::Rounding::None: break;
    }
    return value;
}

bool holds(const NoiseMask& mask, double present) {
    if (mask.test == NoiseMask::Test::EmptySpace) return present == 0;
    if (mask.test == NoiseMask::Test::AnyTile) return present > 0;
    return mask.min <= present && present < mask.max;
}

enum class Goal { Tiles, Table };

// Passes one cell's value through the target's bands. `read()` is the cell of the target's own grid, and
// `write(layer or none, value)` writes to another layer's or to that one.
template <class Read, class Write>
void applyBands(const NoiseTarget& target, Goal goal, double value, Read read, Write write) {
    // Without bands every value is written. With bands, a value that falls in none of them leaves
    // the cell as it was.
    if (target.perlinLevels.empty()) return write(std::nullopt, value);
    // Bands may overlap. Each one that matches is applied in order, and a later write to the same
    // cell wins.
    for (const NoiseBand& band : target.perlinLevels) {
        if (value < band.min || value >= band.max) continue;
        if (band.value) {
            // A fixed value settles the band, and its masks are not looked at.
            write(band.layer, *band.value);
        } else if (band.masks.empty() && goal == Goal::Table) {
            write(band.layer, value);
        } else {
            // In a table, a mask's layer stays in force for the masks after it.
            std::optional<int> layer = band.layer;
            for (const NoiseMask& mask : band.masks) {
                // For tiles, each mask without a layer falls back to the band's.
                if (mask.layer || goal == Goal::Tiles) layer = mask.layer ? mask.layer : band.layer;
                // The cell is read anew for each mask, so a mask sees what an earlier one wrote to
                // the target's own grid. On an empty cell, an EmptySpace mask writing 5 lets an
                // AnyTile mask after it match.
                if (holds(mask, read())) write(layer, mask.value.value_or(value));
            }
        }
    }
}

// Writes one field of noise into a map's grids.
class NoiseWriter {
public:
    NoiseWriter(MapRecord& map, Grid<double> field) : map_(map), field_(std::move(field)) {}

    // Answers null for a layer the map does not have. Without a layer in the target, each layer is
    // tested and written in turn with the same noise, and the last one's grid is answered.
    Grid<Gid>* writeTiles(const NoiseTarget& target) {
        if (target.layer && !map_.hasLayer(*target.layer)) return nullptr;
        const std::vector<int> layers = target.layer ? std::vector{*target.layer} : layersOf(map_);
        field_.forEachStored([&](Cell at, double share) {
            const Cell cell = onMap(at);
            const double value = rounded(share * target.scale.value_or(kWholeNumberScale), target.rounding);
            for (const int own : layers) {
                const auto read = [&] { return static_cast<double>(map_.layer(own).world.get(cell)); };
                applyBands(target, Goal::Tiles, value, read, [&](std::optional<int> layer, double tile) {
                    // The limit is applied before the cast, since a number too large for the type
                    // has no defined result. The cast drops the fraction: 37.9 becomes tile 37,
                    // and 0.4 becomes 0, as zero and negative values do.
                    const Gid gid = tile > 0 ? static_cast<Gid>(std::min<double>(tile, kLargestTileValue)) : 0;
                    if (map_.hasLayer(layer.value_or(own))) map_.layer(layer.value_or(own)).world.set(cell, gid);
                });
            }
        });
        return &map_.layer(layers.back()).world;
    }

    using Table = std::optional<Grid<double>>;

    // The member pointer picks which of a layer's tables is meant, so heights and lighting share
    // this code. A missing table is made at the size of the map before anything is written.
    Grid<double>* writeTable(const NoiseTarget& target, Table& ofMap, Table LayerRecord::*ofLayer) {
        if (target.layer && !map_.hasLayer(*target.layer)) return nullptr;
        Table& own = target.layer ? map_.layer(*target.layer).*ofLayer : ofMap;
        if (!own) own.emplace(map_.extent());
        field_.forEachStored([&](Cell at, double share) {
            const Cell cell = onMap(at);
            const auto write = [&](std::optional<int> layer, double value) {
                // A target for the whole map has one grid, so a band's or mask's layer is ignored
                // there.
                if (!layer || !target.layer) return own->set(cell, value);
                // Another layer's table is written only if it already exists; none is made for it
                // here.
                if (map_.hasLayer(*layer) && map_.layer(*layer).*ofLayer)
                    (map_.layer(*layer).*ofLayer)->set(cell, value);
            };
            applyBands(
                target, Goal::Table, tableValue(target, share, 1), [&] { return own->get(cell); }, write);
        });
        return &*own;
    }

    // Works on a copy of the given table and in the field's own cells, without the map's offset.
    // Layers named by bands or masks play no part.
    Grid<double> writeOutput(const NoiseTarget& target, const Table& given) {
        Grid<double> output = given.value_or(Grid<double>(field_.bounds()));
        field_.forEachStored([&](Cell cell, double share) {
            const auto write = [&](std::optional<int>, double value) { output.set(cell, value); };
            const double value = tableValue(target, share, kWholeNumberScale);
            applyBands(
                target, Goal::Table, value, [&] { return output.get(cell); }, write);
        });
        return output;
    }

private:
    static double tableValue(const NoiseTarget& target, double share, double defaultScale) {
        // The offset is added after scaling and before rounding: a share of 0.5 with scale 10 and
        // offset 2.3 gives 7.3, which Round makes 7.
        return rounded(share * target.scale.value_or(defaultScale) + target.offset, target.rounding);
    }

    // The field counts from 1, while a map with an offset starts elsewhere: with an offset of 3,
    // field cell 1 is map cell -2.
    Cell onMap(Cell cell) const { return {cell.x - map_.locOffsetX, cell.y - map_.locOffsetY}; }

    MapRecord& map_;
    Grid<double> field_;
};

} // namespace

NoiseResult writeNoise(MapRecord& map, const NoiseOptions& options, Random& random, const Log& log) {
    log.print("Creating Perlin Noise...");
    const Stopwatch stopwatch;
    const CellRect field{1, 1, options.width.value_or(map.width), options.height.value_or(map.height)};
    // A mismatch is only reported, and the work goes on with the given noise.
    if (options.noise && options.noise->bounds() != field) {
        log.print("Warning(perlin): The dimensions of the noise array do not match the width and height of the output "
                  "table.");
    }
    const Grid<double> seeds = options.noise ? *options.noise : randomSeeds(field, random);
    log.print("Seed Load Time(ms): {:.0f}", stopwatch.elapsed());
    NoiseWriter writer(map, noiseField(options, seeds, field));
    log.print("Raw Perlin Load Time(ms): {:.0f}", stopwatch.elapsed());

    NoiseResult result;
    if (options.layer) result.world = writer.writeTiles(*options.layer);
    if (options.heightMap)
        result.heightMap = writer.writeTable(*options.heightMap, map.heightMap, &LayerRecord::heightMap);
    if (options.lighting) {
        result.lighting = writer.writeTable(*options.lighting, map.perlinLighting, &LayerRecord::perlinLighting);
    }
    if (options.output) result.output = writer.writeOutput(*options.output, options.outputTable);
    return result;
}

} // namespace dz::ostrel
