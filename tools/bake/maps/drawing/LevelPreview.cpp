/*
 * Draws a level as one picture, from the back to the front: sky, tiles, object outlines with their
 * names, then the rulers. The tiles are the ones that chooseTiles picks, cut from the sheets that
 * the tilesets name. Later steps cover earlier ones, so the column and row numbers come last to
 * stay readable.
 */
#include "maps/drawing/LevelPreview.h"

#include "maps/TileLayers.h"
#include "pictures/Lettering.h"
#include "pictures/Png.h"

namespace dz::bake {
namespace {

constexpr Pixel kSky{0x6b, 0x72, 0x8c, 255};
constexpr Pixel kLabelBack{0x14, 0x0f, 0x1f, 200};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr int kRulerStep = 5;

Pixel colourOf(Layer layer) {
    if (layer == Layer::Player) return {0x60, 0xff, 0x60, 255};
    if (layer == Layer::Items) return {0xff, 0xe0, 0x40, 255};
    return layer == Layer::Sprites ? Pixel{0xff, 0x70, 0x90, 255} : Pixel{0x60, 0xe0, 0xff, 255};
}

void fill(Canvas& canvas, Area area, Pixel colour) {
    // Blending lets a translucent colour such as kLabelBack tint what is there instead of
    // replacing it.
    area.each([&](int x, int y) { canvas.set(x, y, blend(colour, canvas.at(x, y))); });
}

void label(Canvas& canvas, int x, int y, std::string_view text, Pixel colour) {
    Canvas letters = lettering(text, colour);
    letters.move(x + 1, y + 1);
    // The backing goes on before the letters and reaches one pixel beyond them.
    fill(canvas, letters.visibleArea().grown(1), kLabelBack);
    canvas.draw(letters, 0, 0);
}

void drawTiles(Canvas& canvas, const LevelPlan& plan, const std::filesystem::path& mapFolder) {
    std::map<const Tileset*, Canvas> sheets;
    for (const Tileset& tileset : plan.tilesets.all())
        sheets[&tileset] = readPng(mapFolder / tileset.image);
    // The map is sorted by Layer, so the order of that enum decides which layer covers which.
    for (const auto& [layer, tiles] : chooseTiles(plan)) {
        for (const Cell cell : tiles.bounds().cells()) {
            const int gid = tiles(cell).gid;
            if (gid == 0) continue;
            const Tileset& tileset = plan.tilesets.owning(gid);
            const Cell from = tileset.pixelOf(gid);
            // A cropped tile keeps its coordinates from the sheet, so one at 34,2 that belongs at
            // 64,32 is moved by 30,30.
            canvas.draw(sheets[&tileset].cropped({from.x, from.y, kTileSize, kTileSize}), cell.x * kTileSize - from.x,
                        cell.y * kTileSize - from.y);
        }
    }
}

void drawObject(Canvas& canvas, const MapObject& object) {
    const Box& box = object.box;
    const Area area{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                    static_cast<int>(box.height)};
    const Pixel colour = colourOf(object.layer);
    area.each([&](int x, int y) {
        if (!area.grown(-1).contains(x, y)) canvas.set(x, y, colour);
    });
    // The name is cut to the letters that fit the object's width, or one tile's width if the
    // object is narrower.
    const std::size_t room = static_cast<std::size_t>(std::max(area.width, kTileSize) / kLetterAdvance);
    label(canvas, area.x + 1, area.y + 1, object.name.substr(0, room), colour);
}

} // namespace

Canvas drawLevelPreview(const LevelPlan& plan, const std::filesystem::path& mapFolder) {
    const CellRect& bounds = plan.plots.bounds();
    const Area whole{0, 0, bounds.width * kTileSize, bounds.height * kTileSize};
    Canvas canvas(whole);
    fill(canvas, whole, kSky);
    drawTiles(canvas, plan, mapFolder);
    for (const MapObject& object : plan.objects) {
        if (object.kind != nullptr && object.kind->anchor != Anchor::Nowhere) drawObject(canvas, object);
    }
    for (int x = 0; x < bounds.width; x += kRulerStep)
        label(canvas, x * kTileSize, 0, std::to_string(x), kWhite);
    for (int y = 0; y < bounds.height; y += kRulerStep)
        label(canvas, 0, y * kTileSize, std::to_string(y), kWhite);
    // Labels near the right or bottom edge may reach past the level, and cropping holds the
    // picture to its exact size.
    return canvas.cropped(whole);
}

} // namespace dz::bake
