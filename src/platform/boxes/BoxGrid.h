#pragma once

#include "platform/core/FunctionRef.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace dz {

using BoxSlot = std::uint32_t;

// Which boxes lie in which cells. The endless plane of cells is folded onto a fixed table of buckets, so a box that
// falls for ever or spans a whole level costs no more memory, and a look-up needs no hashing.
class BoxGrid {
public:
    explicit BoxGrid(double cellSize);

    void insert(BoxSlot slot, const Rect& rect);
    void erase(BoxSlot slot);
    void move(BoxSlot slot, const Rect& rect);
    // Visits once each box that shares a cell with `area`. The visitor must leave the grid alone.
    void visit(const Rect& area, FunctionRef<void(BoxSlot)> visitor) const;

private:
    // Both ends included.
    struct Cells {
        int left, top, right, bottom;
        friend bool operator==(const Cells&, const Cells&) = default;
    };

    Cells cellsUnder(const Rect& rect) const;
    template <class Action>
    static void forEachBucket(const Cells& cells, Action action);

    double cellSize_;
    std::vector<std::vector<BoxSlot>> buckets_;
    std::vector<Cells> cellsOfSlot_;
};

} // namespace dz
