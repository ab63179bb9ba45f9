/*
 * Files box slots under the grid cells they cover, so that a look-up reads the buckets under an
 * area and the wide list, not the whole world. Insert notes the box's place in each bucket in the
 * order that forEachBucket takes, and erase walks the same order to find those places again. The
 * grid keeps cells and no rectangles, so its answers are candidates for an exact test by the
 * caller.
 */
#include "platform/boxes/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace dz {
namespace {

constexpr int kColumns = 128;
constexpr int kRows = 64;
constexpr double kFarthestCell = 1e9;
// A box that would fill more buckets than this is kept in the wide list instead.
constexpr std::int64_t kMostBuckets = 256;

// Cells 128 columns or 64 rows apart share a bucket. The cast wraps negative cells, and as both
// sizes are powers of two the remainder runs on evenly: column -1 falls in 127, next to 0.
std::size_t bucketOf(int column, int row) {
    return static_cast<std::size_t>(row) % kRows * kColumns + static_cast<std::size_t>(column) % kColumns;
}

int toCell(double value) {
    return static_cast<int>(std::clamp(value, -kFarthestCell, kFarthestCell));
}

} // namespace

BoxGrid::BoxGrid(double cellSize) : cellSize_(cellSize), buckets_(std::size_t{kColumns} * kRows) {}

// Stops after 128 columns and 64 rows, where the fold would come round again, so no bucket is
// visited twice.
template <class Action>
void BoxGrid::forEachBucket(const Cells& cells, Action action) {
    const int right = std::min(cells.right, cells.left + kColumns - 1);
    const int bottom = std::min(cells.bottom, cells.top + kRows - 1);
    for (int row = cells.top; row <= bottom; ++row) {
        for (int column = cells.left; column <= right; ++column)
            action(bucketOf(column, row));
    }
}

bool BoxGrid::isWide(const Cells& cells) {
    const std::int64_t columns = std::min<std::int64_t>(std::int64_t{cells.right} - cells.left + 1, kColumns);
    const std::int64_t rows = std::min<std::int64_t>(std::int64_t{cells.bottom} - cells.top + 1, kRows);
    return columns * rows > kMostBuckets;
}

// Where memory runs out, the grid is left as it was.
void BoxGrid::insert(BoxSlot slot, const Rect& rect) {
    // The test reads cellsOfSlot_, so that one grows last: if its growth throws, the next insert
    // of this slot comes here again.
    if (slot >= cellsOfSlot_.size()) {
        placesOfSlot_.resize(slot + 1);
        cellsOfSlot_.resize(slot + 1);
    }
    const Cells& cells = cellsOfSlot_[slot] = cellsUnder(rect);
    std::vector<std::uint32_t>& places = placesOfSlot_[slot];
    places.clear();
    if (isWide(cells)) {
        // Reserved first, so that nothing can throw once the slot is in the wide list.
        places.reserve(1);
        wide_.push_back(slot);
        places.push_back(static_cast<std::uint32_t>(wide_.size() - 1));
        return;
    }
    const auto span = [](int first, int last, int most) {
        return static_cast<std::size_t>(std::min<std::int64_t>(std::int64_t{last} - first + 1, most));
    };
    // With room for the full count, only a bucket's own growth can throw below, and places.size()
    // then tells how many entries went in.
    places.reserve(span(cells.left, cells.right, kColumns) * span(cells.top, cells.bottom, kRows));
    try {
        forEachBucket(cells, [&](std::size_t bucket) {
            std::vector<Entry>& entries = buckets_[bucket];
            entries.push_back({slot, static_cast<std::uint32_t>(places.size())});
            places.push_back(static_cast<std::uint32_t>(entries.size() - 1));
        });
    } catch (...) {
        // Each entry made so far is still the last of its bucket, so popping in the same order
        // takes out just those.
        std::size_t entered = places.size();
        forEachBucket(cells, [&](std::size_t bucket) {
            if (entered == 0) return;
            --entered;
            buckets_[bucket].pop_back();
        });
        places.clear();
        throw;
    }
}

// The last entry of each list takes the place of the one that goes.
void BoxGrid::erase(BoxSlot slot) {
    const std::vector<std::uint32_t>& places = placesOfSlot_[slot];
    if (isWide(cellsOfSlot_[slot])) {
        const BoxSlot last = wide_.back();
        wide_[places[0]] = last;
        placesOfSlot_[last][0] = places[0];
        wide_.pop_back();
        return;
    }
    std::size_t nth = 0;
    forEachBucket(cellsOfSlot_[slot], [&](std::size_t bucket) {
        std::vector<Entry>& entries = buckets_[bucket];
        const std::uint32_t place = places[nth++];
        const Entry last = entries.back();
        entries[place] = last;
        // With A, B and C in a bucket, erasing A moves C to place 0 and notes that here. Where the
        // box is itself the last, it writes its own place back.
        placesOfSlot_[last.slot][last.nth] = place;
        entries.pop_back();
    });
}

void BoxGrid::move(BoxSlot slot, const Rect& rect) {
    // The buckets depend on the cells alone, so a small step within them costs nothing more.
    if (cellsUnder(rect) == cellsOfSlot_[slot]) return;
    erase(slot);
    insert(slot, rect);
}

void BoxGrid::visit(const Rect& area, FunctionRef<bool(BoxSlot)> visitor) const {
    const Cells wanted = cellsUnder(area);
    const auto overlap = [&](BoxSlot slot) -> std::optional<std::pair<int, int>> {
        const Cells& own = cellsOfSlot_[slot];
        const int left = std::max(own.left, wanted.left);
        const int top = std::max(own.top, wanted.top);
        if (left > std::min(own.right, wanted.right) || top > std::min(own.bottom, wanted.bottom)) return {};
        return std::pair{left, top};
    };
    for (const BoxSlot slot : wide_) {
        if (overlap(slot) && !visitor(slot)) return;
    }
    bool goesOn = true;
    forEachBucket(wanted, [&](std::size_t bucket) {
        for (std::size_t i = 0; goesOn && i < buckets_[bucket].size(); ++i) {
            // A box that shares several cells with the area counts in the first of them only.
            const BoxSlot slot = buckets_[bucket][i].slot;
            const auto corner = overlap(slot);
            // A box in columns 2 to 4 and an area over 3 to 5 share 3 and 4; the visitor is asked
            // in 3 alone.
            if (corner && bucketOf(corner->first, corner->second) == bucket) goesOn = visitor(slot);
        }
    });
}

bool BoxGrid::meets(BoxSlot slot, const Rect& area) const {
    const Cells wanted = cellsUnder(area);
    const Cells& own = cellsOfSlot_[slot];
    return std::max(own.left, wanted.left) <= std::min(own.right, wanted.right) &&
           std::max(own.top, wanted.top) <= std::min(own.bottom, wanted.bottom);
}

BoxGrid::Cells BoxGrid::cellsUnder(const Rect& rect) const {
    const int left = toCell(std::floor(rect.left() / cellSize_));
    const int top = toCell(std::floor(rect.top() / cellSize_));
    // The far edge is exclusive: with cells of 32, a box from 0 to 64 covers cells 0 and 1. The
    // max gives a rectangle without size the one cell it stands in.
    return {left, top, std::max(left, toCell(std::ceil(rect.right() / cellSize_)) - 1),
            std::max(top, toCell(std::ceil(rect.bottom() / cellSize_)) - 1)};
}

} // namespace dz
