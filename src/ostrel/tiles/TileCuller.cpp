#include "ostrel/tiles/TileCuller.h"

#include "ostrel/objects/ObjectDrawer.h"
#include "ostrel/tiles/TileDrawer.h"
#include "ostrel/view/MapView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dz::ostrel {
namespace {

constexpr double kSmallestCell = 4; // pixels on the screen

// Skips the cells that are too far out to matter, and those that would come round a second time.
template <class Visit>
void walk(const MapView& view, LayerView& layer, CellRect cells, Visit visit) {
    const CellRect extent = view.extent(layer);
    cells = cells.clippedTo(extent.withFolds());
    if (layer.wrap.x) cells.right = std::min(cells.right, cells.left + extent.width() - 1);
    if (layer.wrap.y) cells.bottom = std::min(cells.bottom, cells.top + extent.height() - 1);

    layer.isCulling = layer.tiles != nullptr;
    cells.forEach(visit);
    if (std::exchange(layer.isCulling, false)) layer.tiles->destroyAllOf(layer.culledImages);
    layer.culledImages.clear();
}

// A copy, since a listener may grow the map while its tiles are drawn. Nearly always empty.
std::vector<Cell> largeTilesAt(const MapView& view, const LayerView& layer, Cell cell) {
    return layer.record.largeTiles.at(view.extent(layer).fold(cell));
}

} // namespace

void TileCuller::update() {
    const std::vector<std::int64_t> shares = sharesOfTheScreen();
    for (int number = 1; number <= view_.layerCount() && view_.isAlive(); ++number) {
        LayerView& layer = view_.layer(number);
        if (!view_.engine.camera.layer(number).isMoving()) wrapLayer(layer);

        const Sight sight = view_.measureForCulling(layer);
        // A layer added meanwhile waits for the next update to have its share.
        const std::int64_t share = number <= std::ssize(shares) ? shares[number - 1] : screenful().cells();
        const CellRect now = cellsOf(layer, sight, share);
        const std::optional<CellRect> before = std::exchange(layer.camera, now);
        if (before == now) continue;
        // Tiles of a layer that wraps are placed by this.
        view_.publishCamera(sight.centre);
        if (before && before->overlaps(now)) {
            shiftView(layer, *before, now);
        } else {
            if (before) cull(layer, *before);
            draw(layer, now);
        }
    }
}

void TileCuller::forgetView() {
    for (int number = 1; number <= view_.layerCount(); ++number) {
        LayerView& layer = view_.layer(number);
        if (layer.camera) cull(layer, *layer.camera, true);
        layer.camera.reset();
    }
}

void TileCuller::wrapLayer(LayerView& layer) const {
    if (!layer.wrap.x && !layer.wrap.y) return;
    const Rect area = view_.map.area(view_.extent(layer));
    const Vec2 centre = view_.measureForCulling(layer).centre;
    Vec2 jump;
    if (layer.wrap.x) jump.x = centre.x < area.left() ? area.width : centre.x > area.right() ? -area.width : 0;
    if (layer.wrap.y) jump.y = centre.y < area.top() ? area.height : centre.y > area.bottom() ? -area.height : 0;
    view_.scroll(layer, jump);
}

TileCuller::Screenful TileCuller::screenful() const {
    const Sides& margin = view_.engine.cullingMargin;
    const Rect& screen = view_.engine.screen;
    const auto most = [](double pixels) {
        return static_cast<int>(std::clamp(std::ceil(pixels / kSmallestCell), 1.0, 1e6)) + 2;
    };
    return {most(screen.width + margin.left.value_or(0) + margin.right.value_or(0)),
            most(screen.height + margin.top.value_or(0) + margin.bottom.value_or(0))};
}

// The cells that the layers would show share out one screenful: while they need no more together, each has it all;
// otherwise each has an even part of it, and what a layer that needs less leaves goes to the others.
std::vector<std::int64_t> TileCuller::sharesOfTheScreen() const {
    const std::int64_t whole = screenful().cells();
    std::vector<std::int64_t> needs;
    for (int number = 1; number <= view_.layerCount(); ++number) {
        const LayerView& layer = view_.layer(number);
        const CellRect cells = cellsOf(layer, view_.measureForCulling(layer), whole).clippedTo(view_.extent(layer));
        needs.push_back(cells.width() > 0 && cells.height() > 0 ? std::int64_t{cells.width()} * cells.height() : 0);
    }
    if (std::accumulate(needs.begin(), needs.end(), std::int64_t{0}) <= whole)
        return std::vector<std::int64_t>(needs.size(), whole);

    std::vector<std::size_t> order(needs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return needs[index]; });
    std::vector<std::int64_t> shares(needs.size());
    std::int64_t left = whole;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const std::size_t index = order[rank];
        shares[index] = std::min(needs[index], left / static_cast<std::int64_t>(order.size() - rank));
        left -= shares[index];
    }
    return shares;
}

// A layer that shows more of its cells than its share draws no more of them than that, about the middle of its sight:
// a screenful at four pixels a cell, or for a smaller share a block of the same shape. Smaller cells would show as
// little more than noise, and each costs as much to draw as a large one.
CellRect TileCuller::cellsOf(const LayerView& layer, const Sight& sight, std::int64_t share) const {
    const Cell first = view_.map.cellAt({sight.left, sight.top});
    const Cell last = view_.map.cellAt({sight.right, sight.bottom});
    CellRect cells = view_.map.isIsometric() ? CellRect{first.x - 1, first.y - 1, last.x + 2, last.y + 2}
                                             : CellRect{first.x, first.y, last.x, last.y};
    const CellRect held = cells.clippedTo(view_.extent(layer));
    if (held.width() <= 0 || held.height() <= 0 || std::int64_t{held.width()} * held.height() <= share) return cells;
    const Screenful whole = screenful();
    const double shrink = std::min(1.0, std::sqrt(static_cast<double>(share) / static_cast<double>(whole.cells())));
    const int columns = std::max(1, static_cast<int>(whole.columns * shrink));
    const int rows = std::max(1, static_cast<int>(whole.rows * shrink));
    const Cell middle = view_.map.cellAt(sight.centre);
    if (cells.width() > columns) {
        cells.left = std::clamp(middle.x - columns / 2, cells.left, cells.right - columns + 1);
        cells.right = cells.left + columns - 1;
    }
    if (cells.height() > rows) {
        cells.top = std::clamp(middle.y - rows / 2, cells.top, cells.bottom - rows + 1);
        cells.bottom = cells.top + rows - 1;
    }
    return cells;
}

// Strips that have not come or gone are empty. All culling comes first: on a layer that wraps, a strip that leaves may
// fold onto the same cells as one that enters.
void TileCuller::shiftView(LayerView& layer, CellRect from, CellRect to) {
    cull(layer, {from.left, from.top, to.left - 1, from.bottom});
    cull(layer, {from.left, from.top, from.right, to.top - 1});
    cull(layer, {to.right + 1, from.top, from.right, from.bottom});
    cull(layer, {from.left, to.bottom + 1, from.right, from.bottom});
    const CellRect kept = from.clippedTo(to);
    draw(layer, {to.left, to.top, from.left - 1, to.bottom});
    draw(layer, {kept.left, to.top, kept.right, from.top - 1});
    draw(layer, {from.right + 1, to.top, to.right, to.bottom});
    draw(layer, {kept.left, from.bottom + 1, kept.right, to.bottom});
}

void TileCuller::draw(LayerView& layer, CellRect cells) {
    walk(view_, layer, cells, [&](Cell cell) {
        tiles_.update({cell.x, cell.y, layer.number});
        if (view_.map.isIsometric()) return;
        objects_.drawWaitingAt(layer.number, cell);
        for (const Cell anchor : largeTilesAt(view_, layer, cell)) {
            if (!layer.tileAt(anchor)) tiles_.update({anchor.x, anchor.y, layer.number});
        }
    });
}

void TileCuller::cull(LayerView& layer, CellRect cells, bool isForced) {
    const MapRecord& map = view_.map;
    const auto cullCell = [&](Cell cell) {
        // Nothing would come back for a large tile left standing on an isometric map.
        tiles_.update(
            {cell.x, cell.y, layer.number, TileRequest::kCull, nullptr, false, isForced || map.isIsometric()});
    };
    walk(view_, layer, cells, [&](Cell cell) {
        cullCell(cell);
        if (map.isIsometric()) return;
        for (const Cell anchor : largeTilesAt(view_, layer, cell)) {
            const CellRect covered = map.footprint(layer.record.world.get(anchor), anchor);
            if (covered.width() > 1 || covered.height() > 1) cullCell(anchor);
        }
    });
}

} // namespace dz::ostrel
