/*
 * Finds layers, tiles and objects in a map record by layer number, level or query, and edits tile
 * properties and object lists in place. Layer numbers count from 1 and lists of them ascend, so
 * the first match is the lowest layer. Object lookups narrow their layers through one helper that
 * drops whatever is not an object layer, so a bad number is logged and then simply finds nothing.
 * Objects are shared pointers: what a search returns is the map's own object, not a copy.
 */
#include "ostrel/map/MapQueries.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace dz::ostrel {
namespace {

bool isObjectLayer(const MapRecord& map, int number) {
    // The number is tested first, so one that the map does not have is never looked up.
    return map.hasLayer(number) && map.layer(number).isObjectLayer();
}

// The object layers among the one given, or else among those of the level.
std::vector<int> objectLayersOf(const MapRecord& map, std::optional<int> layer, std::optional<int> level = {}) {
    std::vector<int> numbers = layer ? std::vector{*layer} : layersOf(map, level);
    std::erase_if(numbers, [&](int number) { return !isObjectLayer(map, number); });
    return numbers;
}

// Only the first criterion present counts, in the order loc, levelPos, name, type: a query with
// both a name and a type ignores the type. With none of them, every object matches.
bool matches(const MapRecord& map, const ObjectRecord& object, const ObjectQuery& query) {
    if (query.loc) {
        // An object at x 0 with width 32 is measured from 1 to 32, so its far corner is still its
        // own last pixel and not the start of what follows.
        const Cell first = map.cellAt({object.x + 1, object.y + 1});
        const Cell last = map.cellAt({object.x + object.width, object.y + object.height});
        return CellRect{first.x, first.y, last.x, last.y}.contains(*query.loc);
    }
    if (query.levelPos) return *query.levelPos == Vec2{object.x, object.y};
    if (query.name) return object.name == *query.name;
    return !query.type || object.type == *query.type;
}

} // namespace

std::vector<int> layersOf(const MapRecord& map, std::optional<int> level) {
    std::vector<int> numbers;
    for (int number = 1; number <= map.layerCount(); ++number) {
        if (!level || map.layer(number).level == *level) numbers.push_back(number);
    }
    return numbers;
}

std::optional<int> spriteLayerOf(const MapRecord& map, int level) {
    for (int number = 1; number <= map.layerCount(); ++number) {
        if (map.layer(number).level == level && map.layer(number).isSpriteLayer()) return number;
    }
    return {};
}

std::optional<int> objectLayerOf(const MapRecord& map, int level) {
    const std::vector<int> numbers = objectLayersOf(map, {}, level);
    if (numbers.empty()) return {};
    return numbers.front();
}

std::vector<std::optional<Gid>> tilesAt(const MapRecord& map, Cell cell) {
    std::vector<std::optional<Gid>> tiles;
    for (const LayerRecord& layer : map.layers) {
        const CellRect cells = map.extent(layer);
        cell = cells.fold(cell);
        // An empty entry means that the cell lies outside this layer even after folding. It is
        // still pushed, so that entries line up with the layers.
        tiles.push_back(cells.contains(cell) ? std::optional(layer.world.get(cell)) : std::nullopt);
    }
    return tiles;
}

std::vector<LayerTile> tilePropertiesAt(const MapRecord& map, Cell cell, std::optional<int> level) {
    std::vector<LayerTile> tiles;
    for (const int number : layersOf(map, level)) {
        const LayerRecord& layer = map.layer(number);
        const std::optional<Gid> gid = map.tileAt(cell, number);
        tiles.push_back(
            {number, gid, map.propertiesOf(gid.value_or(0)).get(), layer.level, layer.scaleX, layer.scaleY});
    }
    return tiles;
}

// Puts a new Properties object in place of the old one, so whoever still shares the old one keeps
// its values. Animations and opacities worked out earlier stay as they are until deriveTileData
// runs again.
void replaceTileProperties(MapRecord& map, Gid gid, std::optional<Properties> properties) {
    const std::optional<TileRef> tile = map.findTile(gid);
    if (!tile) return;
    auto& all = map.tilesets[static_cast<std::size_t>(tile->tileset - 1)].tileproperties;
    if (properties)
        all[tile->localId] = std::make_shared<Properties>(std::move(*properties));
    else
        all.erase(tile->localId);
}

std::vector<std::shared_ptr<ObjectRecord>> findObjects(const MapRecord& map, const ObjectQuery& query, const Log& log) {
    if (query.layer && !isObjectLayer(map, *query.layer)) {
        log.print("ERROR(getObject): This layer is not an objectLayer.");
    }
    std::vector<std::shared_ptr<ObjectRecord>> found;
    for (const int number : objectLayersOf(map, query.layer, query.level)) {
        for (const auto& object : map.layer(number).objects) {
            if (!matches(map, *object, query)) continue;
            // The map is const, but its objects are reached through shared pointers, so this write
            // changes the map's own object.
            object->layer = number;
            found.push_back(object);
        }
    }
    return found;
}

void appendObject(MapRecord& map, int layer, ObjectRecord object, const Log& log) {
    if (!isObjectLayer(map, layer)) return log.print("ERROR: Not an Object Layer.");
    map.layer(layer).objects.push_back(std::make_shared<ObjectRecord>(std::move(object)));
}

void eraseObject(MapRecord& map, std::string_view name, std::optional<int> layer, const Log& log) {
    const ObjectName one{.name = name, .layer = layer};
    eraseObjects(map, {&one, 1}, log);
}

// Works in two passes: each name first marks one object as gone, then every layer touched is
// compacted once. For the objects A, B, A, C and the names A, A, the marks fall on places 0 and 2,
// and B, C stay.
void eraseObjects(MapRecord& map, std::span<const ObjectName> names, const Log& log) {
    // Of each layer that a name is looked for in, where the objects of each name stand, in order, and how many of
    // them are gone.
    struct Standing {
        // The keys view the objects' own names, so no object may be released before the last
        // lookup. Marking instead of erasing ensures that, and keeps the places valid too.
        std::unordered_map<std::string_view, std::pair<std::vector<std::size_t>, std::size_t>> places;
        std::vector<bool> isGone;
    };
    std::map<int, Standing> layers;
    const auto standingOf = [&](int number) -> Standing& {
        const auto [found, isNew] = layers.try_emplace(number);
        if (isNew) {
            const auto& objects = map.layer(number).objects;
            for (std::size_t i = 0; i < objects.size(); ++i)
                found->second.places[objects[i]->name].first.push_back(i);
            found->second.isGone.assign(objects.size(), false);
        }
        return found->second;
    };
    for (const ObjectName& one : names) {
        if (one.layer && !isObjectLayer(map, *one.layer)) log.print("ERROR: Not an Object Layer.");
        const auto isErased = [&](int number) {
            Standing& standing = standingOf(number);
            const auto found = standing.places.find(one.name);
            if (found == standing.places.end()) return false;
            auto& [places, gone] = found->second;
            // All objects of this name are already marked here, so a repeated name moves on to the
            // next layer.
            if (gone == places.size()) return false;
            standing.isGone[places[gone++]] = true;
            return true;
        };
        const std::vector<int> numbers = objectLayersOf(map, one.layer);
        // The search stops at the first layer that yields an object, so one name erases at most
        // one. A layer that is not an object layer leaves the list empty and logs this message as
        // well.
        if (std::none_of(numbers.begin(), numbers.end(), isErased)) log.print("ERROR: Object Not Found.");
    }
    for (const auto& [number, standing] : layers) {
        auto& objects = map.layer(number).objects;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // Before the first gap a pointer is moved onto itself, which std::shared_ptr
            // withstands.
            if (!standing.isGone[i]) objects[kept++] = std::move(objects[i]);
        }
        objects.resize(kept);
    }
}

void replaceObjects(MapRecord& map, std::string_view name, const ObjectRecord& object, std::optional<int> layer,
                    const Log& log) {
    if (layer && !isObjectLayer(map, *layer)) {
        log.print("ERROR(setObjectProperties): The layer is not an Object Layer.");
    }
    std::vector<ObjectRecord*> named;
    for (const int number : objectLayersOf(map, layer)) {
        for (const auto& one : map.layer(number).objects) {
            // Without a layer only the first match is taken; with one, all of them.
            if (one->name == name && (layer || named.empty())) named.push_back(one.get());
        }
    }
    if (named.empty()) log.print("Warning(setObjectProperties): Object Not Found.");
    // The whole record is overwritten, name included, so this waits until the search is over.
    // Those who share the object see the new values.
    for (ObjectRecord* one : named)
        *one = object;
}

} // namespace dz::ostrel
