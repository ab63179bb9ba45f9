#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <set>
#include <vector>

namespace dz::bake {

inline constexpr int kTileSize = 24;

// A place in a level's grid, counted from 0 at the top left. Cells sort in reading order.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr auto operator<=>(Cell a, Cell b) { return a.y != b.y ? a.y <=> b.y : a.x <=> b.x; }
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
};

inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kRight{1, 0};
inline constexpr Cell kUp{0, -1};
inline constexpr Cell kDown{0, 1};

struct CellRect {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    bool contains(Cell cell) const { return cell.x >= x && cell.x < x + width && cell.y >= y && cell.y < y + height; }
    std::vector<Cell> cells() const;
};

using CellSet = std::set<Cell>;

// Covers the cells with rectangles. Rows are never cut, so no floor has a seam for a foot to catch on.
std::vector<CellRect> mergeIntoRects(const CellSet& cells);

// The groups of cells that touch side to side.
std::vector<CellSet> splitIntoRegions(CellSet cells);

CellRect boundsOf(const CellSet& cells);

// A well-mixed number that depends on its arguments alone, so that a level always bakes the same.
std::uint32_t hashOf(Cell cell, int salt);

// One value for each cell of a level.
template <class Value>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height) : bounds_{0, 0, width, height}, values_(static_cast<std::size_t>(width * height)) {}

    const CellRect& bounds() const { return bounds_; }
    Value& operator[](Cell cell) { return values_.at(indexOf(cell)); }

    // The border cells continue outward for ever, so that ground shows no edge where the map ends.
    const Value& operator()(Cell cell) const {
        return values_[indexOf({std::clamp(cell.x, 0, bounds_.width - 1), std::clamp(cell.y, 0, bounds_.height - 1)})];
    }

private:
    std::size_t indexOf(Cell cell) const { return static_cast<std::size_t>(cell.y * bounds_.width + cell.x); }

    CellRect bounds_{0, 0, 0, 0};
    std::vector<Value> values_;
};

} // namespace dz::bake
