/*
 * Runs an instance through one shared state: the engine's settings, a cache of map records, the
 * touch input and at most one loaded map. A load takes its record from the cache, replaces the
 * map, finds its special layers, lights it if asked to and points the touch input at the new view.
 * Each update then turns a pending drag into a camera move, follows a change of screen size and
 * updates the map. The map is reached through `loaded`, which is asked again after steps that can
 * run handlers, since these may replace it.
 */
#include "ostrel/Noise.h"
#include "ostrel/OstrelState.h"
#include "ostrel/map/JsonMap.h"
#include "ostrel/map/MapGrowth.h"
#include "ostrel/view/HeightMaps.h"
#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/files/Files.h"
#include "platform/time/Stopwatch.h"

// The life of an instance: loading, the frame, and the switches. What needs a loaded map is in OstrelCalls.cpp.
namespace dz::ostrel {

Ostrel::Ostrel(Runtime& runtime) : state_(new State{{runtime, *this, *this}, {runtime.files(), runtime.log}}) {
    const Size screen = runtime.display().screen().content;
    state_->engine.screen = {0, 0, screen.width, screen.height};
    // Noting the width here keeps the first `checkScreen` from taking the starting size for a
    // change.
    state_->lastScreenWidth = screen.width;
}

Ostrel::~Ostrel() {
    cleanup(false);
}

LoadedMap* Ostrel::loaded() const {
    // The state can still hold a map whose view has died; such a map counts as not loaded.
    LoadedMap* map = state_->map.get();
    return map && map->view.isAlive() ? map : nullptr;
}

MapRecord& Ostrel::loadMap(std::string_view path) {
    return loadMap(path, Folder::Resource);
}

MapRecord& Ostrel::loadMap(std::string_view given, Folder folder, bool dropPrevious) {
    State& state = *state_;
    const Log& log = state.engine.runtime.log;
    const Stopwatch stopwatch;
    const MapPath path = MapPath::resolve(given);
    // When the same path is loaded again, the request to drop goes to the cache with the load.
    // Dropping the path afterwards would throw away the new record.
    const bool isSamePath = path.text == state.currentPath;
    auto record = state.cache.load(path, folder, state.engine.tileFlipAndRotation, dropPrevious && isSamePath);

    // Nothing below can fail, so only now does the old map go.
    if (dropPrevious && !isSamePath) state.cache.drop(state.currentPath);
    state.currentPath = path.text;
    if (path.isJson) state.lastJsonPath = path.text;
    // The touch input listens to the old map's view, so it has to let go before that map is
    // replaced.
    state.touch.listenTo(nullptr);
    // Brings the engine's screen up to date before the new map is built on that engine.
    checkScreen();
    log.print("Ostrel: World Size X: {}", record->width);
    log.print("Ostrel: World Size Y: {}", record->height);
    LoadedMap& map = state.map.emplace(state.engine, std::move(record), path.text);
    log.print("Levels: {}", map.view.map.numLevels);
    log.print("Reference Layer: {}", map.view.referenceLayer);
    detectSpriteLayers();
    detectObjectLayers();
    log.print("Map Load Time(ms): {:.0f}", stopwatch.elapsed());

    if (enableLighting) {
        const Stopwatch lightStopwatch;
        map.lightCaster.lightAllTiles();
        log.print("Light Load Time(ms): {:.0f}", lightStopwatch.elapsed());
    }
    listenForTouches();
    return map.view.map;
}

void Ostrel::checkMapsWith(std::function<void(MapRecord& map)> check) {
    state_->cache.checkWith(std::move(check));
}

void Ostrel::preloadMap(std::string_view path) {
    preloadMap(path, Folder::Resource);
}

void Ostrel::preloadMap(std::string_view path, Folder folder) {
    try {
        state_->cache.preload(MapPath::resolve(path), folder, state_->engine.tileFlipAndRotation);
    } catch (const Failure& failure) {
        state_->engine.runtime.log.report("{}", failure.what());
    }
}

const MapRecord* Ostrel::readMapAhead(std::string_view path) {
    return state_->cache.readAhead(MapPath::resolve(path), Folder::Resource, state_->engine.tileFlipAndRotation).get();
}

void Ostrel::forgetMapsReadAhead() {
    state_->cache.dropReadAhead();
}

void Ostrel::unloadMap(std::string_view path) {
    state_->cache.drop(path);
}

std::vector<std::string> Ostrel::getLoadedMaps() const {
    return state_->cache.paths();
}

// Leaves the switches for height maps, physics and world wrap as they are, but turns tile flipping
// off, so that has to be enabled again before the next load that needs it.
void Ostrel::cleanup(bool dropCache) {
    EngineState& engine = state_->engine;
    // Comes before the map is reset, because the touch input listens to its view.
    state_->touch.listenTo(nullptr);
    if (dropCache) state_->cache.drop(state_->currentPath);
    state_->map.reset();
    engine.tileFlipAndRotation = false;
    // Zoom and focus belong to the map that has just gone, and must not carry over to the next
    // one.
    engine.zoom = {};
    // Queued camera moves stay; whoever leaves a map cancels them first.
    engine.camera.focus = nullptr;
    engine.camera.isHeld = engine.camera.isWholeMapMove = false;
    for (CameraState::Layer& layer : engine.camera.layers) {
        layer.limits = {};
        layer.isSliding = false;
    }
}

// Loading an XML map leaves the earlier JSON path in place, so this can name another map than the
// loaded one.
const std::string& Ostrel::mapPath() const {
    return state_->lastJsonPath;
}

void Ostrel::saveMap(std::optional<std::string> source, std::optional<std::string> destination,
                     std::optional<Folder> folder) const {
    const MapRecord* map = source ? state_->cache.find(*source).get() : getMap();
    // Having no loaded map to save is silently accepted, while a named source that is not in the
    // cache is a Failure.
    if (!map && !source) return;
    if (!map) throw Failure(fmt::format("{}: cannot be saved, since it has not been loaded", *source));
    // The destination falls back to the source, and then to the path of the loaded map. The folder
    // is Documents unless given, wherever the map was read from.
    const std::string path = destination.value_or(source.value_or(state_->currentPath));
    state_->engine.runtime.files().write(folder.value_or(Folder::Documents), path, writeJsonMap(*map));
}

void Ostrel::appendMap(std::string_view path, Folder folder, Cell at, int firstLayer, bool overwrite) {
    if (!loaded()) return;
    // A fault is only reported by the preload. The lookup below then finds nothing, unless the map
    // was cached, and nothing is appended.
    preloadMap(path, folder);
    const std::string resolved = MapPath::resolve(path).text;
    if (const auto other = state_->cache.find(resolved))
        loaded()->append(*other, {resolved, at, firstLayer, overwrite});
}

NoiseResult Ostrel::perlinNoise(const NoiseOptions& options) {
    if (!loaded()) return {};
    Runtime& runtime = state_->engine.runtime;
    const Stopwatch stopwatch;
    NoiseResult result = writeNoise(*getMap(), options, runtime.random(), runtime.log);
    if (options.lighting) refresh();
    runtime.log.print("Total Load Time(ms): {:.0f}", stopwatch.elapsed());
    return result;
}

void Ostrel::update(const CameraHook* camera) {
    LoadedMap* map = loaded();
    if (!map) return;
    const Group& master = map->view.master;
    // The drag is taken even when a scale is zero, so it is discarded then and does not pile up.
    if (const std::optional<Vec2> drag = state_->touch.takeDrag(); drag && master.xScale != 0 && master.yScale != 0) {
        // The camera goes against the finger, and screen distance becomes level distance: a drag
        // of 30 to the right at scale 2 moves the camera by -15.
        moveCamera(-drag->x / master.xScale, -drag->y / master.yScale);
    }
    checkScreen();
    // Stays last, since completion handlers run in here and may load another map, which would
    // leave `map` dangling.
    map->update(camera);
}

// Acts only when the width differs from the last one seen. Turning from 320 by 480 to 480 by 320
// centres the master group at 240, 160.
void Ostrel::checkScreen() {
    EngineState& engine = state_->engine;
    const Size screen = engine.runtime.display().screen().content;
    if (std::exchange(state_->lastScreenWidth, screen.width) == screen.width) return;
    engine.screen = {0, 0, screen.width, screen.height};
    engine.runtime.log.print("screen is {}", screen.width < screen.height ? "vertical" : "horizontal");
    engine.runtime.log.print("{}\t{}", engine.screen.centre().x, engine.screen.centre().y);
    if (Group* master = getMapObj()) master->setPosition(engine.screen.centre());
}

void Ostrel::refresh() {
    if (LoadedMap* map = loaded()) map->invalidate();
    update();
    // The map is looked up again because the update may have run a handler that replaced or
    // removed it.
    if (LoadedMap* map = loaded()) map->deriveTiles();
}

// Without a loaded map the tile count is 0, and the meter is read all the same.
Diagnostics Ostrel::debug(double callsPerSecond) {
    int drawnTiles = 0;
    for (int layer = 1; loaded() && layer <= loaded()->view.layerCount(); ++layer)
        drawnTiles += loaded()->view.layer(layer).drawnTileCount;
    return state_->meter.read(drawnTiles, state_->engine.runtime.now(), callsPerSecond);
}

// Inverts the engine's setting, not each layer's own, and then gives every layer the result; a
// layer that had been set differently loses that. Without a map only the engine's setting changes.
void Ostrel::toggleWorldWrap(bool Wrap::*axis, std::optional<bool> flag) {
    bool& wraps = state_->engine.worldWrap.*axis;
    wraps = flag.value_or(!wraps);
    for (int layer = 1; loaded() && layer <= loaded()->view.layerCount(); ++layer)
        loaded()->view.layer(layer).wrap.*axis = wraps;
}

void Ostrel::setTouchScroll(bool isOn) {
    // The switch is set before listening anew, so that the touch input is already in its new
    // state.
    state_->touch.isScrollOn = isOn;
    listenForTouches();
}

void Ostrel::setPinchZoom(bool isOn) {
    state_->touch.isPinchOn = isOn;
    listenForTouches();
}

void Ostrel::listenForTouches() {
    state_->touch.listenTo(loaded() ? &loaded()->view : nullptr);
}

Signal<const MapTouch&>& Ostrel::ostrelTouchScrollPinchZoom() {
    return state_->touch.touched;
}

// The flag is handed to the cache whenever a map is loaded, preloaded or read ahead, so it should
// be set before that. Nothing is done here to a map already loaded.
void Ostrel::enableTileFlipAndRotation() {
    state_->engine.tileFlipAndRotation = true;
}

void Ostrel::enableHeightMaps() {
    state_->engine.heightMapsEnabled = true;
    // A map that is already loaded gets its height maps at once.
    if (LoadedMap* map = loaded()) provideHeightMaps(map->view);
}

// Clears only the switch; what was provided to the loaded map's view is not taken away here.
void Ostrel::disableHeightMaps() {
    state_->engine.heightMapsEnabled = false;
}

void Ostrel::enableBox2DPhysics(PhysicsMode mode) {
    state_->engine.physicsMode = mode;
}

BodyDefaults& Ostrel::physicsData() {
    return state_->engine.physicsData;
}

// Takes edges but stores a corner and a size: 10, 20, 330, 500 becomes 320 by 480 at 10, 20. The
// bounds last until the display's width changes, when `checkScreen` replaces them with the whole
// screen.
void Ostrel::setScreenBounds(double left, double top, double right, double bottom) {
    state_->engine.screen = {left, top, right - left, bottom - top};
}

void Ostrel::loadTileSet(std::string name, std::string image, std::optional<std::string> propertiesFile) {
    // Kept in the engine and not in the map, so it outlasts the loaded one. A second call with the
    // same name replaces the first.
    state_->engine.tileSetOverrides[name] = {std::move(image), std::move(propertiesFile)};
    if (LoadedMap* map = loaded()) {
        map->sheets.reload(name);
        map->animator.addMissingGroups();
    }
}

} // namespace dz::ostrel
