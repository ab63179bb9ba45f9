/*
 * Turns sets of grid cells into rectangles, connected groups and bounds, and mixes a cell into a
 * repeatable number. Merging and bounding rely on the set's reading order, row by row and left to
 * right, so another sort order of Cell would break both. Nothing is kept between calls.
 */
#include "maps/Cells.h"

namespace dz::bake {

std::vector<Cell> CellRect::cells() const {
    std::vector<Cell> all;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column)
            all.push_back({column, row});
    }
    return all;
}

std::vector<CellRect> mergeIntoRects(const CellSet& cells) {
    std::vector<CellRect> rects;
    for (const Cell start : cells) {
        if (cells.contains(start + kLeft)) continue;
        CellRect run{start.x, start.y};
        while (cells.contains({run.x + run.width, run.y}))
            ++run.width;
        // Rows arrive top down, so a rectangle grows only while it ends just above this run. Runs
        // at x 0 with widths 3, 3 and 2 in rows 0 to 2 give one 3x2 rectangle and one 2x1.
        const auto above = std::find_if(rects.begin(), rects.end(), [&](const CellRect& rect) {
            return rect.x == run.x && rect.width == run.width && rect.y + rect.height == run.y;
        });
        if (above == rects.end()) {
            rects.push_back(run);
        } else {
            ++above->height;
        }
    }
    return rects;
}

std::vector<CellSet> splitIntoRegions(CellSet cells) {
    std::vector<CellSet> regions;
    while (!cells.empty()) {
        CellSet& region = regions.emplace_back();
        for (std::vector<Cell> open{*cells.begin()}; !open.empty();) {
            const Cell cell = open.back();
            open.pop_back();
            // Erasing doubles as the visited mark: a cell already taken, or never in the set,
            // gives 0.
            if (cells.erase(cell) == 0) continue;
            region.insert(cell);
            for (const Cell step : {kLeft, kRight, kUp, kDown})
                open.push_back(cell + step);
        }
    }
    return regions;
}

CellRect boundsOf(const CellSet& cells) {
    const auto [left, right] =
        std::minmax_element(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.x < b.x; });
    // The set must not be empty, as its first and last cells give the top and bottom rows.
    const int top = cells.begin()->y;
    return {left->x, top, right->x - left->x + 1, cells.rbegin()->y - top + 1};
}

std::uint32_t hashOf(Cell cell, int salt) {
    std::uint32_t mixed = 0x9E3779B9U;
    for (const int part : {cell.x, cell.y, salt}) {
        mixed = (mixed ^ static_cast<std::uint32_t>(part)) * 0x85EBCA6BU;
        mixed ^= mixed >> 15U;
    }
    mixed *= 0xC2B2AE35U;
    return mixed ^ (mixed >> 16U);
}

} // namespace dz::bake
