/*
 * Draws the sheet of a tileset by copying the frames of an Artwork, tile by tile, to the places
 * that Piece::gid and Tileset::pixelOf give; a frame that is absent or has another size is
 * reported at the piece's line.
 */
#include "maps/drawing/TileSheet.h"

namespace dz::bake {
namespace {

std::string frameName(const Piece& piece, int picture) {
    // Names count from 1, so a torch of four frames uses torch01 to torch04.
    if (piece.form != Piece::Form::Terrain)
        return piece.frames == 1 ? piece.name : fmt::format("{}{:02}", piece.name, picture + 1);
    std::string name = piece.name + '-';
    // The centre always joins, so the lone cell of a piece called ground is "ground-000010000".
    for (const Cell step : CellRect{-1, -1, 3, 3}.cells())
        name += TerrainShape::numbered(picture).joins(step) ? '1' : '0';
    return name;
}

const Canvas& frameOf(const Artwork& artwork, const Piece& piece, int picture) {
    const std::string name = frameName(piece, picture);
    const auto found = artwork.frames.find(name);
    const Area wanted{0, 0, piece.size.x * kTileSize, piece.size.y * kTileSize};
    if (found == artwork.frames.end() || found->second.canvas.area() != wanted) {
        piece.line.fail(fmt::format("there is no frame \"{}\" of {} x {}", name, wanted.width, wanted.height));
    }
    return found->second.canvas;
}

} // namespace

Canvas drawTileSheet(const Tileset& tileset, const Artwork& artwork) {
    Canvas sheet({0, 0, tileset.imageSize().x, tileset.imageSize().y});
    for (const Piece& piece : tileset.pieces) {
        for (int picture = 0; picture < piece.pictureCount(); ++picture) {
            const Canvas& frame = frameOf(artwork, piece, picture);
            for (const Cell cell : CellRect{0, 0, piece.size.x, piece.size.y}.cells()) {
                const Area from{cell.x * kTileSize, cell.y * kTileSize, kTileSize, kTileSize};
                // The tiles of a picture have successive numbers that wrap at the sheet's columns,
                // so a picture need not stay in one block.
                const Cell to = tileset.pixelOf(piece.gid(cell, picture));
                sheet.draw(frame.cropped(from), to.x - from.x, to.y - from.y);
            }
        }
    }
    return sheet;
}

} // namespace dz::bake
