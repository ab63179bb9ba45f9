/*
 * Gives a sprite the block of map cells under its object, on one layer, to read, fill or erase.
 * The constructor settles both cells and layer: a layer the map lacks is replaced by the default
 * and cells beyond the edge are cut off, each with a report. The tile methods then work on that
 * layer through the level's map engine.
 */
#include "game/sprite/obstacles/TilePatch.h"

#include "game/Level.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"

#include <fmt/format.h>

namespace dz {
namespace {

ostrel::CellRect cellsUnder(const ObjectRecord& object) {
    const auto count = [](double length) { return ostrel::cellIndexOf(length, kTileSize); };
    const ostrel::Cell before{count(object.x), count(object.y)};
    // Cells count from 1 and the far edges are included. An object three tiles from the left and
    // two wide covers columns 4 and 5.
    return {before.x + 1, before.y + 1, before.x + count(object.width), before.y + count(object.height)};
}

// The part of the map that it covers, in the editor's pixels, to give it instead.
std::string beyondTheMap(const ostrel::CellRect& map, const ostrel::CellRect& inside) {
    const auto pixels = [](int cells) { return cells * static_cast<int>(kTileSize); };
    const std::string edge =
        fmt::format("reaches beyond the map, which ends at ({}, {})", pixels(map.right), pixels(map.bottom));
    // Nothing lies inside, so there is no smaller place to suggest.
    if (inside.width() <= 0 || inside.height() <= 0) return edge + "; move it into the map";
    return fmt::format("{}; give it the place ({}, {}) and the size {} x {}, the part that lies inside", edge,
                       pixels(inside.left - 1), pixels(inside.top - 1), pixels(inside.width()),
                       pixels(inside.height()));
}

} // namespace

TilePatch::TilePatch(const Sprite& owner, int defaultLayer)
    : level_(owner.level), cells_(cellsUnder(owner.object)),
      layer_(owner.properties.integer("breakLayer", defaultLayer)) {
    // The map must already be loaded when a patch is made.
    const ostrel::MapRecord& map = *level_.ostrel.getMap();
    if (!map.hasLayer(layer_)) {
        level_.report(owner.object, "names a layer that the map does not have");
        layer_ = defaultLayer;
    }
    if (const ostrel::CellRect inside = cells_.clippedTo(map.extent()); inside != cells_) {
        level_.report(owner.object, beyondTheMap(map.extent(), inside));
        // An object wholly outside leaves a patch without cells.
        cells_ = inside;
    }
}

Vec2 TilePatch::centreOf(ostrel::Cell cell) {
    // Cell 1 spans the first tile, so its centre is half a tile in.
    return {(cell.x - 0.5) * kTileSize, (cell.y - 0.5) * kTileSize};
}

bool TilePatch::holdsTile(ostrel::Cell cell) const {
    // A cell without a value counts as empty, just like tile 0.
    return level_.ostrel.getTileAt(cell, layer_).value_or(0) != 0;
}

void TilePatch::fill(ostrel::Cell cell, ostrel::Gid tile) const {
    level_.ostrel.updateTile({.locX = cell.x, .locY = cell.y, .layer = layer_, .tile = tile});
}

void TilePatch::erase(ostrel::Cell cell) const {
    fill(cell, ostrel::TileRequest::kErase);
}

} // namespace dz
