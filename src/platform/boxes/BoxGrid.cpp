#include "platform/boxes/BoxGrid.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr int kColumns = 128;
constexpr int kRows = 64;
constexpr double kFarthestCell = 1e9;

std::size_t bucketOf(int column, int row) {
    return static_cast<std::size_t>(row) % kRows * kColumns + static_cast<std::size_t>(column) % kColumns;
}

int toCell(double value) {
    return static_cast<int>(std::clamp(value, -kFarthestCell, kFarthestCell));
}

} // namespace

BoxGrid::BoxGrid(double cellSize) : cellSize_(cellSize), buckets_(std::size_t{kColumns} * kRows) {}

template <class Action>
void BoxGrid::forEachBucket(const Cells& cells, Action action) {
    const int right = std::min(cells.right, cells.left + kColumns - 1);
    const int bottom = std::min(cells.bottom, cells.top + kRows - 1);
    for (int row = cells.top; row <= bottom; ++row) {
        for (int column = cells.left; column <= right; ++column)
            action(bucketOf(column, row));
    }
}

void BoxGrid::insert(BoxSlot slot, const Rect& rect) {
    if (slot >= cellsOfSlot_.size()) cellsOfSlot_.resize(slot + 1);
    cellsOfSlot_[slot] = cellsUnder(rect);
    forEachBucket(cellsOfSlot_[slot], [&](std::size_t bucket) { buckets_[bucket].push_back(slot); });
}

void BoxGrid::erase(BoxSlot slot) {
    forEachBucket(cellsOfSlot_[slot], [&](std::size_t bucket) { std::erase(buckets_[bucket], slot); });
}

void BoxGrid::move(BoxSlot slot, const Rect& rect) {
    if (cellsUnder(rect) == cellsOfSlot_[slot]) return;
    erase(slot);
    insert(slot, rect);
}

void BoxGrid::visit(const Rect& area, FunctionRef<void(BoxSlot)> visitor) const {
    const Cells wanted = cellsUnder(area);
    forEachBucket(wanted, [&](std::size_t bucket) {
        for (const BoxSlot slot : buckets_[bucket]) {
            const Cells& own = cellsOfSlot_[slot];
            const int left = std::max(own.left, wanted.left);
            const int top = std::max(own.top, wanted.top);
            if (left > std::min(own.right, wanted.right) || top > std::min(own.bottom, wanted.bottom)) continue;
            // A box that shares several cells with the area counts in the first of them only.
            if (bucketOf(left, top) == bucket) visitor(slot);
        }
    });
}

BoxGrid::Cells BoxGrid::cellsUnder(const Rect& rect) const {
    const int left = toCell(std::floor(rect.left() / cellSize_));
    const int top = toCell(std::floor(rect.top() / cellSize_));
    return {left, top, std::max(left, toCell(std::ceil(rect.right() / cellSize_)) - 1),
            std::max(top, toCell(std::ceil(rect.bottom() / cellSize_)) - 1)};
}

} // namespace dz
