/*
 * Turns the text of a JSON map into a map record, and stops with a failure that names the field as
 * soon as something cannot be taken over. Two forms come in: the editor's export, whose tile
 * numbers are left as flat lists beside the layers, and a saved map, whose grids are read straight
 * into the record. The map's own fields are read first, then tilesets, then layers, because the
 * later parts use the size and the form found earlier. Features that the game does not show are
 * refused with advice on what to change in the editor, rather than dropped silently.
 */
#include "ostrel/map/JsonMap.h"
#include "ostrel/map/JsonValues.h"
#include "ostrel/map/MapKeys.h"
#include "ostrel/map/MapPath.h"
#include "platform/core/Counted.h"
#include "platform/core/Utf8.h"
#include "platform/files/JsonText.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dz::ostrel {
namespace {

using nlohmann::json;

// The editor's own JSON form keeps properties as lists; its plugin json1, off until ticked, writes the form read here.
constexpr std::string_view kListFormProblem =
    "is in the editor's list form; export the map as \"JSON map files [Tiled 1.1]\", which Edit > Preferences > "
    "Plugins offers once libjson1.so is ticked";
constexpr int kLargestFlipCode = 7;

void refuseUnshownParts(const json& source, const Properties& values, const std::string& field) {
    // A missing offset becomes an empty object, and so an offset of 0, 0.
    const json offset = source.value("tileoffset", json::object());
    checkKeys(offset, field + ".tileoffset", "a drawing offset", kPointKeys);
    const Properties shift = plainValuesOf(offset);
    refuseUnshownTileset(values, field, {shift.number("x", 0), shift.number("y", 0)}, values.text("transparentcolor"));
    const json* tiles = memberOf(source, "tiles");
    // Tiles in list form are passed over here. readTileProperties looks at those.
    if (!tiles || !tiles->is_object()) return;
    for (const auto& [id, tile] : tiles->items()) {
        const std::string name = fmt::format("{}.tiles.{}", field, excerptOf(id));
        if (!tile.is_object()) failField(name, "must be an object");
        checkKeys(tile, name, "a tile", kTileKeys);
        refuseUnshownTile(name, memberOf(tile, "animation") != nullptr, memberOf(tile, "image") != nullptr);
    }
}

const json& listOf(const json* value, std::string_view field) {
    // A missing field arrives as null and fails just like one of the wrong kind. The answer refers
    // into the document, so it must not outlive it.
    if (!value || !value->is_array()) failField(field, "must be a list");
    return *value;
}

// Calls `read(entry, its field name)` for each object of a list.
template <class Read>
void forEachEntry(const json* list, const std::string& field, Read read) {
    int number = 0;
    for (const json& entry : listOf(list, field)) {
        // Counted from 1, so the first layer is reported as layers[1].
        const std::string name = fmt::format("{}[{}]", field, ++number);
        if (!entry.is_object()) failField(name, "must be an object");
        read(entry, name);
    }
}

Properties readProperties(const json* source, const std::string& field) {
    // An empty list means no properties. Only a list with entries shows that the file is in the
    // other form.
    if (!source || (source->is_array() && source->empty())) return {};
    if (source->is_array()) failField(field, kListFormProblem);
    if (!source->is_object()) failField(field, "must be an object");

    Properties properties = plainValuesOf(*source);
    for (const auto& [name, value] : source->items()) {
        // A null is refused rather than skipped, so that a property does not vanish without a
        // word.
        if (value.is_null())
            failField(fmt::format("{}.{}", field, excerptOf(name)),
                      "is null; write its value or take the property out");
        // Nested values are kept as their JSON text: a property holding the list 1, 2 becomes the
        // text [1,2].
        if (value.is_structured()) properties.set(name, value.dump());
    }
    return properties;
}

Gid readWhole(const json& value, std::string_view field, Gid least, Gid most) {
    // Anything but a number is handed on as absent, which leaves the wording of the failure to
    // wholeNumber.
    return wholeNumber(value.is_number() ? std::optional(value.get<double>()) : std::nullopt, field, least, most);
}

double readNumber(const json& value, std::string_view field) {
    if (!value.is_number()) failField(field, "must hold numbers");
    return value.get<double>();
}

// A saved grid is a list of columns; one that was never written to is empty.
template <class T, class Read>
Grid<T> readGrid(const json* source, const std::string& field, CellRect bounds, Read read) {
    const json& columns = listOf(source, field);
    // The outer list must match the width exactly, even where its columns are empty.
    if (std::ssize(columns) != bounds.width())
        failField(field, fmt::format("must have {}", counted(bounds.width(), "column")));
    Grid<T> grid(bounds);
    int x = bounds.left;
    for (const json& column : columns) {
        // A column has either no values or one for every row. For a grid 3 wide and 2 high,
        // [[1,2],[],[3,4]] is accepted and leaves the middle column at its default.
        if (!listOf(&column, field).empty() && std::ssize(column) != bounds.height()) {
            failField(field, fmt::format("must have {}", counted(bounds.height(), "row")));
        }
        int y = bounds.top;
        // Both coordinates start at the corner of the bounds, not at zero, so the position in the
        // list is not the cell's own number.
        for (const json& value : column)
            grid.set({x, y++}, static_cast<T>(read(value, field)));
        ++x;
    }
    return grid;
}

std::optional<Grid<double>> readFactors(const json& owner, const char* name, const std::string& prefix,
                                        CellRect bounds) {
    const json* source = memberOf(owner, name);
    // Absent factors are allowed and differ from a grid of zeros: the result is then empty. The
    // prefix brings its own dot, or is empty for the map itself.
    if (!source) return {};
    return readGrid<double>(source, prefix + name, bounds, readNumber);
}

void readTileProperties(const json& source, const std::string& field, TilesetRecord& tileset) {
    // Properties inside a list of tiles would go unread by the code below, so they are refused. A
    // list of tiles without properties is let through.
    if (const json* tiles = memberOf(source, "tiles"); tiles && tiles->is_array()) {
        for (const json& tile : *tiles) {
            if (tile.contains("properties")) failField(field + ".tiles", kListFormProblem);
        }
    }
    const json* all = memberOf(source, "tileproperties");
    if (!all || (all->is_array() && all->empty())) return;
    if (!all->is_object()) failField(field + ".tileproperties", "must be an object");
    for (const auto& [key, value] : all->items()) {
        const std::string name = fmt::format("{}.tileproperties.{}", field, key);
        // The ids are the keys of an object and therefore text: the key "12" becomes tile 12. A
        // key that is no whole number from 0 up to the largest int fails.
        const Gid id = wholeNumber(parseNumber(key), name, 0, std::numeric_limits<int>::max());
        tileset.tileproperties[static_cast<int>(id)] = std::make_shared<Properties>(readProperties(&value, name));
    }
}

TilesetRecord readTileset(const json& source, const std::string& field, std::string_view folder) {
    const Properties values = plainValuesOf(source);
    TilesetRecord tileset;
    // Tested first, so that a tileset saved apart is answered with how to embed it and not with a
    // complaint about its missing image.
    if (const auto apart = values.text("source")) {
        failField(field + ".source",
                  fmt::format("is \"{}\", a tileset saved apart; embed it with Embed Tileset under the Tilesets view",
                              excerptOf(*apart)));
    }
    checkKeys(source, field, "a tileset", kTilesetKeys);
    refuseUnshownParts(source, values, field);
    if (!values.find("image")) failField(field + ".image", "is missing");
    // The image path is resolved against the folder given. For a saved map the caller passes an
    // empty one.
    tileset.image = pathInside(folder, values.text("image", ""), field + ".image");
    readTilesetFields(values, field, tileset);
    tileset.properties = readProperties(memberOf(source, "properties"), field + ".properties");
    readTileProperties(source, field, tileset);
    return tileset;
}

ObjectRecord readObject(const json& source, const std::string& field) {
    const Properties values = plainValuesOf(source);
    // An object made from a template keeps only what it changes; the editor writes the rest in on export if asked to.
    if (const auto made = values.text("template")) {
        failField(field + ".template",
                  fmt::format("is \"{}\", a template; tick Detach templates in Edit > Preferences..., General, and "
                              "export again",
                              excerptOf(*made)));
    }
    checkKeys(source, field, "an object", kObjectKeys);
    // An object without the visible key counts as shown. With the key, anything but true counts as
    // hidden.
    refuseUnshownObject(values, field, values.find("visible") && !values.isTrueBoolean("visible"),
                        memberOf(source, "text") != nullptr);
    ObjectRecord object;
    readObjectFields(values, field, object);
    object.properties = readProperties(memberOf(source, "properties"), field + ".properties");

    // Sets the outline and collects its points in the order of the file, which is the order in
    // which they are joined.
    const auto readPoints = [&](const char* name, ObjectRecord::Outline outline) {
        object.outline = outline;
        forEachEntry(memberOf(source, name), field + "." + name, [&](const json& entry, const std::string& point) {
            checkKeys(entry, point, "a point", kPointKeys);
            const Properties place = plainValuesOf(entry);
            // Both coordinates are required, so the zeros given as defaults in the next line never
            // come into play.
            if (!place.number("x") || !place.number("y")) failField(point, "must have the numbers x and y");
            object.points.push_back({place.number("x", 0), place.number("y", 0)});
        });
    };
    // The first key that matches decides. An object with none of the four keeps the record's
    // default outline.
    if (values.has("ellipse"))
        object.outline = ObjectRecord::Outline::Ellipse;
    else if (values.has("point"))
        object.outline = ObjectRecord::Outline::Point;
    else if (memberOf(source, "polygon"))
        readPoints("polygon", ObjectRecord::Outline::Polygon);
    else if (memberOf(source, "polyline"))
        readPoints("polyline", ObjectRecord::Outline::Polyline);
    return object;
}

LayerRecord::Kind kindOf(const json& source, const Properties& values, const std::string& field) {
    const std::string type = values.text("type", "");
    if (type == "group")
        failField(field, "is a group of layers; take them out of it with Layer > Group > Ungroup Layers");
    if (!type.empty() && type != "tilelayer" && type != "objectgroup" && type != "imagelayer") {
        failField(field + ".type",
                  fmt::format("is \"{}\"; write tilelayer, objectgroup or imagelayer", excerptOf(type)));
    }
    // A tile layer is known by its type or, if the type is missing, by its data. The type alone is
    // enough because a saved layer may hold grids instead. Of the rest, an image makes an image
    // layer, and what remains holds objects.
    if (type == "tilelayer" || memberOf(source, "data")) return LayerRecord::Kind::Tiles;
    return values.find("image") ? LayerRecord::Kind::Image : LayerRecord::Kind::Objects;
}

void readSavedGrids(const json& source, const std::string& field, const MapRecord& map, LayerRecord& layer) {
    // World and flips have the layer's own size, while the two factor grids below have the map's.
    // The layer's width and height must therefore be set before this is called.
    const CellRect cells = map.extentOf(layer.fullWidth, layer.fullHeight);
    const auto upTo = [](Gid most) {
        return [most](const json& value, std::string_view name) { return readWhole(value, name, 0, most); };
    };
    layer.world = readGrid<Gid>(memberOf(source, "world"), field + ".world", cells, upTo(kLargestTileValue));
    layer.flipRotation =
        readGrid<FlipCode>(memberOf(source, "flipRotation"), field + ".flipRotation", cells, upTo(kLargestFlipCode));
    layer.heightMap = readFactors(source, "heightMap", field + ".", map.extent());
    layer.perlinLighting = readFactors(source, "perlinLighting", field + ".", map.extent());
}

void readLayer(const json& source, const std::string& field, MapFile& file) {
    const Properties values = plainValuesOf(source);
    // A layer and its data are added together, so both lists keep the same length and order even
    // when a layer has no tiles. The two references point into those lists, so neither may grow
    // while this function runs.
    LayerRecord& layer = file.map.layers.emplace_back();
    std::vector<Gid>& data = file.data.emplace_back();
    layer.kind = kindOf(source, values, field);
    checkKeys(source, field, "a layer", kLayerKeys);
    refuseUnshownLayer(values, field, values.find("visible") && !values.isTrueBoolean("visible"));
    layer.image = values.text("image", "");
    readLayerFields(values, field, file.map, layer);
    layer.properties = readProperties(memberOf(source, "properties"), field + ".properties");

    if (const json* objects = memberOf(source, "objects")) {
        makeRoomForObjects(file.map, objects->size(), field + ".objects");
        forEachEntry(objects, field + ".objects", [&](const json& entry, const std::string& name) {
            layer.objects.push_back(std::make_shared<ObjectRecord>(readObject(entry, name)));
        });
    }
    // In a saved map every layer has a size and grids, whatever its kind, so the kind is not asked
    // here.
    if (file.isSaved) {
        layer.fullWidth = static_cast<int>(wholeNumber(values.number("width"), field + ".width", 1, kMostCellsAcross));
        layer.fullHeight =
            static_cast<int>(wholeNumber(values.number("height"), field + ".height", 1, kMostCellsAcross));
        readSavedGrids(source, field, file.map, layer);
    } else if (layer.kind == LayerRecord::Kind::Tiles) {
        const std::string name = field + ".data";
        // Encoded data is a text, and would otherwise fail below with no more than a remark that
        // it must be a list.
        if (values.text("encoding") == "base64") {
            const std::string compression = values.text("compression", "");
            failField(name, fmt::format("is in base64{}; choose the CSV layer format (Map > Map Properties..., "
                                        "Tile Layer Format)",
                                        compression.empty() ? "" : " with " + excerptOf(compression)));
        }
        // The numbers stay in one flat list in file.data. Only the range of each is checked here,
        // and the layer's world is not touched.
        for (const json& value : listOf(memberOf(source, "data"), name))
            data.push_back(readWhole(value, name, 0, kLargestTileValue));
    }
}

// For each path a list of ranges, each a list of the first gid, the last and what they were renumbered by.
std::map<std::string, std::vector<GidRange>> readRenumbering(const json* source) {
    std::map<std::string, std::vector<GidRange>> renumbering;
    // Without the field there is simply nothing renumbered, and the result is empty.
    if (!source) return renumbering;
    if (!source->is_object()) failField("adjustGID", "must be an object");
    for (const auto& [path, ranges] : source->items()) {
        const std::string field = "adjustGID." + path;
        // A path with an empty list of ranges still gets its entry.
        std::vector<GidRange>& target = renumbering[path];
        for (const json& range : listOf(&ranges, field)) {
            if (!range.is_array() || range.size() != 3) failField(field, "must hold lists of three numbers");
            const auto at = [&](std::size_t i) {
                // The lower bound is negative because the third number is a shift, which can go
                // down as well as up. A range of 101, 148, -100 is accepted.
                return readWhole(range[i], field, -kLargestTileValue, kLargestTileValue);
            };
            target.push_back({at(0), at(1), at(2)});
        }
    }
    return renumbering;
}

// Frees a document without taking memory for it.
class FreedAtEnd {
public:
    // Only the address is kept, so the document must outlive this object.
    explicit FreedAtEnd(json& value) : value_(&value) {}
    // A copy would free the same document a second time, so copying and moving are both ruled out.
    FreedAtEnd(const FreedAtEnd&) = delete;
    FreedAtEnd& operator=(const FreedAtEnd&) = delete;
    FreedAtEnd(FreedAtEnd&&) = delete;
    FreedAtEnd& operator=(FreedAtEnd&&) = delete;
    // Runs on a normal return and also when a failure leaves the reader halfway.
    ~FreedAtEnd() { freeJson(*value_); }

private:
    json* value_;
};

} // namespace

MapFile readJsonMap(std::string_view text, std::string_view folder) {
    // The guard is declared after the document, so it is destroyed first and frees the contents
    // while root still exists.
    json root = parseJsonObject(text);
    // A large map may have taken the last of the memory by the time its text goes, however its reading ends.
    const FreedAtEnd freed(root);
    const Properties values = plainValuesOf(root);
    MapFile file;
    // The key "modified" marks a saved map. It is settled before anything else is read, since it
    // decides on image folders and on how layers are read.
    file.isSaved = values.has("modified");
    MapRecord& map = file.map;
    // Asked before the general check of keys, so that this advice comes first.
    if (values.isTrueBoolean("infinite"))
        failField("infinite", "is ticked; untick Infinite in Map > Map Properties...");
    checkKeys(root, "", "a map", kMapKeys);
    if (const auto colour = values.text("backgroundcolor")) {
        failField("backgroundcolor", fmt::format("is \"{}\"; the level shows its backdrop behind the map: clear the "
                                                 "Background Color in Map > Map Properties...",
                                                 excerptOf(*colour)));
    }
    // The map's size has to be known before the layers, whose saved grids are measured by it.
    readMapFields(values, map);
    map.properties = readProperties(memberOf(root, "properties"), "properties");

    // A saved map's images carry their folder already.
    forEachEntry(memberOf(root, "tilesets"), "tilesets", [&](const json& entry, const std::string& field) {
        // For a saved map the folder is left out, or it would be put in front of the image path
        // twice.
        map.tilesets.push_back(readTileset(entry, field, file.isSaved ? "" : folder));
    });
    forEachEntry(memberOf(root, "layers"), "layers",
                 [&](const json& entry, const std::string& field) { readLayer(entry, field, file); });
    if (file.isSaved) {
        // These two belong to the map as a whole. Layers may bring their own under the same names,
        // and those are read with the layer.
        map.heightMap = readFactors(root, "heightMap", "", map.extent());
        map.perlinLighting = readFactors(root, "perlinLighting", "", map.extent());
        map.adjustGID = readRenumbering(memberOf(root, "adjustGID"));
    }
    return file;
}

} // namespace dz::ostrel
