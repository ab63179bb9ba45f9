/*
 * Answers lookups on a map record without changing it. Those by gid go through one search for the
 * owning tileset, and those by cell read the layer or map grids, where a cell without a value has
 * a defined fallback.
 */
#include "ostrel/MapRecord.h"

#include <limits>

namespace dz::ostrel {
namespace {

int tilesAcross(int imageSize, int tileSize, int margin, int spacing) {
    // The last tile needs no gap after it, hence the added spacing: 100 pixels with tiles of 32
    // and gaps of 2 give 102 / 34 = 3, not 2.
    return std::max(0, (imageSize - margin + spacing) / (tileSize + spacing));
}

} // namespace

int TilesetRecord::columns() const {
    return tilesAcross(imagewidth, tilewidth, margin, spacing);
}

int TilesetRecord::columnsIn(int width) const {
    return tilesAcross(width, tilewidth, margin, spacing);
}

int TilesetRecord::numFrames() const {
    return columns() * tilesAcross(imageheight, tileheight, margin, spacing);
}

std::optional<TileRef> MapRecord::findTile(Gid gid) const {
    if (gid <= 0 || tilesets.empty()) return {};
    int number = 1;
    // Relies on tilesets in ascending order of first gid. With first gids 1 and 101, gid 105 gives
    // tileset 2 and local id 4.
    while (number < static_cast<int>(tilesets.size()) && tileset(number + 1).firstgid <= gid)
        ++number;
    const Gid localId = gid - tileset(number).firstgid;
    // The largest int is refused too, so that the frame number, local id + 1, still fits.
    if (localId < 0 || localId >= std::numeric_limits<int>::max()) return {};
    return TileRef{number, static_cast<int>(localId)};
}

std::shared_ptr<Properties> MapRecord::propertiesOf(Gid gid) const {
    const std::optional<TileRef> tile = findTile(gid);
    if (!tile) return nullptr;
    const auto& all = tileset(tile->tileset).tileproperties;
    const auto found = all.find(tile->localId);
    return found == all.end() ? nullptr : found->second;
}

CellRect MapRecord::footprint(Gid gid, Cell anchor) const {
    const std::optional<TileRef> tile = findTile(gid);
    if (!tile) return {anchor.x, anchor.y, anchor.x, anchor.y};
    const TilesetRecord& owner = tileset(tile->tileset);
    // Less one before dividing, so a tile exactly one cell in size adds nothing. In cells of 32, a
    // tile 64 wide and 96 high at (5, 5) covers columns 5 to 6 and rows 3 to 5.
    return {anchor.x, anchor.y - (owner.tileheight - 1) / tileheight, anchor.x + (owner.tilewidth - 1) / tilewidth,
            anchor.y};
}

Color MapRecord::lightAt(const LayerRecord& layer, Cell cell) const {
    // The map's grid wins outright: where it has no factor for the cell, the layer's grid is not
    // tried.
    const std::optional<Grid<double>>& factors = perlinLighting ? perlinLighting : layer.perlinLighting;
    const double* factor = factors ? factors->find(cell) : nullptr;
    if (!factor) return layer.light;
    return {layer.light.r * *factor, layer.light.g * *factor, layer.light.b * *factor};
}

const Grid<double>* MapRecord::heightsOf(const LayerRecord& layer) const {
    const std::optional<Grid<double>>& heights = heightMap ? heightMap : layer.heightMap;
    return heights ? &*heights : nullptr;
}

std::optional<Gid> MapRecord::tileAt(Cell cell, int layerNumber) const {
    if (!hasLayer(layerNumber)) return {};
    const LayerRecord& record = layer(layerNumber);
    const CellRect cells = extent(record);
    // With columns 1 to 10, column 12 folds to 2, but 25 folds to 15 and gives no result. An empty
    // cell inside gives 0 instead.
    cell = cells.fold(cell);
    if (!cells.contains(cell)) return {};
    return record.world.get(cell);
}

} // namespace dz::ostrel
