#pragma once

#include "ostrel/Cell.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace dz::ostrel {

// For each cell that a tile larger than a cell covers, the cells that such tiles stand in. It costs only the cells
// that it lists.
class CoveredCells {
public:
    // A covered cell, and the cell of a tile that covers it.
    using Entry = std::pair<Cell, Cell>;

    CoveredCells() = default;
    // The anchors of one cell keep the order in which they come here.
    explicit CoveredCells(std::vector<Entry> entries) : entries_(std::move(entries)) {
        std::stable_sort(entries_.begin(), entries_.end(), isBefore);
    }

    // Empty for a cell that no large tile covers.
    std::vector<Cell> at(Cell covered) const {
        std::vector<Cell> anchors;
        auto entry = std::lower_bound(entries_.begin(), entries_.end(), Entry{covered, {}}, isBefore);
        for (; entry != entries_.end() && entry->first == covered; ++entry)
            anchors.push_back(entry->second);
        return anchors;
    }

private:
    static bool isBefore(const Entry& a, const Entry& b) {
        return std::tie(a.first.x, a.first.y) < std::tie(b.first.x, b.first.y);
    }

    std::vector<Entry> entries_;
};

} // namespace dz::ostrel
