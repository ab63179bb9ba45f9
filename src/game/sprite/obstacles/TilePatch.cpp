#include "game/sprite/obstacles/TilePatch.h"

#include "game/Level.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"

namespace dz {
namespace {

ostrel::CellRect cellsUnder(const ObjectRecord& object) {
    const auto count = [](double length) { return ostrel::cellIndexOf(length, kTileSize); };
    const ostrel::Cell before{count(object.x), count(object.y)};
    return {before.x + 1, before.y + 1, before.x + count(object.width), before.y + count(object.height)};
}

} // namespace

TilePatch::TilePatch(const Sprite& owner, int defaultLayer)
    : level_(owner.level), cells_(cellsUnder(owner.object)),
      layer_(owner.properties.integer("breakLayer", defaultLayer)) {
    const ostrel::MapRecord& map = *level_.ostrel.getMap();
    if (!map.hasLayer(layer_)) {
        level_.report(owner.object, "names a layer that the map does not have");
        layer_ = defaultLayer;
    }
    if (const ostrel::CellRect inside = cells_.clippedTo(map.extent()); inside != cells_) {
        level_.report(owner.object, "reaches beyond the map");
        cells_ = inside;
    }
}

Vec2 TilePatch::centreOf(ostrel::Cell cell) {
    return {(cell.x - 0.5) * kTileSize, (cell.y - 0.5) * kTileSize};
}

bool TilePatch::holdsTile(ostrel::Cell cell) const {
    return level_.ostrel.getTileAt(cell, layer_).value_or(0) != 0;
}

void TilePatch::fill(ostrel::Cell cell, ostrel::Gid tile) const {
    level_.ostrel.updateTile({.locX = cell.x, .locY = cell.y, .layer = layer_, .tile = tile});
}

void TilePatch::erase(ostrel::Cell cell) const {
    fill(cell, ostrel::TileRequest::kErase);
}

} // namespace dz
