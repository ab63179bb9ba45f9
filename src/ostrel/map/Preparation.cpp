/*
 * Turns what was read from a map file into a checked map record and works out the values that its
 * properties imply. The first stage runs in prepareMap: sizes are checked before grids are
 * allocated, tilesets before tiles are matched to them, and large tiles are indexed once the grids
 * stand. The second stage, deriveForLoad, reads the property tables again and writes the results
 * into the layers and tilesets, so it can be repeated. Within it, scale and parallax come before
 * the fitted size, and the count of levels before the lights. Input that cannot be used ends in
 * failField with the place named, counting from 1.
 */
#include "ostrel/map/Preparation.h"

#include "ostrel/map/MapPath.h"
#include "ostrel/map/PropertyValues.h"
#include "platform/core/Counted.h"

#include <fmt/core.h>

#include <cmath>

namespace dz::ostrel {
namespace {

// With flips decoded, the bits from 29 up hold the flip code and those below hold the tile:
// 2147483653 is flip code 4 and tile 5.
constexpr int kFlipShift = 29;
constexpr Gid kGidMask = (Gid{1} << kFlipShift) - 1;
constexpr std::int64_t kMostLargeTileEntries = 1 << 20;
constexpr double kFarthestObject = 1e9;
constexpr std::array kOwnLightNames{"lightRed", "lightGreen", "lightBlue"};
constexpr std::array kStartLightNames{"lightRedStart", "lightGreenStart", "lightBlueStart"};

// Calls pathInside only for its failure and drops the result. An absent or empty text is skipped
// first, since pathInside refuses an empty path.
void checkPaths(const Properties& properties, const std::string& field, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const auto path = properties.text(name); path && !path->empty()) pathInside("", *path, field + name);
    }
}

void checkTilesets(const MapRecord& map) {
    Gid previous = 0;
    int number = 0;
    for (const TilesetRecord& tileset : map.tilesets) {
        const std::string field = fmt::format("tilesets[{}].", ++number);
        // The exchange compares with the previous tileset and remembers this one in a single step.
        // As `previous` starts at 0, the first must be at least 1; 1, 101, 101 fails at
        // tilesets[3]. buildWorld relies on this order when it takes the last tileset's end as the
        // highest tile.
        if (tileset.firstgid <= std::exchange(previous, tileset.firstgid)) {
            failField(field + "firstgid", "must be above that of the tileset before it");
        }
        checkPaths(tileset.properties, field + "properties.", {"normalMapSet", "physicsSource"});
        for (const auto& [id, properties] : tileset.tileproperties)
            checkPaths(*properties, fmt::format("{}tileproperties.{}.", field, id), {"physicsSource"});
    }
}

void checkObjects(const MapRecord& map) {
    const auto isAbsurd = [](Vec2 point) { return std::max(std::abs(point.x), std::abs(point.y)) > kFarthestObject; };
    for (int number = 1; number <= map.layerCount(); ++number) {
        int place = 0;
        for (const auto& object : map.layer(number).objects) {
            ++place;
            if (isAbsurd({object->x, object->y}) || isAbsurd({object->width, object->height}) ||
                std::any_of(object->points.begin(), object->points.end(), isAbsurd)) {
                failField(fmt::format("layers[{}].objects[{}]", number, place), "has an absurd position or size");
            }
        }
    }
}

// A size that is missing, below 1 or above the limit gives the fallback and is not a failure.
int sizeProperty(const Properties& properties, const char* name, int fallback) {
    const int size = properties.integer(name, 0);
    return size >= 1 && size <= kMostCellsAcross ? size : fallback;
}

// A layer larger than the map repeats the map's worth of data, and the columns that repeat share their memory.
void buildWorld(const MapRecord& map, int number, LayerRecord& layer, const std::vector<Gid>& data, bool decodesFlips) {
    const CellRect cells = map.extentOf(layer.fullWidth, layer.fullHeight);
    layer.world = Grid<Gid>(cells);
    layer.flipRotation = Grid<FlipCode>(cells);
    // Layers of other kinds keep grids of the full extent without tiles, so tilesAt can read every
    // layer alike.
    if (layer.kind != LayerRecord::Kind::Tiles) return;
    // Only the map's own width is filled here, over all rows; repeatColumns supplies the columns
    // to the right of it.
    const CellRect first{cells.left, cells.top, std::min(cells.right, cells.left + map.width - 1), cells.bottom};
    // A tile past the last tileset's would be cut from beyond the end of its picture.
    const TilesetRecord* last = map.tilesets.empty() ? nullptr : &map.tilesets.back();
    const Gid lastGid = last == nullptr ? 0 : last->firstgid + last->numFrames() - 1;
    first.forEach([&](Cell cell) {
        // On a map 10 wide and 5 high, the cell in row 7 and column 3, counted from 0, reads index
        // 7 % 5 * 10 + 3 = 23.
        const int index = (cell.y - cells.top) % map.height * map.width + (cell.x - cells.left) % map.width;
        Gid value = data[static_cast<std::size_t>(index)];
        if (decodesFlips && value > kGidMask) {
            layer.flipRotation.set(cell, static_cast<FlipCode>(value >> kFlipShift));
            value &= kGidMask;
        }
        // If the last tileset starts at 101 and has 50 frames, 150 is the last valid tile. Without
        // tilesets the limit is 0, so any tile fails. If the last tileset reports no frames, its
        // end is unknown and the test is left out.
        if (value > lastGid && (last == nullptr || last->numFrames() > 0)) {
            failField(fmt::format("layers[{}].data[{}]", number, index + 1),
                      fmt::format("is the tile {}, which no tileset holds ({}); draw the cell with a tile of the map's "
                                  "tilesets, or erase it",
                                  value,
                                  last == nullptr ? std::string("the map has none")
                                                  : fmt::format("the last ends at {}", lastGid)));
        }
        if (value != 0) layer.world.set(cell, value);
    });
    layer.world.repeatColumns(map.width);
    layer.flipRotation.repeatColumns(map.width);
}

void buildGrids(MapFile& file, bool decodesFlips) {
    MapRecord& map = file.map;
    const std::int64_t cellCount = std::int64_t{map.width} * map.height;
    for (int number = 1; number <= map.layerCount(); ++number) {
        LayerRecord& layer = map.layer(number);
        const std::vector<Gid>& data = file.data[static_cast<std::size_t>(number - 1)];
        // buildWorld indexes the data without a bounds check, so too short a list has to fail
        // here. The map's size is what counts, not the layer's, because a larger layer repeats;
        // surplus entries are ignored.
        if (layer.kind == LayerRecord::Kind::Tiles && std::ssize(data) < cellCount) {
            failField(
                fmt::format("layers[{}].data", number),
                fmt::format("has {}, but the map has {}", counted(data.size(), "tile"), counted(cellCount, "cell")));
        }
        if (layer.kind == LayerRecord::Kind::Objects) layer.properties.set("objectLayer", true);
        buildWorld(map, number, layer, data, decodesFlips);
    }
}

// An isometric map's cells become squares of the tile's width, in which the editor's coordinates count double.
void squareUp(MapRecord& map) {
    // Tiles of 64 by 32 become 64 by 64, and an object at 32, 16 moves to 64, 32.
    map.tileheight = map.tilewidth;
    for (LayerRecord& layer : map.layers) {
        for (const auto& object : layer.objects) {
            for (double* value : {&object->x, &object->y, &object->width, &object->height})
                *value *= 2;
            for (Vec2& point : object->points)
                point = point * 2;
        }
    }
}

// The key for both axes wins over that of one.
std::optional<double> axisValue(const Properties& properties, const char* both, const char* one) {
    const std::optional<double> value = properties.number(both);
    return value ? value : properties.number(one);
}

// A scale of 0 becomes 1, because deriveLayer divides by the result.
double scaleValue(const Properties& properties, const char* axis) {
    const double scale = axisValue(properties, "scale", axis).value_or(1);
    return scale != 0 ? scale : 1;
}

int cropped(int size, double parallax, int mapSize) {
    return static_cast<int>(std::clamp<double>(std::floor(size * parallax), 1, mapSize));
}

// Needs the scale and parallax that deriveLayer has just set. The full size stays untouched, so
// the cropped size can be worked out afresh at the next load.
void fitLayer(const MapRecord& map, LayerRecord& layer) {
    Properties& properties = layer.properties;
    const bool isCropped = properties.isTrueText("toggleParallaxCrop");
    layer.width = isCropped ? cropped(layer.fullWidth, layer.parallaxX, map.width) : layer.fullWidth;
    layer.height = isCropped ? cropped(layer.fullHeight, layer.parallaxY, map.height) : layer.fullHeight;
    // For the parallax keys it is enough that a number is there, so even a parallax of 1 turns
    // this on.
    layer.toggleParallax = isCropped || properties.has("fitByParallax") || properties.has("fitByScale") ||
                           axisValue(properties, "parallax", "parallaxX") || properties.number("parallaxY");

    if (properties.has("fitByParallax")) {
        // A layer 50 cells wide at scale 1 on a map 100 wide gets the parallax (50 / 100) squared,
        // 0.25. This key wins if fitByScale is there too.
        layer.parallaxX = std::pow(layer.width * layer.scaleX / map.width, 2);
        layer.parallaxY = std::pow(layer.height * layer.scaleY / map.height, 2);
    } else if (properties.has("fitByScale")) {
        // Here the same layer with no parallax property gets the scale 100 * 1 / 50 = 2. It is
        // written back so that the properties agree with the fields.
        layer.scaleX = map.width * properties.number("parallaxX", 1) / layer.width;
        layer.scaleY = map.height * properties.number("parallaxY", 1) / layer.height;
        properties.set("scaleX", layer.scaleX);
        properties.set("scaleY", layer.scaleY);
    }
}

// Each channel is replaced on its own: over a light of 0.6, 0.6, 0.6, a lightRed of 1 gives 1,
// 0.6, 0.6.
Color withOwnLight(const LayerRecord& layer, Rgb light) {
    for (std::size_t channel = 0; channel < light.size(); ++channel)
        light[channel] = layer.properties.number(kOwnLightNames[channel], light[channel]);
    return colorOf(light);
}

Rgb lightOfLevel(const MapRecord& map, int level) {
    Rgb light{1, 1, 1};
    if (map.properties.text("lightingStyle") != "diminish" || level < 1 || level > map.numLevels) return light;
    // The top level loses nothing and each level below it loses one more lightRate. With 3 levels,
    // a rate of 0.25 and a start of 1, levels 3, 2 and 1 get 1, 0.75 and 0.5.
    const double loss = map.properties.number("lightRate", 0) * (map.numLevels - level);
    for (std::size_t channel = 0; channel < light.size(); ++channel)
        light[channel] = std::max(0.0, map.properties.number(kStartLightNames[channel], 1) - loss);
    return light;
}

std::optional<TileAnimation> animationOf(const Properties& properties, int localId) {
    const auto listed = numberList(properties, "animFrames");
    const auto select = properties.text("animFrameSelect");
    if (!listed || listed->empty() || (select != "relative" && select != "absolute")) return {};

    TileAnimation animation{.time = properties.number("animDelay", 0), .sync = properties.integer("animSync", 1)};
    // Local ids count from 0 but frames from 1. For local id 4 a relative entry of 2 gives 5 + 2 =
    // 7 and an entry of 0 gives the tile itself, 5; an absolute entry is taken as it stands.
    const double base = select == "relative" ? localId + 1.0 : 0.0;
    for (const double entry : *listed)
        animation.frames.push_back(cellIndexOf(base + entry, 1));
    return animation;
}

} // namespace

MapRecord prepareMap(MapFile file, bool decodesFlips) {
    MapRecord& map = file.map;
    if (map.layers.empty()) failField("layers", "must hold at least one layer");
    for (LayerRecord& layer : map.layers) {
        // A saved file keeps the sizes it brings; otherwise a layer's own width and height
        // properties may override them.
        if (!file.isSaved) {
            layer.fullWidth = sizeProperty(layer.properties, "width", layer.fullWidth);
            layer.fullHeight = sizeProperty(layer.properties, "height", layer.fullHeight);
        }
        layer.width = layer.fullWidth;
        layer.height = layer.fullHeight;
    }
    // Has to come before buildGrids, which allocates by these sizes.
    checkSize(map);
    checkTilesets(map);
    checkPaths(map.properties, "properties.", {"defaultNormalMap"});

    if (!file.isSaved) {
        buildGrids(file, decodesFlips);
        // This changes the objects in place, so running it twice would double them twice.
        if (map.isIsometric()) squareUp(map);
    }
    // Comes after squareUp, so the limit applies to the doubled coordinates.
    checkObjects(map);
    map.lightLayerFalloff = rgbValue(map.properties, "lightLayerFalloff").value_or(map.lightLayerFalloff);
    map.lightLevelFalloff = rgbValue(map.properties, "lightLevelFalloff").value_or(map.lightLevelFalloff);
    indexLargeTiles(map);
    // `map` is a reference into `file`, so without the move the whole record would be copied.
    return std::move(map);
}

void deriveForLoad(MapRecord& map) {
    map.numLevels = 1;
    int level = 1;
    for (LayerRecord& layer : map.layers) {
        deriveLayer(layer);
        fitLayer(map, layer);
        // Counts each change of level from one layer to the next, starting from level 1: levels 1,
        // 1, 2, 3 give 3, but 1, 2, 1 also give 3. The count is right only if the layers of a
        // level stand together and the levels follow on from 1.
        if (layer.level != std::exchange(level, layer.level)) ++map.numLevels;
        for (const auto& object : layer.objects)
            object->wasDrawn = false;
    }
    // Waits for the end of the loop because lightOfLevel measures from the final numLevels.
    deriveLayerLights(map);
    for (LayerRecord& layer : map.layers)
        layer.light = withOwnLight(layer, rgbOf(layer.light));
    deriveTileData(map);
}

void deriveLayer(LayerRecord& layer) {
    Properties& properties = layer.properties;
    layer.level = properties.integer("level", 1);
    layer.scaleX = scaleValue(properties, "scaleX");
    layer.scaleY = scaleValue(properties, "scaleY");
    // The values in use are written back, so later readers of the properties find the defaults as
    // well.
    properties.set("level", static_cast<double>(layer.level));
    properties.set("scaleX", layer.scaleX);
    properties.set("scaleY", layer.scaleY);
    // The parallax is held relative to the scale: a property of 1 at scale 2 gives 0.5. Without
    // the property the scale is divided by itself and gives exactly 1, which chooseReferenceLayer
    // tests for.
    layer.parallaxX = axisValue(properties, "parallax", "parallaxX").value_or(layer.scaleX) / layer.scaleX;
    layer.parallaxY = axisValue(properties, "parallax", "parallaxY").value_or(layer.scaleY) / layer.scaleY;
}

void deriveLayerLights(MapRecord& map) {
    const bool hasStyle = map.properties.has("lightingStyle");
    for (const char* name : kStartLightNames) {
        if (hasStyle && !map.properties.find(name)) map.properties.set(name, "1");
    }
    for (LayerRecord& layer : map.layers)
        layer.light = hasStyle ? withOwnLight(layer, lightOfLevel(map, layer.level)) : kWhite;
}

void deriveTileData(MapRecord& map) {
    // Emptied first, so a tile whose properties were removed or changed keeps no old opacity; the
    // same goes for the animations below.
    map.opacity.clear();
    for (TilesetRecord& tileset : map.tilesets) {
        tileset.animations.clear();
        for (const auto& [id, properties] : tileset.tileproperties) {
            if (auto animation = animationOf(*properties, id)) tileset.animations[id] = std::move(*animation);
            // Animations are keyed by the id within the tileset, opacities by the map-wide tile:
            // id 4 in a tileset from 101 is 105.
            if (const auto opacity = rgbValue(*properties, "opacity")) map.opacity[tileset.firstgid + id] = *opacity;
        }
    }
}

// Each cell that a large tile covers gets an entry naming the tile's anchor, so a tile of 2 by 3
// cells adds up to six. The index reflects the grids at the time of the call.
void indexLargeTiles(MapRecord& map) {
    std::int64_t entries = 0;
    for (LayerRecord& layer : map.layers) {
        const CellRect cells = layer.world.bounds();
        std::vector<CoveredCells::Entry> covering;
        // Runs of one tile are common, and a layer larger than the map holds many.
        Gid last = 0;
        bool isLarge = false;
        std::as_const(layer.world).forEachStored([&](Cell anchor, Gid gid) {
            // The shape is measured again only when the tile differs from the one before it.
            if (gid != std::exchange(last, gid)) {
                const CellRect shape = map.footprint(gid, {});
                isLarge = shape.width() > 1 || shape.height() > 1;
            }
            if (!isLarge) return;
            const CellRect covered = map.footprint(gid, anchor);
            const std::int64_t count = std::int64_t{covered.width()} * covered.height();
            // The total runs over all layers and is tested before the entries are added, so an
            // absurd tile fails before it uses memory.
            if ((entries += count) > kMostLargeTileEntries)
                failField("tilesets", "have tiles that cover too many cells");
            covered.forEach([&](Cell cell) {
                // A covered cell is folded into the layer's extent where the fold allows it and
                // dropped if it still falls outside.
                if (const Cell folded = cells.fold(cell); cells.contains(folded)) covering.emplace_back(folded, anchor);
            });
        });
        layer.largeTiles = CoveredCells(std::move(covering));
    }
}

LayerRecord emptyLayer(const MapRecord& map, int width, int height) {
    LayerRecord layer{.fullWidth = width, .fullHeight = height, .width = width, .height = height};
    const CellRect cells = map.extentOf(width, height);
    layer.world = Grid<Gid>(cells);
    layer.flipRotation = Grid<FlipCode>(cells);
    // With no properties to read, this sets level, scale and parallax to 1 and writes the level
    // and scale into the new layer's properties.
    deriveLayer(layer);
    return layer;
}

void checkSize(const MapRecord& map, std::int64_t moreColumns, std::int64_t moreRows, int moreLayers) {
    if (moreLayers > kMostLayers - map.layerCount()) {
        failField("layers", fmt::format("must be at most {}", kMostLayers));
    }
    const auto cellsOf = [&](int width, int height) {
        // The limit on each side is tested before the product is taken, and the sums are 64 bits
        // wide.
        if (std::max(width + moreColumns, height + moreRows) > kMostCellsAcross) {
            failField("width and height", fmt::format("must be at most {}", kMostCellsAcross));
        }
        return (width + moreColumns) * (height + moreRows);
    };
    // The call is made even with no layers to add, so the map's own sides are tested every time.
    std::int64_t cells = moreLayers * cellsOf(map.width, map.height);
    for (const LayerRecord& layer : map.layers)
        cells += cellsOf(std::max(layer.fullWidth, map.width), std::max(layer.fullHeight, map.height));
    if (cells > kMostCells) {
        failField("width and height", fmt::format("give the layers more than {} cells together", kMostCells));
    }
}

int chooseReferenceLayer(const MapRecord& map) {
    std::optional<int> scaled;
    for (int number = 1; number <= map.layerCount(); ++number) {
        const LayerRecord& layer = map.layer(number);
        if (layer.parallaxX != 1 || layer.parallaxY != 1) continue;
        if (layer.scaleX == 1 && layer.scaleY == 1) return number;
        // Only a candidate, since a later layer without scale still wins: parallax 0.5, then scale
        // 2, then a plain layer gives 3, and without the third it gives 2.
        if (!scaled) scaled = number;
    }
    return scaled.value_or(1);
}

} // namespace dz::ostrel
