/*
 * Pushes the corners of tile and sprite images away from the centre of the view in proportion to
 * height, by setting the images' corner offsets. distortTiles walks the cells in view of the
 * layers that have heights and bends each tile by its own corner heights or by means taken from
 * the grid. distortSprite does the same for one sprite, with its own corner heights or one height
 * read between cells. The offsets are set anew on each call, so they do not add up, but they go
 * stale once the view moves.
 */
#include "ostrel/view/HeightMaps.h"

#include "ostrel/SpriteExtras.h"
#include "ostrel/view/MapView.h"

#include <cmath>

namespace dz::ostrel {
namespace {

// In the order of an image's corner offsets.
constexpr std::array<Cell, 4> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

Vec2 outwards(Cell corner, double dx, double dy) {
    return {corner.x * dx, corner.y * dy};
}

double heightAt(const Grid<double>& heights, Cell cell) {
    return heights.get(heights.bounds().wrapped(cell));
}

// Each corner is the mean of the four cells that meet there.
CornerHeights cornerHeights(const Grid<double>& heights, Cell cell) {
    CornerHeights corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Cell beyond{cell.x + kCorners[i].x, cell.y + kCorners[i].y};
        // Tiles that share a corner average the same four cells, so their edges still meet after
        // the push. A lone cell of height 0.4 among zeros gives 0.1 at each of its corners.
        corners[i] = (heightAt(heights, cell) + heightAt(heights, {beyond.x, cell.y}) +
                      heightAt(heights, {cell.x, beyond.y}) + heightAt(heights, beyond)) /
                     4;
    }
    return corners;
}

// Between the centres of the four cells around the position.
double interpolatedHeight(const MapRecord& map, const Grid<double>& heights, Vec2 position) {
    // Half a tile back, so that the position lies between the centre of this cell and those of the
    // next column and row. With tiles 32 wide, a position 8 to the right of the first centre gives
    // a tx of 0.25.
    const Cell first = map.cellAt(position - Vec2{map.tilewidth / 2.0, map.tileheight / 2.0});
    const double tx = (position.x - map.centreOf(first).x) / map.tilewidth;
    const double ty = (position.y - map.centreOf(first).y) / map.tileheight;
    const auto inRow = [&](int y) {
        return std::lerp(heightAt(heights, {first.x, y}), heightAt(heights, {first.x + 1, y}), tx);
    };
    return std::lerp(inRow(first.y), inRow(first.y + 1), ty);
}

void distortTile(const DrawnTile& tile, const CornerHeights& heights, Vec2 centre, double overDraw) {
    // The heights belong to the corners as they are seen, but the offsets to those of the picture before its flip.
    Image& image = *tile.image;
    // With an xScale of -1, the corner seen at the top left is the picture's top right: its step
    // (-1, -1) becomes (1, -1), which selects offset 3.
    const Transform unflip = Transform::placing({}, image.rotation, image.xScale, image.yScale).inverse();
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Vec2 corner = image.position() + outwards(kCorners[i], tile.size.width / 2, tile.size.height / 2);
        // With the centre at (0, 0), a corner at (100, 100) of height 0.5 moves by (50, 50). The
        // overDraw is added even at height 0, so that neighbours overlap.
        const Vec2 offset = (corner - centre) * heights[i] + outwards(kCorners[i], overDraw, overDraw);
        const Vec2 own = unflip.applyToStep(outwards(kCorners[i], 1, 1));
        const std::size_t target = own.x < 0 ? (own.y < 0 ? 0 : 1) : (own.y < 0 ? 3 : 2);
        image.cornerOffsets[target] = unflip.applyToStep(offset);
    }
}

} // namespace

void provideHeightMaps(const MapView& view) {
    for (LayerRecord& layer : view.map.layers) {
        if (!layer.heightMap) layer.heightMap.emplace(view.map.extent());
    }
}

void distortTiles(const MapView& view) {
    for (int number = 1; number <= view.layerCount(); ++number) {
        const LayerView& layer = view.layer(number);
        const Grid<double>* heights = view.map.heightsOf(layer.record);
        if (!heights) continue;
        const Vec2 centre = layer.group.contentToLocal(view.engine.screen.centre());
        view.cellsInView(layer).forEach([&](Cell cell) {
            const DrawnTile* tile = layer.shownTileAt(view.extent(layer).fold(cell));
            if (!tile) return;
            distortTile(*tile, tile->heightMap ? *tile->heightMap : cornerHeights(*heights, tile->loc), centre,
                        view.engine.settings.overDraw);
        });
    }
}

void distortSprite(const MapView& view, MapSprite& sprite) {
    SpriteExtras& extras = sprite.extras();
    const Grid<double>* grid = extras.followHeightMap ? view.map.heightsOf(view.map.layer(sprite.layer)) : nullptr;
    // Past the return below, at least one source of heights is there, so the grid may be read
    // whenever the sprite has no heights of its own.
    auto* image = extras.heightMap || grid ? dynamic_cast<Image*>(&sprite.node) : nullptr;
    if (!image) return;

    CornerHeights heights{};
    if (extras.heightMap)
        heights = *extras.heightMap;
    else
        heights.fill(interpolatedHeight(view.map, *grid, sprite.levelPos()));
    // Kept from the first call, so that later calls measure the corners from the same size.
    if (!extras.nativeSize) extras.nativeSize = image->size();
    const Vec2 centre{view.engine.report.cameraX, view.engine.report.cameraY};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Vec2 corner = outwards(kCorners[i], extras.nativeSize->width / 2, extras.nativeSize->height / 2);
        image->cornerOffsets[i] = (image->position() + corner - centre) * heights[i];
    }
}

} // namespace dz::ostrel
