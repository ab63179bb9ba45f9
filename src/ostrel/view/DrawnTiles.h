#pragma once

#include "ostrel/DrawnTile.h"

#include <unordered_map>

namespace dz::ostrel {

// The drawn tiles of one layer by cell. It is as large as the view, not the map, and so stays in the processor's cache.
class DrawnTiles {
public:
    DrawnTile* find(Cell cell) const {
        const auto found = tiles_.find(cell);
        return found == tiles_.end() ? nullptr : found->second.get();
    }
    void put(const std::shared_ptr<DrawnTile>& tile) { tiles_[tile->loc] = tile; }
    // For both, the cell has a tile.
    std::shared_ptr<DrawnTile> share(Cell cell) const { return tiles_.at(cell); }
    std::shared_ptr<DrawnTile> take(Cell cell) { return std::move(tiles_.extract(cell).mapped()); }

    // Column by column, each from the top.
    std::vector<DrawnTile*> all() const {
        std::vector<DrawnTile*> list;
        for (const auto& entry : tiles_)
            list.push_back(entry.second.get());
        std::sort(list.begin(), list.end(), [](const DrawnTile* a, const DrawnTile* b) {
            return std::pair(a->loc.x, a->loc.y) < std::pair(b->loc.x, b->loc.y);
        });
        return list;
    }

private:
    struct Hash {
        std::size_t operator()(Cell cell) const noexcept {
            constexpr std::size_t kColumnStride = 65599;
            return static_cast<std::size_t>(cell.x) * kColumnStride + static_cast<std::size_t>(cell.y);
        }
    };

    std::unordered_map<Cell, std::shared_ptr<DrawnTile>, Hash> tiles_;
};

} // namespace dz::ostrel
