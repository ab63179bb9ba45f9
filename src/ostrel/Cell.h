#pragma once

#include <algorithm>
#include <cstdint>

namespace dz::ostrel {

// Names one tile across all tilesets of a map; 0 is an empty cell. Wide enough for a file's value with its flip bits.
using Gid = std::int64_t;

// A tile location: column and row, counted from 1.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
};

// The directions in which a layer repeats.
struct Wrap {
    bool x = false;
    bool y = false;
};

// A block of cells, all four edges included.
struct CellRect {
    int left = 1;
    int top = 1;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool contains(Cell cell) const {
        return cell.x >= left && cell.x <= right && cell.y >= top && cell.y <= bottom;
    }
    constexpr bool overlaps(const CellRect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr CellRect grownBy(int columns, int rows) const {
        return {left - columns, top - rows, right + columns, bottom + rows};
    }
    constexpr CellRect clippedTo(const CellRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    // Moves a cell that lies outside by one width or height towards the block, once only.
    constexpr Cell fold(Cell cell, Wrap wrap = {true, true}) const {
        if (wrap.x) cell.x += cell.x < left ? width() : cell.x > right ? -width() : 0;
        if (wrap.y) cell.y += cell.y < top ? height() : cell.y > bottom ? -height() : 0;
        return cell;
    }

    // The same, as often as it takes. The block is not empty.
    constexpr Cell wrapped(Cell cell, Wrap wrap = {true, true}) const {
        if (wrap.x) cell.x = left + ((cell.x - left) % width() + width()) % width();
        if (wrap.y) cell.y = top + ((cell.y - top) % height() + height()) % height();
        return cell;
    }

    // The block and everything that folds into it.
    constexpr CellRect withFolds() const { return grownBy(width(), height()); }

    // Column by column, each from the top.
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (int x = left; x <= right; ++x) {
            for (int y = top; y <= bottom; ++y)
                visit(Cell{x, y});
        }
    }

    friend constexpr bool operator==(const CellRect&, const CellRect&) = default;
};

// ceil(position / tileSize), so a boundary belongs to the cell before it. Positions beyond any map, infinite or
// undefined ones too, give a cell beyond any map.
constexpr int cellIndexOf(double position, double tileSize) {
    constexpr int kFar = 1 << 28;
    const double cells = position / tileSize;
    if (!(cells > -kFar)) return -kFar;
    if (cells > kFar) return kFar;
    const int whole = static_cast<int>(cells);
    return whole + (cells > whole ? 1 : 0);
}

} // namespace dz::ostrel
