/*
 * Refuses a map whose tiles are not of the game's size, or whose properties break the rules
 * declared for the part that holds them, and brings switches to one form on the way. checkMapParts
 * measures the map and its tilesets first, then takes the map, each tileset with its tiles, and
 * each layer through checkPart, which picks the rules by the kind of part and by isChart. The
 * first slip ends the run with a Failure, so the parts checked before it keep their changes.
 * Places are handed on as callables, so their text is built only for a message.
 */
#include "game/level/MapPartChecks.h"

#include "ostrel/MapRecord.h"
#include "platform/core/Failure.h"

#include <fmt/format.h>

#include <cctype>

namespace dz {
namespace {

using kinds::MapPart;
using kinds::PropertyRule;

constexpr int kTileSize = 24;

// "subType", written in another case or with spaces.
bool isSubTypeMisspelt(std::string_view name) {
    // "Sub Type" and "SUBTYPE" both squeeze to "subtype" and count as misspelt; "sub_type" keeps
    // its underscore and does not.
    std::string squeezed;
    for (const char letter : name) {
        // The casts matter where char is signed: the bytes of a UTF-8 letter are negative there,
        // and isspace and tolower are undefined for such values.
        if (std::isspace(static_cast<unsigned char>(letter)) == 0)
            squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return squeezed == "subtype" && name != "subType";
}

// Throws on every path, the most particular advice first: a misspelt subType, then a property on a
// wall, then the nearest declared name. Callers rely on it not returning, as checkPart uses its
// rule pointer right after the call.
[[noreturn]] void refuseUnknown(const kinds::Rules& rules, MapPart part, const std::string& place,
                                const std::string& name) {
    if (isSubTypeMisspelt(name))
        throw Failure(
            fmt::format("{}: {}: write subType, as the editor shows it, for the kind of the object", place, name));
    if (part == MapPart::Wall) {
        throw Failure(fmt::format("{}: {}: an object without a subType is an invisible wall, which has no such "
                                  "property; give the object its subType, or take the property away",
                                  place, name));
    }
    std::vector<std::string> known;
    rules.forEach([&](const std::string& declared, const PropertyRule& /*rule*/) { known.push_back(declared); });
    const std::string nearest = kinds::nearestName(name, known);
    const std::string_view sort = kinds::partName(part);
    throw Failure(fmt::format(
        "{}: {}: {}", place, name,
        nearest.empty() ? fmt::format("a {} has no properties; take it away", sort)
                        : fmt::format("a {} has no such property; write {}, or take it away", sort, nearest)));
}

void checkTileSize(const ostrel::MapRecord& map) {
    // Both sides must fit. A map of 24 x 32 is refused by its tileheight; one of 32 x 32 by its
    // tilewidth, as the width is looked at first.
    if (map.tilewidth == kTileSize && map.tileheight == kTileSize) return;
    throw Failure(
        fmt::format("{}: its tiles are {} x {} pixels, and the game's are {} x {}; write {} for both in Map > "
                    "Map Properties..., Tile Width and Tile Height",
                    map.tilewidth != kTileSize ? "tilewidth" : "tileheight", map.tilewidth, map.tileheight, kTileSize,
                    kTileSize, kTileSize));
}

// A tileset's tiles are cut from its picture at its own size, so a tileset of other tiles would draw wrong ones.
void checkTileSize(const ostrel::TilesetRecord& tileset) {
    if (tileset.tilewidth == kTileSize && tileset.tileheight == kTileSize) return;
    throw Failure(fmt::format("the tileset \"{}\": {}: its tiles are {} x {} pixels, and the game's are {} x {}; write "
                              "{} for both in Tileset > Tileset Properties, Tile Width and Tile Height",
                              tileset.name, tileset.tilewidth != kTileSize ? "tilewidth" : "tileheight",
                              tileset.tilewidth, tileset.tileheight, kTileSize, kTileSize, kTileSize));
}

// A level's node on the world map names both its world and its level.
void checkNode(const Properties& tile, FunctionRef<std::string()> place) {
    const bool hasWorld = tile.find("worldNumber") != nullptr;
    const bool hasLevel = tile.find("levelNumber") != nullptr;
    // Both or neither will do. A tile with a worldNumber alone is refused for its levelNumber, and
    // the other way round.
    if (hasWorld == hasLevel) return;
    throw Failure(fmt::format("{}: {}: a level's node, which has a {}, needs it; give it the number of its {}", place(),
                              hasWorld ? "levelNumber" : "worldNumber", hasWorld ? "worldNumber" : "levelNumber",
                              hasWorld ? "level" : "world"));
}

} // namespace

std::string watchedPart(MapPart part, bool isChart) {
    return fmt::format("holds {} {}", isChart ? "chart" : "level", kinds::partName(part));
}

void checkPart(Properties& properties, MapPart part, bool isChart, FunctionRef<std::string()> place, AskLedger* asks,
               std::string_view skipped) {
    const kinds::Rules& rules = kinds::shippedHolds(part, isChart);
    // An object's subType written otherwise is what makes it a wall, whatever else it holds.
    if (part == MapPart::Wall) {
        // A round of its own, since the main loop stops at the first unknown name: another one
        // standing before the misspelt subType would be reported instead and hide the cause.
        for (const auto& [name, value] : properties.all()) {
            if (isSubTypeMisspelt(name)) refuseUnknown(rules, part, place(), name);
        }
    }
    // Names are gathered here and changed after the loop, as erasing or setting entries while
    // all() is walked could upset the walk.
    std::vector<std::string> off;
    std::vector<std::string> on;
    for (const auto& [name, value] : properties.all()) {
        if (name == skipped) continue;
        const PropertyRule* rule = rules.find(name);
        if (rule == nullptr) refuseUnknown(rules, part, place(), name);
        // The value is held to its rule before its form is looked at, so the sorting below deals
        // only with values that the rule lets through.
        if (const auto fault = kinds::valueFault(*rule, value))
            throw Failure(fmt::format("{}: {}: {}", place(), name, *fault));
        if (rule->type != PropertyRule::Type::Switch) continue;
        // The bool false and the text "false" both mean off. The text "true" is already in form
        // and stays; whatever else the rule allows, such as the bool true, is rewritten to it.
        if (value == Properties::Value(false) || value == Properties::Value(std::string("false"))) {
            off.push_back(name);
        } else if (value != Properties::Value(std::string("true"))) {
            on.push_back(name);
        }
    }
    // Each reader of a switch then finds it in the one form.
    for (const std::string& name : off)
        properties.erase(name);
    for (const std::string& name : on)
        properties.set(name, std::string("true"));
    // Watching begins once the check's own lookups and edits are done. The key holds only the sort
    // of part and isChart, so all the layers of a level share one entry.
    if (asks != nullptr) properties.watch(&(*asks)[watchedPart(part, isChart)]);
}

void checkMapParts(ostrel::MapRecord& map, bool isChart, AskLedger* asks) {
    checkTileSize(map);
    for (const ostrel::TilesetRecord& tileset : map.tilesets)
        checkTileSize(tileset);
    checkPart(
        map.properties, MapPart::Map, isChart, [] { return std::string("the map's properties"); }, asks);
    for (ostrel::TilesetRecord& tileset : map.tilesets) {
        // Named only for a slip, as a map has many tiles.
        const auto place = [&] { return fmt::format("the tileset \"{}\"", tileset.name); };
        checkPart(tileset.properties, MapPart::Tileset, isChart, place, asks);
        for (const auto& [id, properties] : tileset.tileproperties) {
            const auto tile = [&, id = id] { return fmt::format("{}: the tile {}", place(), id); };
            checkPart(*properties, MapPart::Tile, isChart, tile, asks);
            // Runs after checkPart, so a worldNumber or levelNumber found here has already passed
            // its own rule.
            if (isChart) checkNode(*properties, tile);
        }
    }
    for (ostrel::LayerRecord& layer : map.layers) {
        // The reader marks each layer of objects as one.
        const bool isObjects = layer.kind == ostrel::LayerRecord::Kind::Objects;
        // The mark is passed over on layers of objects alone; on another layer a property of that
        // name is held to the rules like the rest.
        checkPart(
            layer.properties, MapPart::Layer, isChart, [&] { return fmt::format("the layer \"{}\"", layer.name); },
            asks, isObjects ? "objectLayer" : "");
    }
}

} // namespace dz
