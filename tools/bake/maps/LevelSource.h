#pragma once

#include "maps/Words.h"

namespace dz::bake {

// A rectangle in pixels.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box of(const CellRect& cells);
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    CellRect coveredCells() const;
};

// What a line of the object list or a letter of the legend puts into the level.
struct Thing {
    enum class Sort { Sky, Solid, Back, Breakable, Secret, Track, Prop, Mark, Object };

    SourceLine line;
    Sort sort = Sort::Object;
    std::string name;                              // the material, piece or subType
    std::optional<std::pair<double, double>> size; // in pixels
    Settings settings;
};

// A line of the object list.
struct Listed {
    Thing thing;
    std::optional<std::pair<double, double>> corner; // in pixels
    bool isExact = false;                            // the corner is the object's own, not that of the cell it sits on
};

// All the cells that hold one letter of the legend.
struct Stamped {
    Thing thing;
    CellSet cells;
};

// A .level file, understood word by word but not yet put together.
struct LevelSource {
    static LevelSource read(const std::vector<SourceLine>& lines, const std::vector<SourceLine>& standingLegend);

    SourceLine start;
    std::string place = "junkyard";
    Cell size;
    bool isFenced = false;
    bool isChart = false; // it is looked at and not played, like the world map
    std::vector<CellRect> grids;
    std::vector<Stamped> stamped;
    std::vector<Listed> listed;
    std::vector<SourceLine> rows;      // of the grids
    std::map<Cell, std::size_t> rowOf; // the one that wrote each cell of a grid

    const SourceLine* rowAt(Cell cell) const;
};

} // namespace dz::bake
