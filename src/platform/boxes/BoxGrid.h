#pragma once

#include "platform/core/FunctionRef.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace dz {

using BoxSlot = std::uint32_t;

// Which boxes lie in which cells. The endless plane of cells is folded onto a fixed table of buckets, so a box that
// falls for ever or spans a whole level costs no more memory, and a look-up needs no hashing. A box that would fill
// many buckets waits in a list of its own, which every look-up reads, and each box leaves its buckets in steps of
// constant time, so that many large boxes do not make a level quadratic to build or clear.
class BoxGrid {
public:
    explicit BoxGrid(double cellSize);

    void insert(BoxSlot slot, const Rect& rect);
    void erase(BoxSlot slot);
    void move(BoxSlot slot, const Rect& rect);
    // Visits once each box that shares a cell with `area`, until the visitor answers false. The visitor must leave
    // the grid alone.
    void visit(const Rect& area, FunctionRef<bool(BoxSlot)> visitor) const;
    // Whether a visit of `area` would find that box.
    bool meets(BoxSlot slot, const Rect& area) const;

private:
    // Both ends included.
    struct Cells {
        int left, top, right, bottom;
        friend bool operator==(const Cells&, const Cells&) = default;
    };

    // A box's place in one of its buckets: its slot, and which of its buckets this is.
    struct Entry {
        BoxSlot slot;
        std::uint32_t nth;
    };

    Cells cellsUnder(const Rect& rect) const;
    static bool isWide(const Cells& cells);
    template <class Action>
    static void forEachBucket(const Cells& cells, Action action);

    double cellSize_;
    std::vector<std::vector<Entry>> buckets_;
    std::vector<BoxSlot> wide_;
    std::vector<Cells> cellsOfSlot_;
    // For each slot, its index in each of its buckets in turn, or in the wide list.
    std::vector<std::vector<std::uint32_t>> placesOfSlot_;
};

} // namespace dz
