/*
 * Answers questions about the loaded map and replaces its records. Layer lookups go through
 * layerOf, which gives null both for no map and for a layer without a view, so one test covers
 * both. Conversions to the screen add the tile shift first, then go through the map's display
 * transform and the layer's group. Reads without a map return null, zero, or an empty value. Many
 * of the results point into live records, so writing through them changes the map itself.
 */
#include "ostrel/OstrelState.h"
#include "ostrel/map/MapQueries.h"
#include "ostrel/map/Preparation.h"
#include "ostrel/view/Isometry.h"
#include "platform/core/Log.h"

// Coordinates, and reading and replacing the loaded map's records.
namespace dz::ostrel {
namespace {

LayerView* layerOf(const LoadedMap* map, std::optional<int> layer) {
    return map ? map->view.findLayer(layer) : nullptr;
}

// `point` has had its shift already.
Vec2 toScreen(const LoadedMap* map, Vec2 point, std::optional<int> layer) {
    // The order matters: toDisplay works on the level point, and only its result is in the group's
    // own coordinates, which localToContent expects. An unknown layer gives zero, which looks the
    // same as a real point at the origin.
    const LayerView* shown = layerOf(map, layer);
    return shown ? shown->group.localToContent(map->view.toDisplay(point)) : Vec2{};
}

Vec2 tileShiftOf(const LoadedMap* map) {
    return map ? map->view.tileShift() : Vec2{};
}

} // namespace

Vec2 Ostrel::screenToLevelPos(Vec2 screen, Layer layer) const {
    const LayerView* shown = layerOf(loaded(), layer);
    return shown ? loaded()->view.screenToLevel(screen, *shown) : Vec2{};
}

// The shift is added here because toScreen expects it to be in the point already.
Vec2 Ostrel::levelToScreenPos(Vec2 levelPos, Layer layer) const {
    return toScreen(loaded(), levelPos + tileShiftOf(loaded()), layer);
}

// The other coordinate goes in as a plain 0, without its shift. The result matches the x of
// levelToScreenPos wherever the x on screen does not depend on y.
double Ostrel::levelToScreenPosX(double x, Layer layer) const {
    return toScreen(loaded(), {x + tileShiftOf(loaded()).x, 0}, layer).x;
}

double Ostrel::levelToScreenPosY(double y, Layer layer) const {
    return toScreen(loaded(), {0, y + tileShiftOf(loaded()).y}, layer).y;
}

Cell Ostrel::levelToLoc(Vec2 levelPos) const {
    const MapRecord* map = getMap();
    return map ? map->cellAt(levelPos) : Cell{};
}

Vec2 Ostrel::locToLevelPos(Cell loc) const {
    const MapRecord* map = getMap();
    return map ? map->centreOf(loc) : Vec2{};
}

// For the two conversions that start from a cell, `point` holds the cell's column and row;
// otherwise it holds a position. Without a map every conversion gives zero.
Vec2 Ostrel::convert(Conversion conversion, Vec2 point, Layer layer) const {
    const auto asPoint = [](Cell cell) { return Vec2{1.0 * cell.x, 1.0 * cell.y}; };
    const MapRecord* map = getMap();
    if (!map) return {};
    // Cells count from 1 and the result is the centre of the cell: column 3 with tiles 32 wide
    // gives (3 - 0.5) * 32 = 80. The point is not rounded, so 3.5 gives 96, the right edge of that
    // column.
    const Vec2 ofCell{(point.x - 0.5) * map->tilewidth, (point.y - 0.5) * map->tileheight};
    switch (conversion) {
    case Conversion::ScreenPosToLevelPos: return screenToLevelPos(point, layer);
    case Conversion::ScreenPosToLoc: return asPoint(screenToLoc(point, layer));
    case Conversion::LevelPosToScreenPos: return levelToScreenPos(point, layer);
    case Conversion::LevelPosToLoc: return asPoint(levelToLoc(point));
    case Conversion::LocToScreenPos: return levelToScreenPos(ofCell, layer);
    // Leaves the switch for the return below, since ofCell is already the answer.
    case Conversion::LocToLevelPos: break;
    }
    return ofCell;
}

// Testing loaded() is enough to dereference getMap(), which is null only when no map is loaded.
Vec2 Ostrel::isoTransform(Vec2 point) const {
    return loaded() ? iso::transform(*getMap(), point) : Vec2{};
}

// The correction is taken off after the transform. isoUntransform2 adds it back before
// untransforming, so the two must change together if they are to undo each other.
Vec2 Ostrel::isoTransform2(Vec2 point) const {
    return loaded() ? isoTransform(point) - loaded()->view.isoCorrection() : Vec2{};
}

Vec2 Ostrel::isoUntransform(Vec2 point) const {
    return loaded() ? iso::untransform(*getMap(), point) : Vec2{};
}

Vec2 Ostrel::isoUntransform2(Vec2 point) const {
    return loaded() ? isoUntransform(point + loaded()->view.isoCorrection()) : Vec2{};
}

Vec2 Ostrel::isoVector(Vec2 vector) const {
    return loaded() ? iso::vector(*getMap(), vector) : Vec2{};
}

// Fixed arithmetic that does not look at the map, so it works at any time, unlike isoVector.
// Before scaling, (1, 0) becomes (1, -1) and (0, 1) becomes (2, 2).
Vec2 Ostrel::isoVector2(Vec2 vector) {
    return Vec2{vector.x + 2 * vector.y, 2 * vector.y - vector.x} * iso::kScale;
}

// Empty when the layer has no view or no camera yet. The edges are wrapped round the layer's
// extent one by one, so the left edge can end up greater than the right: on an extent from 1 with
// a width of 50, edges -2 and 20 come back as 48 and 20. Callers must allow for that.
std::optional<CellRect> Ostrel::getCullingBounds(int layer) const {
    const LayerView* shown = layerOf(loaded(), layer);
    if (!shown || !shown->camera) return {};
    const CellRect cells = loaded()->view.extent(*shown);
    // A copy, so the wrapping below leaves the layer's own camera as it was.
    CellRect bounds = *shown->camera;
    // Adds the width once only. An edge that lies more than a full width outside stays outside.
    if (bounds.left < cells.left) bounds.left += cells.width();
    if (bounds.top < cells.top) bounds.top += cells.height();
    if (bounds.right > cells.right) bounds.right -= cells.width();
    if (bounds.bottom > cells.bottom) bounds.bottom -= cells.height();
    return bounds;
}

MapRecord* Ostrel::getMap() const {
    return loaded() ? &loaded()->view.map : nullptr;
}

Group* Ostrel::getMapObj() const {
    return loaded() ? &loaded()->view.master : nullptr;
}

Group* Ostrel::getLayerObj(int layer) const {
    LayerView* shown = layerOf(loaded(), layer);
    return shown ? &shown->group : nullptr;
}

// Keeps a null for a layer without a view, so the entries line up with those of getLayers for the
// same level.
std::vector<Group*> Ostrel::getLayerObjs(std::optional<int> level) const {
    std::vector<Group*> groups;
    for (const int layer : loaded() ? layersOf(*getMap(), level) : std::vector<int>{})
        groups.push_back(getLayerObj(layer));
    return groups;
}

std::vector<LayerRecord*> Ostrel::getLayers(std::optional<int> level) const {
    std::vector<LayerRecord*> records;
    for (const int layer : loaded() ? layersOf(*getMap(), level) : std::vector<int>{})
        records.push_back(&getMap()->layer(layer));
    return records;
}

std::optional<int> Ostrel::getLevel(int layer) const {
    const LayerView* shown = layerOf(loaded(), layer);
    return shown ? std::optional(shown->record.level) : std::nullopt;
}

Ostrel::Layer Ostrel::getSpriteLayer(int level) const {
    return loaded() ? spriteLayerOf(*getMap(), level) : std::nullopt;
}

Ostrel::Layer Ostrel::getObjectLayer(int level) const {
    return loaded() ? objectLayerOf(*getMap(), level) : std::nullopt;
}

Ostrel::Layer Ostrel::getVisibleLayer(Cell loc) const {
    return loaded() ? Layer(loaded()->visibleLayerAt(loc)) : std::nullopt;
}

// A cell without a visible layer is looked up as layer 0, one below the first layer number.
std::optional<int> Ostrel::getVisibleLevel(Cell loc) const {
    return getLevel(getVisibleLayer(loc).value_or(0));
}

std::optional<Gid> Ostrel::getTileAt(Cell loc, int layer) const {
    return loaded() ? getMap()->tileAt(loc, layer) : std::nullopt;
}

std::vector<std::optional<Gid>> Ostrel::getTileAt(Cell loc) const {
    return loaded() ? tilesAt(*getMap(), loc) : std::vector<std::optional<Gid>>{};
}

Properties* Ostrel::getTileProperties(Gid tile) const {
    return loaded() ? getMap()->propertiesOf(tile).get() : nullptr;
}

// An absent tile is looked up as id 0, so both cases take the path of the overload above.
Properties* Ostrel::getTileProperties(Cell loc, int layer) const {
    return getTileProperties(getTileAt(loc, layer).value_or(0));
}

std::vector<LayerTile> Ostrel::getTilePropertiesByLayer(Cell loc, std::optional<int> level) const {
    return loaded() ? tilePropertiesAt(*getMap(), loc, level) : std::vector<LayerTile>{};
}

// More lenient than the setter: a missing layer means the reference layer. A number out of range
// is moved to the nearest layer with a warning, so the result is null only without a map.
Properties* Ostrel::getLayerProperties(Layer layer) const {
    const LoadedMap* map = loaded();
    if (!map) return nullptr;
    const int number =
        map->nearestLayer(layer.value_or(map->view.referenceLayer),
                          "Warning(getLayerProperties): The layer index is too low; Defaulting to layer 1",
                          "Warning(getLayerProperties): The layer index is too high; Defaulting to top layer.");
    return &map->view.map.layer(number).properties;
}

Properties* Ostrel::getMapProperties() const {
    return loaded() ? &getMap()->properties : nullptr;
}

void Ostrel::setTileProperties(Gid tile, std::optional<Properties> properties) {
    if (MapRecord* map = getMap()) replaceTileProperties(*map, tile, std::move(properties));
}

// A missing layer is refused here instead of replaced by a default, so a forgotten argument cannot
// overwrite some layer's properties. A number out of range still lands on the nearest layer, with
// a warning.
void Ostrel::setLayerProperties(Layer layer, Properties properties) {
    LoadedMap* map = loaded();
    if (!map) return;
    if (!layer) return map->view.log().print("ERROR(setLayerProperties): No layer specified.");
    const int number =
        map->nearestLayer(*layer, "Warning(setLayerProperties): The layer index is too low. Defaulting to layer 1.",
                          "Warning(setLayerProperties): The layer index is too high. Defaulting to top layer.");
    map->setLayerProperties(number, std::move(properties));
}

// The layer lights are derived again after the assignment, so that they follow the new properties.
// In the other order they would still reflect the old ones.
void Ostrel::setMapProperties(Properties properties) {
    if (MapRecord* map = getMap()) {
        map->properties = std::move(properties);
        deriveLayerLights(*map);
    }
}

DrawnTile* Ostrel::getTileObj(Cell loc, Layer layer) const {
    const LayerView* shown = layerOf(loaded(), layer);
    return shown ? shown->shownTileAt(loc) : nullptr;
}

std::vector<DrawnTile*> Ostrel::getTileObjsInLayer(Layer layer) const {
    const LayerView* shown = layerOf(loaded(), layer);
    return shown ? shown->drawn.all() : std::vector<DrawnTile*>{};
}

// Counts up from layer 1 and stops at the first number without a view, so it relies on layers
// being numbered without gaps. Without a map it stops at once. Tiles come out in layer order.
std::vector<DrawnTile*> Ostrel::getTileObjects() const {
    std::vector<DrawnTile*> tiles;
    for (int layer = 1; layerOf(loaded(), layer); ++layer) {
        const std::vector<DrawnTile*> ofLayer = getTileObjsInLayer(layer);
        tiles.insert(tiles.end(), ofLayer.begin(), ofLayer.end());
    }
    return tiles;
}

std::vector<DrawnTile*> Ostrel::getTilesWithProperty(const TileFilter& filter) const {
    return loaded() ? loaded()->tiles.find(filter) : std::vector<DrawnTile*>{};
}

std::vector<std::string> Ostrel::getTileSetNames() const {
    std::vector<std::string> names;
    if (const MapRecord* map = getMap()) {
        for (const TilesetRecord& tileset : map->tilesets)
            names.push_back(tileset.name);
    }
    return names;
}

// The shared pointers keep the found objects alive for the caller, even if they are removed from
// the map afterwards.
std::vector<std::shared_ptr<ObjectRecord>> Ostrel::getObject(const ObjectQuery& query) const {
    if (const LoadedMap* map = loaded()) return findObjects(map->view.map, query, map->view.log());
    return {};
}

// The object is taken by value and moved on, so the caller's own copy is not tied to the map's
// record.
void Ostrel::addObject(int layer, ObjectRecord object) {
    if (LoadedMap* map = loaded()) appendObject(map->view.map, layer, std::move(object), map->view.log());
}

void Ostrel::removeObject(std::string_view name, Layer layer) {
    if (LoadedMap* map = loaded()) eraseObject(map->view.map, name, layer, map->view.log());
}

void Ostrel::removeObjects(std::span<const ObjectName> names) {
    if (LoadedMap* map = loaded()) eraseObjects(map->view.map, names, map->view.log());
}

void Ostrel::setObjectProperties(std::string_view name, const ObjectRecord& object, Layer layer) {
    if (LoadedMap* map = loaded()) replaceObjects(map->view.map, name, object, layer, map->view.log());
}

} // namespace dz::ostrel
