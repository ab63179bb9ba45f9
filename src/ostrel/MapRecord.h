#pragma once

#include "ostrel/CoveredCells.h"
#include "ostrel/Grid.h"
#include "ostrel/ObjectRecord.h"
#include "platform/display/Color.h"

#include <array>
#include <deque>
#include <map>
#include <memory>

namespace dz::ostrel {

// Red, green and blue amounts of light, which may leave the range of a colour.
using Rgb = std::array<double, 3>;

constexpr Rgb rgbOf(Color color) {
    return {color.r, color.g, color.b};
}

constexpr Color colorOf(const Rgb& rgb) {
    return {rgb[0], rgb[1], rgb[2]};
}

enum class Orientation { Orthogonal, Isometric, Staggered };

// The editor's flip flags of a cell: horizontal 4, vertical 2, diagonal 1.
using FlipCode = std::uint8_t;

struct TileAnimation {
    std::vector<int> frames; // of the tileset's sheet, from 1
    double time = 0;         // of one pass, in milliseconds
    int sync = 1;
};

struct TilesetRecord {
    Gid firstgid = 1;
    std::string name;
    std::string image; // inside the resource folder
    int imagewidth = 0;
    int imageheight = 0;
    int tilewidth = 0;
    int tileheight = 0;
    int margin = 0;
    int spacing = 0;
    Properties properties;
    // Both by local tile id, from 0. A drawn tile shares the properties it was drawn with.
    std::map<int, std::shared_ptr<Properties>> tileproperties;
    std::map<int, TileAnimation> animations;

    int columns() const;
    // The tiles a row of a picture of that width holds.
    int columnsIn(int width) const;
    int numFrames() const;
};

struct LayerRecord {
    enum class Kind { Tiles, Objects, Image };

    std::string name;
    Kind kind = Kind::Tiles;
    std::string image;
    Properties properties;
    // The size as the file gave it, plus growth, and the size after the layer's own properties have had their say.
    int fullWidth = 0;
    int fullHeight = 0;
    int width = 0;
    int height = 0;

    Grid<Gid> world;
    Grid<FlipCode> flipRotation;
    // For each cell that a tile larger than a cell covers, the cell that the tile stands in.
    CoveredCells largeTiles;
    std::vector<std::shared_ptr<ObjectRecord>> objects;
    std::optional<Grid<double>> heightMap;
    std::optional<Grid<double>> perlinLighting;

    // Derived from the properties.
    int level = 1;
    double scaleX = 1;
    double scaleY = 1;
    double parallaxX = 1;
    double parallaxY = 1;
    bool toggleParallax = false;
    Color light;

    bool isSpriteLayer() const { return properties.has("spriteLayer"); }
    bool isObjectLayer() const { return properties.has("objectLayer"); }
    bool isParallax() const { return parallaxX != 1 || parallaxY != 1 || toggleParallax; }
};

// Gids from `first` to `last` of an appended map, and what was added to them in this one.
struct GidRange {
    Gid first = 0;
    Gid last = 0;
    Gid delta = 0;

    bool operator==(const GidRange&) const = default;
};

// Where a gid is found. The frame in the tileset's sheet is `localId` + 1.
struct TileRef {
    int tileset = 1;
    int localId = -1;
};

// A map as it is now. The cache and the loaded map share one record, so every edit outlives a reload.
struct MapRecord {
    // In cells, added ones included.
    int width = 0;
    int height = 0;
    int tilewidth = 0;
    int tileheight = 0;
    Orientation orientation = Orientation::Orthogonal;
    Properties properties;
    std::vector<TilesetRecord> tilesets;
    std::deque<LayerRecord> layers;
    // How many columns lie left of column 1, and rows above row 1.
    int locOffsetX = 0;
    int locOffsetY = 0;
    double isoRatio = 1;
    int numLevels = 1;
    Rgb lightLayerFalloff{0, 0, 0};
    Rgb lightLevelFalloff{1, 1, 1};
    std::map<Gid, Rgb> opacity; // the light that a tile blocks
    std::optional<Grid<double>> heightMap;
    std::optional<Grid<double>> perlinLighting;
    // For each map appended, by its path, the ranges its tiles were renumbered by; those of earlier appends first.
    std::map<std::string, std::vector<GidRange>> adjustGID;

    // Layers count from 1. A number that the map does not have is a programming error.
    int layerCount() const { return static_cast<int>(layers.size()); }
    bool hasLayer(int number) const { return number >= 1 && number <= layerCount(); }
    LayerRecord& layer(int number) { return layers.at(static_cast<std::size_t>(number - 1)); }
    const LayerRecord& layer(int number) const { return layers.at(static_cast<std::size_t>(number - 1)); }
    const TilesetRecord& tileset(int number) const { return tilesets.at(static_cast<std::size_t>(number - 1)); }

    bool isIsometric() const { return orientation == Orientation::Isometric; }
    CellRect extentOf(int columns, int rows) const {
        return {1 - locOffsetX, 1 - locOffsetY, columns - locOffsetX, rows - locOffsetY};
    }
    CellRect extent() const { return extentOf(width, height); }
    CellRect extent(const LayerRecord& layer) const { return extentOf(layer.width, layer.height); }
    // The same block in level units.
    Rect area(const CellRect& cells) const {
        return {(cells.left - 1.0) * tilewidth, (cells.top - 1.0) * tileheight,
                static_cast<double>(cells.width()) * tilewidth, static_cast<double>(cells.height()) * tileheight};
    }
    Cell cellAt(Vec2 position) const {
        return {cellIndexOf(position.x, tilewidth), cellIndexOf(position.y, tileheight)};
    }
    Vec2 centreOf(Cell cell) const { return {(cell.x - 0.5) * tilewidth, (cell.y - 0.5) * tileheight}; }

    // Absent for an empty cell and in a map without tilesets.
    std::optional<TileRef> findTile(Gid gid) const;
    std::shared_ptr<Properties> propertiesOf(Gid gid) const;
    // The cells covered by that tile when it stands in `anchor`: it reaches right and up.
    CellRect footprint(Gid gid, Cell anchor) const;
    // The layer's light, times the cell's factor where the map or the layer has a grid of them.
    Color lightAt(const LayerRecord& layer, Cell cell) const;
    // The map's grid of heights, else the layer's, else null.
    const Grid<double>* heightsOf(const LayerRecord& layer) const;
    // The cell is folded into the layer once, wrap or no wrap. Absent if it still lies outside.
    std::optional<Gid> tileAt(Cell cell, int layerNumber) const;
};

// One layer's share of a cell.
struct LayerTile {
    int layer = 1;
    std::optional<Gid> tile;
    Properties* properties = nullptr;
    int level = 1;
    double scaleX = 1;
    double scaleY = 1;
};

// How `expandMapBounds` adds to a map: the bounds name cells, the pushes count them.
struct Growth {
    std::optional<int> leftBound;
    std::optional<int> rightBound;
    std::optional<int> topBound;
    std::optional<int> bottomBound;
    int pushLeft = 0;
    int pushRight = 0;
    int pushUp = 0;
    int pushDown = 0;
};

} // namespace dz::ostrel
