/*
 * Forwards requests about sprites, camera, tiles, objects, fades, tints and lights to parts of the
 * loaded map. Calls that need a map test loaded() first; without one they do nothing or return
 * null, false or an empty list, so callers need no test of their own. Work on a level or the whole
 * map is split into one call per layer. A few calls use state that lives outside the map: the
 * camera focus and the zoom sit in the engine state, and lighting listeners sit on the sprite, so
 * these work before a map is loaded.
 */
#include "ostrel/OstrelState.h"
#include "ostrel/SpriteExtras.h"
#include "ostrel/map/MapQueries.h"
#include "ostrel/sprites/SpriteMotion.h"
#include "platform/Runtime.h"

// Calls that act on the loaded map, each handed to the collaborator whose job it is.
namespace dz::ostrel {
namespace {

// The layer, or with a complaint the reference layer.
int layerOrReference(const LoadedMap& map, std::optional<int> layer, const char* complaint) {
    // The complaint only reports the fallback, it does not stop the call. With a reference layer
    // of 2 and no layer given, the log names layer 2 and the caller goes on with 2.
    if (!layer) map.view.log().print("ERROR: {}. Defaulting to layer {}.", complaint, map.view.referenceLayer);
    return layer.value_or(map.view.referenceLayer);
}

// Falls back to the reference layer too, though its message does not name the layer that gets
// used.
int layerOfTile(const LoadedMap& map, std::optional<int> layer) {
    if (!layer) map.view.log().print("ERROR: Please specify locX, locY, and layer.");
    return layer.value_or(map.view.referenceLayer);
}

// Without a map the list is empty, so a loop over it runs zero times. That is how the level calls
// below get by without testing for a map. A missing level counts as 1 and is logged.
std::vector<int> layersOfLevel(const LoadedMap* map, std::optional<int> level) {
    if (!map) return {};
    if (!level) map->view.log().print("ERROR: No level specified. Defaulting to level 1.");
    return layersOf(map->view.map, level.value_or(1));
}

std::vector<int> allLayers(const LoadedMap* map) {
    return map ? layersOf(map->view.map) : std::vector<int>{};
}

// The pointer to member picks which change of the layer is asked about, fade or tint, so one
// function serves both families. A number that has no layer view counts as not running, and an
// empty list gives false.
template <class Change>
bool isAnyRunning(const LoadedMap* map, const std::vector<int>& layers, Change LayerView::*change) {
    return map && std::any_of(layers.begin(), layers.end(), [&](int number) {
               const LayerView* layer = map->view.findLayer(number);
               return layer && (layer->*change).isRunning();
           });
}

} // namespace

std::vector<int> Ostrel::detectSpriteLayers() {
    return loaded() ? loaded()->view.detectSpriteLayers() : std::vector<int>{};
}

std::vector<int> Ostrel::detectObjectLayers() const {
    return loaded() ? loaded()->detectObjectLayers() : std::vector<int>{};
}

void Ostrel::expandMapBounds(const Growth& growth) {
    if (LoadedMap* map = loaded()) map->grow(growth);
}

void Ostrel::createLayer(int layer) {
    if (LoadedMap* map = loaded()) map->createLayer(layer);
}

void Ostrel::toggleLayerPhysicsActive(int layer, bool flag) {
    if (LoadedMap* map = loaded()) map->bodies.setLayerActive(layer, flag);
}

void Ostrel::toggleLayerPhysicsAwake(int layer, bool flag) {
    if (LoadedMap* map = loaded()) map->bodies.setLayerAwake(layer, flag);
}

Body* Ostrel::bodyOf(const Node& node) const {
    return loaded() ? loaded()->bodies.bodyOf(node) : nullptr;
}

// The map's master group goes into the given group, not the other way round.
void Ostrel::setParentGroup(Group& group) {
    if (Group* master = getMapObj()) group.insert(*master);
}

// The return type is a reference, so there must be a record to return even without a map. In that
// case the node's record comes from the static recordOf, and the sprite is not added to any map.
MapSprite& Ostrel::addSprite(Node& node, const SpriteSetup& setup) {
    return loaded() ? loaded()->sprites.add(node, setup) : SpriteRegistry::recordOf(node);
}

// Static, so it takes effect whether or not a map is loaded.
void Ostrel::removeSprite(MapSprite& sprite, bool destroy) {
    SpriteRegistry::remove(sprite, destroy);
}

MapSprite* Ostrel::findSprite(std::string_view name) const {
    return loaded() ? loaded()->sprites.find(name) : nullptr;
}

std::vector<MapSprite*> Ostrel::getSprites(const SpriteFilter& filter) {
    return loaded() ? loaded()->walk.find(filter) : std::vector<MapSprite*>{};
}

void Ostrel::changeSpriteLayer(MapSprite& sprite, int layer) {
    if (LoadedMap* map = loaded()) map->sprites.changeLayer(sprite, layer);
}

void Ostrel::sendSpriteTo(MapSprite& sprite, Vec2 levelPos) {
    if (LoadedMap* map = loaded()) placeSprite(map->view, sprite, levelPos);
}

// Without a map the position comes out as zero, but it is never used: sendSpriteTo tests for the
// map again and leaves the sprite where it is.
void Ostrel::sendSpriteToLoc(MapSprite& sprite, Cell loc) {
    sendSpriteTo(sprite, locToLevelPos(loc));
}

void Ostrel::moveSpriteTo(MapSprite& sprite, SpriteMoveRequest request) {
    if (LoadedMap* map = loaded()) queueMove(map->view, sprite, std::move(request));
}

// Turns an offset into an absolute target, measured from where the sprite is at the time of the
// call. A sprite at x 100 moved by dx 5 and dy 0 gets the target x 105 and its present y. An
// offset of zero on both axes queues nothing.
void Ostrel::moveSprite(MapSprite& sprite, double dx, double dy) {
    if (dx != 0 || dy != 0)
        moveSpriteTo(sprite, {.levelPosX = sprite.levelPosX + dx, .levelPosY = sprite.levelPosY + dy});
}

void Ostrel::cancelSpriteMove(MapSprite& sprite, bool fire) {
    cancelMove(sprite, fire);
}

// Returns the master group, or null without a map. The placement comes first, because the test
// after it asks whether the reference layer has a camera by then.
Group* Ostrel::setCamera(const CameraPlacement& placement) {
    LoadedMap* map = loaded();
    if (!map) return nullptr;
    map->camera.place(placement);
    // With no camera on the reference layer yet, one update runs at once instead of waiting for
    // the next regular one. Sprites and camera are frozen while it runs.
    if (!map->view.reference().camera) {
        spritesFrozen = cameraFrozen = true;
        update();
        spritesFrozen = cameraFrozen = false;
    }
    return getMapObj();
}

// Gives a default point when there is no map or the layer has no view. Only a call without a layer
// also publishes the centre, so asking about one particular layer leaves the published camera
// alone.
CameraPoint Ostrel::getCamera(Layer layer) {
    const LayerView* shown = loaded() ? loaded()->view.findLayer(layer) : nullptr;
    if (!shown) return {};
    const MapView& view = loaded()->view;
    if (!layer) view.publishCamera(view.centreOf(*shown));
    return view.pointAt(view.centreOf(*shown));
}

void Ostrel::setCameraFocus(MapSprite* sprite, double offsetX, double offsetY) {
    if (LoadedMap* map = loaded()) map->camera.setFocus(sprite, {offsetX, offsetY});
}

// Writes the focus straight into the engine state and takes no offset, where setCameraFocus goes
// through the map's camera. The map test is still made, so nothing changes before a load.
void Ostrel::updateCameraFocus(MapSprite* sprite) {
    if (loaded()) state_->engine.camera.focus = sprite;
}

// Needs no map test, since the focus is held beside the map in the state and not inside it.
MapSprite* Ostrel::getCameraFocus() const {
    return state_->engine.camera.focus.get();
}

void Ostrel::moveCameraTo(CameraMoveRequest request) {
    if (LoadedMap* map = loaded()) map->camera.moves.moveTo(std::move(request));
}

// The layer is looked up first because moveBy needs a real view; an unknown layer moves nothing.
void Ostrel::moveCamera(double dx, double dy, Layer layer) {
    if (const LayerView* shown = loaded() ? loaded()->view.findLayer(layer) : nullptr) {
        loaded()->camera.moves.moveBy({dx, dy}, *shown);
    }
}

void Ostrel::cancelCameraMove(Layer layer) {
    if (LoadedMap* map = loaded()) map->camera.moves.cancel(layer);
}

// Gives back all limits, not just the new one, and only if constrain reports success. An empty
// list can thus mean that there is no map or that the constraint was not taken.
std::vector<Sides> Ostrel::constrainCamera(const CameraConstraint& constraint) {
    LoadedMap* map = loaded();
    return map && map->camera.limits.constrain(constraint) ? map->camera.limits.all() : std::vector<Sides>{};
}

void Ostrel::removeCameraConstraints(Layer layer) {
    if (LoadedMap* map = loaded()) map->camera.limits.remove(layer);
}

void Ostrel::alignParallaxLayer(int layer, Align xAlign, Align yAlign) {
    if (LoadedMap* map = loaded()) map->camera.limits.align(layer, xAlign, yAlign);
}

bool Ostrel::updateTile(const TileRequest& request) {
    return loaded() && loaded()->tiles.update(request);
}

MapSprite* Ostrel::makeSprite(const DrawnTile& tile) {
    return loaded() ? loaded()->tiles.makeSprite(tile) : nullptr;
}

// The listener is attached to the tiles of the map loaded now. Without a map it is dropped, not
// kept for a later load, so call this after loading.
void Ostrel::addPropertyListener(std::string property, const Scope& scope, std::function<void(DrawnTile&)> listener) {
    if (LoadedMap* map = loaded()) map->tiles.drawnWith(std::move(property)).connect(scope, std::move(listener));
}

MapSprite* Ostrel::drawObject(std::string_view name) {
    return loaded() ? loaded()->objects.drawNamed(name) : nullptr;
}

std::vector<MapSprite*> Ostrel::drawObjects(bool onlyNew) {
    return loaded() ? loaded()->objects.drawAll(onlyNew) : std::vector<MapSprite*>{};
}

MapSprite* Ostrel::redrawObject(std::string_view name) {
    return loaded() ? loaded()->objects.redraw(name) : nullptr;
}

// Follows the same rule as addPropertyListener: load the map first, or the listener is lost.
void Ostrel::addObjectDrawListener(std::string name, const Scope& scope,
                                   std::function<void(MapSprite&, ObjectRecord&)> listener) {
    if (LoadedMap* map = loaded()) map->objects.drawnAs(std::move(name)).connect(scope, std::move(listener));
}

void Ostrel::fadeTile(Cell loc, Layer layer, double alpha, Timing timing) {
    if (LoadedMap* map = loaded()) map->changes.fadeTile(layerOfTile(*map, layer), loc, alpha, timing);
}

void Ostrel::fadeLayer(Layer layer, double alpha, Timing timing) {
    if (LoadedMap* map = loaded())
        map->changes.fadeLayer(layerOrReference(*map, layer, "No layer specified"), alpha, timing);
}

// Each layer is started separately with the same alpha and timing. As every call passes a real
// number, the complaint about a missing layer in fadeLayer is not reached from here.
void Ostrel::fadeLevel(std::optional<int> level, double alpha, Timing timing) {
    for (const int layer : layersOfLevel(loaded(), level))
        fadeLayer(layer, alpha, timing);
}

void Ostrel::fadeMap(double alpha, Timing timing) {
    for (const int layer : allLayers(loaded()))
        fadeLayer(layer, alpha, timing);
}

void Ostrel::tintTile(Cell loc, Layer layer, Color color, Timing timing) {
    if (LoadedMap* map = loaded()) map->changes.tintTile(layerOfTile(*map, layer), loc, color, timing);
}

void Ostrel::tintLayer(Layer layer, Color color, Timing timing) {
    if (LoadedMap* map = loaded())
        map->changes.tintLayer(layerOrReference(*map, layer, "No layer specificed"), color, timing);
}

// Works as fadeLevel does, so a missing level tints the layers of level 1.
void Ostrel::tintLevel(std::optional<int> level, Color color, Timing timing) {
    for (const int layer : layersOfLevel(loaded(), level))
        tintLayer(layer, color, timing);
}

void Ostrel::tintMap(Color color, Timing timing) {
    for (const int layer : allLayers(loaded()))
        tintLayer(layer, color, timing);
}

void Ostrel::zoom(double scale, Timing timing) {
    if (LoadedMap* map = loaded()) map->changes.zoom(scale, timing);
}

// False also when the tile is not drawn at present, because only a drawn tile has a fade to ask
// about.
bool Ostrel::isTileFading(Cell loc, int layer) const {
    const DrawnTile* tile = getTileObj(loc, layer);
    return tile && tile->fade.isRunning();
}

bool Ostrel::isLayerFading(int layer) const {
    return isAnyRunning(loaded(), {layer}, &LayerView::fade);
}

// True as soon as one layer of the level is still fading. The level is always given here, so the
// fallback to level 1 does not come into play.
bool Ostrel::isLevelFading(int level) const {
    return isAnyRunning(loaded(), layersOfLevel(loaded(), level), &LayerView::fade);
}

bool Ostrel::isMapFading() const {
    return isAnyRunning(loaded(), allLayers(loaded()), &LayerView::fade);
}

bool Ostrel::isTileTinting(Cell loc, int layer) const {
    const DrawnTile* tile = getTileObj(loc, layer);
    return tile && tile->tint.isRunning();
}

bool Ostrel::isLayerTinting(int layer) const {
    return isAnyRunning(loaded(), {layer}, &LayerView::tint);
}

bool Ostrel::isLevelTinting(int level) const {
    return isAnyRunning(loaded(), layersOfLevel(loaded(), level), &LayerView::tint);
}

bool Ostrel::isMapTinting() const {
    return isAnyRunning(loaded(), allLayers(loaded()), &LayerView::tint);
}

// The zoom belongs to the engine state, so there is one answer for the whole view and no map is
// needed.
bool Ostrel::isZooming() const {
    return state_->engine.zoom.isRunning();
}

// Null means that no light was added, either for want of a map or because the sprite has been
// destroyed. Test the result before using it.
LightRecord* Ostrel::addLight(MapSprite& sprite, const LightRecord& light) {
    return loaded() && !sprite.isDestroyed() ? loaded()->spriteLights.add(sprite, light) : nullptr;
}

void Ostrel::removeLight(MapSprite& sprite) {
    if (LoadedMap* map = loaded()) map->spriteLights.remove(sprite);
}

// Indexing the map creates the entry on first use, with isLit false. Later listeners for the same
// light id join the same signal. The entry belongs to the sprite's extras, so it does not depend
// on a loaded map.
void Ostrel::addLightingListener(MapSprite& sprite, int lightId, const Scope& scope,
                                 std::function<void(const LightEvent&)> listener) {
    sprite.extras().lightingListeners[lightId].signal.connect(scope, std::move(listener));
}

void Ostrel::processLight(int layer, LightRecord& light) {
    if (LoadedMap* map = loaded()) map->lightCaster.processLight(layer, light);
}

void Ostrel::processLightRay(int layer, LightRecord& light, double angle) {
    if (LoadedMap* map = loaded()) map->lightCaster.processLightRay(layer, light, angle);
}

void Ostrel::setPointLightSource(MapSprite* sprite) {
    if (LoadedMap* map = loaded()) map->tileLighting.pointLightSource = sprite;
}

} // namespace dz::ostrel
