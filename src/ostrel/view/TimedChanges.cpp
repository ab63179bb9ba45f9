/*
 * Steps the running fades, tints and zoom of a map view once per update. Requests store ramps on a
 * layer, a drawn tile or the engine, and the update advances them and writes the results to groups
 * and pictures. Layers go before single tiles, so a tile's own running tint overrides the light
 * that its layer has just painted.
 */
#include "ostrel/view/TimedChanges.h"

namespace dz::ostrel {
namespace {

Color clamped(Color color) {
    return {std::clamp(color.r, 0.0, 1.0), std::clamp(color.g, 0.0, 1.0), std::clamp(color.b, 0.0, 1.0)};
}

// False when there is nothing more to do for the tile.
bool stepTile(DrawnTile& tile) {
    if (!tile.image) return false;
    if (tile.fade.isRunning()) tile.image->setAlpha(tile.fade.advance());
    if (tile.tint.isRunning()) {
        tile.currentColor = clamped(tile.tint.advance());
        tile.image->setFillColor(*tile.currentColor);
    }
    // Asked after the advance, so the last step of a ramp still reaches the picture before the
    // tile leaves the list.
    return tile.fade.isRunning() || tile.tint.isRunning();
}

} // namespace

void TimedChanges::fadeLayer(int number, double alpha, Timing timing) const {
    if (LayerView* layer = view_.findLayer(number)) layer->fade = Ramp(layer->alpha, alpha, timing);
}

void TimedChanges::tintLayer(int number, Color color, Timing timing) const {
    if (LayerView* layer = view_.findLayer(number)) layer->tint = ColorRamp(layer->record.light, color, timing);
}

void TimedChanges::fadeTile(int layer, Cell cell, double alpha, Timing timing) {
    if (DrawnTile* tile = enlist(layer, cell)) tile->fade = Ramp(tile->image->alpha(), alpha, timing);
}

void TimedChanges::tintTile(int layer, Cell cell, Color color, Timing timing) {
    if (DrawnTile* tile = enlist(layer, cell)) {
        tile->tint = ColorRamp(tile->currentColor.value_or(view_.map.layer(layer).light), color, timing);
    }
}

void TimedChanges::zoom(double scale, Timing timing) const {
    view_.engine.zoom = Ramp(view_.master.xScale, scale, timing);
}

void TimedChanges::update() {
    for (int number = 1; number <= view_.layerCount(); ++number)
        stepLayer(view_.layer(number));
    std::erase_if(changingTiles_, [](const auto& tile) { return !stepTile(*tile); });
    stepZoom();
}

DrawnTile* TimedChanges::enlist(int number, Cell cell) {
    const LayerView* layer = view_.findLayer(number);
    DrawnTile* tile = layer ? layer->shownTileAt(cell) : nullptr;
    // A second entry would advance the tile's ramps twice per update, so one with a ramp running
    // is not added again. This has to be tested before the caller stores its new ramp.
    if (tile && !tile->fade.isRunning() && !tile->tint.isRunning()) changingTiles_.push_back(layer->drawn.share(cell));
    return tile;
}

void TimedChanges::stepLayer(LayerView& layer) const {
    if (layer.fade.isRunning()) {
        layer.group.setAlpha(layer.fade.advance());
        layer.alpha = layer.group.alpha();
    }
    if (layer.tint.isRunning()) {
        const Color light = layer.record.light = layer.tint.advance();
        view_.cellsInView(layer).forEach([&](Cell cell) {
            // The view can reach past the map, and folding brings a wrapped cell back to its tile;
            // several cells may fold onto one.
            DrawnTile* tile = layer.shownTileAt(view_.extent(layer).fold(cell, layer.wrap));
            if (!tile) return;
            tile->image->setFillColor(light);
            if (!tile->currentColor) tile->currentColor = light;
        });
    }
    layer.group.isVisible = layer.group.alpha() > 0;
}

void TimedChanges::stepZoom() const {
    Group& master = view_.master;
    const Settings& settings = view_.engine.settings;
    // Both axes take the one value, and the clamping below also covers a scale set while no zoom
    // runs.
    if (view_.engine.zoom.isRunning()) master.xScale = master.yScale = view_.engine.zoom.advance();
    master.xScale = settings.clampZoom(master.xScale);
    master.yScale = settings.clampZoom(master.yScale);
}

} // namespace dz::ostrel
