#pragma once

#include "ostrel/Cell.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace dz::ostrel {

// One value for each cell of a block, with checked access. A column takes memory only once it is written to.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(CellRect bounds) : bounds_(bounds), columns_(index(std::max(0, bounds.width()))) {}

    const CellRect& bounds() const { return bounds_; }

    // Null outside the block, and for a cell that still holds the default because its column was never written.
    const T* find(Cell cell) const {
        if (!bounds_.contains(cell)) return nullptr;
        const std::vector<T>& column = columns_[index(cell.x - bounds_.left)];
        return column.empty() ? nullptr : &column[index(cell.y - bounds_.top)];
    }
    T* find(Cell cell) { return const_cast<T*>(std::as_const(*this).find(cell)); }

    // The default outside the block.
    T get(Cell cell) const {
        const T* value = find(cell);
        return value ? *value : T{};
    }

    // Null outside the block.
    T* edit(Cell cell) {
        if (!bounds_.contains(cell)) return nullptr;
        std::vector<T>& column = columns_[index(cell.x - bounds_.left)];
        if (column.empty()) column.resize(index(bounds_.height()));
        return &column[index(cell.y - bounds_.top)];
    }

    // Does nothing outside the block.
    void set(Cell cell, T value) {
        if (T* slot = edit(cell)) *slot = std::move(value);
    }

    // Visits (cell, value) for the columns that have been written to.
    template <class Visit>
    void forEachStored(Visit&& visit) {
        for (int x = bounds_.left; x <= bounds_.right; ++x) {
            int y = bounds_.top;
            for (T& value : columns_[index(x - bounds_.left)])
                visit(Cell{x, y++}, value);
        }
    }

    // Every value keeps its cell.
    void resize(CellRect bounds) {
        if (bounds == bounds_) return;
        Grid resized(bounds);
        forEachStored([&](Cell cell, T& value) { resized.set(cell, std::move(value)); });
        *this = std::move(resized);
    }

private:
    static std::size_t index(int number) { return static_cast<std::size_t>(number); }

    CellRect bounds_;
    std::vector<std::vector<T>> columns_;
};

} // namespace dz::ostrel
