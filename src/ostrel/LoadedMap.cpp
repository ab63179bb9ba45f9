/*
 * Runs a loaded map's frame phases and keeps its parts in step with the map record. Growing,
 * adding a layer and appending all change the record first and then fit the view, sheets and light
 * field to it; only after that is anything animated or lit from the new cells. Layer properties
 * take a separate path, which works out again the values that depend on them.
 */
#include "ostrel/LoadedMap.h"

#include "ostrel/map/MapGrowth.h"
#include "ostrel/map/MapQueries.h"
#include "ostrel/map/Preparation.h"
#include "ostrel/map/PropertyValues.h"
#include "ostrel/view/HeightMaps.h"
#include "platform/core/Log.h"

namespace dz::ostrel {

LoadedMap::LoadedMap(EngineState& engine, std::shared_ptr<MapRecord> record, const std::string& path)
    : Mortal(engine.runtime), view(engine, std::move(record)), sheets(view, path) {
    if (engine.heightMapsEnabled) provideHeightMaps(view);
}

void LoadedMap::update(const CameraHook* hook) {
    const Settings& settings = view.engine.settings;
    if (!settings.spritesFrozen) walk.update();
    if (view.isAlive() && !settings.cameraFrozen) camera.update(hook);
    culler.update();
    // A handler may have ended the map during the steps above, and the phases below need a living
    // view.
    if (!view.isAlive()) return;
    if (!settings.tileAnimsFrozen) animator.update();
    if (view.engine.heightMapsEnabled) distortTiles(view);
    tileLighting.update();
    changes.update();
    view.publishCamera(view.centreOf(view.reference()));
}

void LoadedMap::invalidate() {
    // The properties are passed by value, so the layer is assigned from a copy and not from
    // itself.
    for (int layer = 1; layer <= view.layerCount(); ++layer)
        setLayerProperties(layer, view.map.layer(layer).properties);
    culler.forgetView();
}

void LoadedMap::deriveTiles() {
    deriveTileData(view.map);
    animator.addMissingGroups();
}

void LoadedMap::setLayerProperties(int number, Properties properties) {
    MapRecord& map = view.map;
    LayerRecord& layer = map.layer(number);
    layer.properties = std::move(properties);
    // Must come before the parallax test below, which reads values derived from the new
    // properties.
    deriveLayer(layer);

    const auto keepsPace = [&](int other) {
        return map.layer(other).parallaxX == 1 && map.layer(other).parallaxY == 1;
    };
    // The reference layer has to move at parallax 1 on both axes. If layer 2 is the reference and
    // gets 0.5, the first layer still at 1 takes over, or layer 1 if there is none.
    if (number == view.referenceLayer && !keepsPace(number)) {
        const std::vector<int> all = layersOf(map);
        const auto first = std::find_if(all.begin(), all.end(), keepsPace);
        view.referenceLayer = first == all.end() ? 1 : *first;
    }
    view.layer(number).wrap = wrapValue(layer.properties, view.engine.worldWrap);
    bodies.deriveLayer(number);
    deriveLayerLights(map);
}

int LoadedMap::nearestLayer(int layer, const char* tooLow, const char* tooHigh) const {
    // In a map of 4 layers, 0 logs the first text and gives 1, while 9 logs the second and gives
    // 4.
    if (!view.map.hasLayer(layer)) view.log().print("{}", layer < 1 ? tooLow : tooHigh);
    return std::clamp(layer, 1, view.layerCount());
}

int LoadedMap::visibleLayerAt(Cell cell) const {
    for (int number = view.layerCount(); number >= 1; --number) {
        const LayerView& layer = view.layer(number);
        const bool isShowing = layer.group.isVisible && layer.alpha > 0;
        // The cell is not folded: outside the layer's grid it reads as 0 and so counts as empty.
        if (isShowing && !layer.record.isObjectLayer() && layer.record.world.get(cell) != 0) return number;
    }
    return view.layerCount();
}

std::vector<int> LoadedMap::detectObjectLayers() const {
    std::vector<int> found = layersOf(view.map);
    std::erase_if(found, [&](int number) { return !view.map.layer(number).isObjectLayer(); });
    if (found.empty()) view.log().print("WARNING(detectObjectLayers): No Object Layers Found.");
    return found;
}

void LoadedMap::grow(const Growth& growth) {
    growMap(view.map, growth);
    fitToRecord();
}

void LoadedMap::createLayer(int layer) {
    addLayersUpTo(view.map, layer, view.referenceLayer);
    fitToRecord();
}

void LoadedMap::append(const MapRecord& other, Appendage appendage) {
    // The parameter is a copy, so the caller's own appendage keeps its reference layer.
    appendage.referenceLayer = view.referenceLayer;
    const std::vector<PlacedTile> placed = appendRecord(view.map, other, appendage);
    fitToRecord();
    animator.addMissingGroups();
    const int first = std::min(appendage.firstLayer, view.layerCount());
    setLayerProperties(first, view.map.layer(first).properties);
    // With the light field on, the appended tiles are lit one by one, which has to wait until the
    // field has been fitted to the larger map.
    if (!lightField.isOn()) return;
    for (const PlacedTile& tile : placed)
        lightCaster.lightTile(tile.layer, tile.cell);
}

void LoadedMap::onDestroy() {
    // Sprites first: their owners may have moved them out from under the master group.
    sprites.destroyAll();
    if (view.isAlive()) view.master.destroy();
}

void LoadedMap::fitToRecord() {
    // Read before the view is fitted, since the difference afterwards tells which layers are new.
    const int layersBefore = view.layerCount();
    view.fitToRecord();
    sheets.fitToRecord();
    lightField.fitToRecord();
    // Growth draws nothing, so a new layer counts as having been in view all along.
    for (int number = layersBefore + 1; number <= view.layerCount(); ++number)
        view.layer(number).camera = view.reference().camera;
}

} // namespace dz::ostrel
