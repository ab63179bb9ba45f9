#pragma once

#include "ostrel/Cell.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace dz::ostrel {

// One value for each cell of a block, with checked access. A column takes memory only once it is written to, and
// columns that repeat one another share their memory until one of them is written to.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(CellRect bounds) : bounds_(bounds), columns_(index(std::max(0, bounds.width()))) {}

    const CellRect& bounds() const { return bounds_; }

    // Null outside the block, and for a cell that still holds the default because its column was never written.
    const T* find(Cell cell) const {
        if (!bounds_.contains(cell)) return nullptr;
        const Column& column = columns_[index(cell.x - bounds_.left)];
        return column ? &(*column)[index(cell.y - bounds_.top)] : nullptr;
    }
    T* find(Cell cell) {
        if (!std::as_const(*this).find(cell)) return nullptr;
        return &own(cell.x)[index(cell.y - bounds_.top)];
    }

    // The default outside the block.
    T get(Cell cell) const {
        const T* value = find(cell);
        return value ? *value : T{};
    }

    // Null outside the block.
    T* edit(Cell cell) {
        if (!bounds_.contains(cell)) return nullptr;
        return &own(cell.x)[index(cell.y - bounds_.top)];
    }

    // Does nothing outside the block.
    void set(Cell cell, T value) {
        if (T* slot = edit(cell)) *slot = std::move(value);
    }

    // Each column from `period` columns on shares that many columns to its left, as they are now.
    void repeatColumns(int period) {
        for (std::size_t x = index(period); x < columns_.size(); ++x)
            columns_[x] = columns_[x - index(period)];
    }

    // Visits (cell, value) for the columns that have been written to.
    template <class Visit>
    void forEachStored(Visit&& visit) {
        for (int x = bounds_.left; x <= bounds_.right; ++x) {
            if (!columns_[index(x - bounds_.left)]) continue;
            int y = bounds_.top;
            for (T& value : own(x))
                visit(Cell{x, y++}, value);
        }
    }
    template <class Visit>
    void forEachStored(Visit&& visit) const {
        for (int x = bounds_.left; x <= bounds_.right; ++x) {
            const Column& column = columns_[index(x - bounds_.left)];
            if (!column) continue;
            int y = bounds_.top;
            for (const T& value : *column)
                visit(Cell{x, y++}, value);
        }
    }

    // Every value keeps its cell, and columns that shared their memory still do.
    void resize(CellRect bounds) {
        if (bounds == bounds_) return;
        Grid resized(bounds);
        const CellRect kept = bounds.clippedTo(bounds_);
        std::map<const std::vector<T>*, Column> copies;
        for (int x = kept.left; x <= kept.right && kept.top <= kept.bottom; ++x) {
            const Column& column = columns_[index(x - bounds_.left)];
            if (!column) continue;
            Column& copy = copies[column.get()];
            if (!copy) {
                copy = std::make_shared<std::vector<T>>(index(bounds.height()));
                for (int y = kept.top; y <= kept.bottom; ++y)
                    (*copy)[index(y - bounds.top)] = (*column)[index(y - bounds_.top)];
            }
            resized.columns_[index(x - bounds.left)] = copy;
        }
        *this = std::move(resized);
    }

private:
    using Column = std::shared_ptr<std::vector<T>>;

    static std::size_t index(int number) { return static_cast<std::size_t>(number); }

    // The column of `x`, made or set apart from those that share it. `x` lies inside.
    std::vector<T>& own(int x) {
        Column& column = columns_[index(x - bounds_.left)];
        if (!column)
            column = std::make_shared<std::vector<T>>(index(bounds_.height()));
        else if (column.use_count() > 1)
            column = std::make_shared<std::vector<T>>(*column);
        return *column;
    }

    CellRect bounds_;
    std::vector<Column> columns_;
};

} // namespace dz::ostrel
