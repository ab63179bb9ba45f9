/*
 * Turns the text of an XML map into a MapFile, checking it on the way. readTmxMap parses the text
 * into a tree, reads the map's own fields, then walks the root's children in document order and
 * hands tilesets and layers to the readers above it. Those pass a field path such as
 * layers[2].objects[1] down with them, so that a failure says where it arose. A tileset may name a
 * second file, which is parsed the same way and combined with what the map says of it. Tile values
 * go into a list beside the map that runs in step with its layers.
 */
#include "ostrel/map/TmxMap.h"

#include "ostrel/map/MapFile.h"
#include "ostrel/map/MapKeys.h"
#include "ostrel/map/MapPath.h"
#include "ostrel/map/PropertyValues.h"
#include "ostrel/map/Xml.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <algorithm>

namespace dz::ostrel {
namespace {

// The readers below call this before they read any fields, so a name outside `known` is met first.
// Only names are compared here; values are left to the field readers.
void checkAttributes(const XmlElement& element, const std::string& field, std::string_view what,
                     std::span<const JsonKey> known) {
    for (const auto& entry : element.properties.all())
        checkName(entry.first, field, what, known, "attribute");
}

// An owner without a list gives an empty set, and an entry that lacks its name or its value adds
// nothing.
Properties propertiesOf(const XmlElement& owner) {
    Properties properties;
    if (const XmlElement* list = owner.find("properties")) {
        for (const XmlElement& entry : list->child) {
            const auto name = entry.properties.text("name");
            const auto value = entry.properties.text("value");
            if (name && value) properties.set(*name, *value);
        }
    }
    return properties;
}

// Calls `visit` with each stretch of the text between separators.
template <class Visit>
void split(std::string_view text, char separator, Visit visit) {
    // Empty text gives no visit, and a separator at the very end adds no empty stretch: "1,2,"
    // visits "1" and "2". Two separators in a row do give an empty one between them.
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        visit(text.substr(0, end));
        // The last stretch has no separator after it, so end + 1 would pass the end of the text;
        // removing more than there is would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// Four bytes to a tile, the lowest first.
std::vector<Gid> decodeBase64(std::string_view text) {
    // A character's place in this string is its six-bit value, so the order must not change.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<Gid> tiles;
    unsigned bits = 0;
    int bitCount = 0;
    Gid tile = 0;
    int byteCount = 0;
    // Padding ends the data. Characters outside the alphabet, such as the line breaks and
    // indentation around the text, are skipped below.
    for (const char c : text.substr(0, text.find('='))) {
        const std::size_t digit = kAlphabet.find(c);
        if (digit == std::string_view::npos) continue;
        // Six bits come in at a time and a byte goes out once eight are there. At most six bits
        // are left over between rounds, so the mask keeps all that still count and stops `bits`
        // from growing. "AQ" is 0 and 16: after twelve bits the upper eight give the byte 1, and
        // four stay behind.
        bits = (bits & 0xFF) << 6 | static_cast<unsigned>(digit);
        if ((bitCount += 6) < 8) continue;
        bitCount -= 8;
        // The first byte of a tile is shifted by 0, the fourth by 24, so "AQAAAA==" gives the
        // bytes 1, 0, 0, 0 and thus the tile 1. Bytes at the end that do not fill a tile are
        // dropped.
        tile |= Gid{bits >> bitCount & 0xFF} << 8 * byteCount;
        if (++byteCount < 4) continue;
        tiles.push_back(std::exchange(tile, 0));
        byteCount = 0;
    }
    return tiles;
}

std::vector<Gid> readData(const XmlElement* data, const std::string& field) {
    if (!data) failField(field, "is missing");
    // Asked before the encoding, since compressed data may be base64 too and would otherwise be
    // decoded into meaningless tiles.
    if (data->properties.find("compression")) {
        throw Failure("Error(loadMap): Layer data compression is not supported. Ostrel supports CSV, TMX, and "
                      "Base64(uncompressed).");
    }
    const std::optional<std::string> encoding = data->properties.text("encoding");
    if (encoding == "base64") return decodeBase64(data->value);

    std::vector<Gid> tiles;
    const auto add = [&](std::string_view text) {
        // Used for the comma-separated form and for tile elements alike, so both keep to the range
        // from 0 to kLargestTileValue.
        tiles.push_back(wholeNumber(parseNumber(text), field, 0, kLargestTileValue));
    };
    if (encoding == "csv") {
        split(data->value, ',', add);
    } else if (encoding) {
        failField(field + ".encoding", "must be csv or base64");
    } else {
        for (const XmlElement& tile : data->child) {
            // A tile element without a gid is an empty cell. It still adds a 0, because a tile's
            // place in the list is its place in the layer.
            if (tile.name == "tile") add(tile.properties.text("gid", "0"));
        }
    }
    return tiles;
}

ObjectRecord readObject(const XmlElement& element, const std::string& field) {
    ObjectRecord object;
    checkAttributes(element, field, "an object", kXmlObjectAttributes);
    readObjectFields(element.properties, field, object);
    refuseUnshownObject(element.properties, field, element.properties.text("visible") == "0",
                        element.find("text") != nullptr);
    object.properties = propertiesOf(element);

    const XmlElement* polygon = element.find("polygon");
    // The first match decides: ellipse, then point, then polygon, then polyline. With none of
    // these children the record keeps the outline it was created with.
    if (element.find("ellipse")) {
        object.outline = ObjectRecord::Outline::Ellipse;
    } else if (element.find("point")) {
        object.outline = ObjectRecord::Outline::Point;
    } else if (const XmlElement* line = polygon ? polygon : element.find("polyline")) {
        object.outline = polygon ? ObjectRecord::Outline::Polygon : ObjectRecord::Outline::Polyline;
        split(line->properties.text("points", ""), ' ', [&](std::string_view pair) {
            // Without a comma `comma` is npos: the first substr takes the whole pair, and comma +
            // 1 wraps to 0, so the second does too. For "5" both numbers are then 5, and only the
            // test for npos refuses the pair.
            const std::size_t comma = pair.find(',');
            const std::optional<double> x = parseNumber(pair.substr(0, comma));
            const std::optional<double> y = parseNumber(pair.substr(comma + 1));
            if (comma == std::string_view::npos || !x || !y) failField(field + ".points", "must be pairs x,y");
            object.points.push_back({*x, *y});
        });
    }
    return object;
}

void readLayer(const XmlElement& element, LayerRecord::Kind kind, MapFile& file) {
    // The reference points into the map's list of layers, so nothing may add another layer before
    // this function is done with it.
    LayerRecord& layer = file.map.layers.emplace_back();
    const std::string field = fmt::format("layers[{}]", file.map.layerCount());
    layer.kind = kind;
    checkAttributes(element, field, "a layer", kXmlLayerAttributes);
    readLayerFields(element.properties, field, file.map, layer);
    refuseUnshownLayer(element.properties, field, element.properties.text("visible") == "0");
    layer.properties = propertiesOf(element);
    // Object and image layers add an empty list, so that data[i] belongs to layers[i] whatever the
    // kinds before it.
    file.data.push_back(kind == LayerRecord::Kind::Tiles ? readData(element.find("data"), field + ".data")
                                                         : std::vector<Gid>{});
    if (const XmlElement* image = element.find("image")) layer.image = image->properties.text("source", "");
    // A layer's children also include its properties, so objects are picked by name, both for the
    // count and for the loop.
    const auto isObject = [](const XmlElement& child) { return child.name == "object"; };
    const auto objects = std::count_if(element.child.begin(), element.child.end(), isObject);
    makeRoomForObjects(file.map, static_cast<std::size_t>(objects), field + ".objects");
    for (const XmlElement& object : element.child) {
        if (!isObject(object)) continue;
        // Numbers in messages start at 1: the name is built before the object is added, so the
        // first is objects[1].
        const std::string name = fmt::format("{}.objects[{}]", field, layer.objects.size() + 1);
        layer.objects.push_back(std::make_shared<ObjectRecord>(readObject(object, name)));
    }
}

// A failure to read and a failure to parse are both turned into one that names the map's field and
// the path, with the first message kept. failField has to throw, as nothing is returned after it.
XmlElement readTilesetFile(const std::string& path, const std::string& field, const Files& files) {
    try {
        return parseXmlText(files.read(Folder::Resource, path, kLargestMapBytes));
    } catch (const Failure& failure) {
        failField(field, fmt::format("({}): {}", path, failure.what()));
    }
}

// A tileset is described in the map itself or in a file that the map's element names. In the
// second case `element` supplies firstgid, which differs from map to map, and the file supplies
// the rest.
TilesetRecord readTileset(const XmlElement& element, const std::string& field, std::string_view folder,
                          const Files& files) {
    std::string imageFolder(folder);
    std::optional<XmlElement> external;
    if (const std::optional<std::string> source = element.properties.text("source")) {
        const std::string path = pathInside(folder, *source, field + ".source");
        external = readTilesetFile(path, field + ".source", files);
        // The editor writes the image's path as seen from the file that names it.
        imageFolder = folderOf(path);
    }
    const XmlElement& description = external ? *external : element;
    checkAttributes(element, field, "a tileset", kXmlTilesetAttributes);
    if (external) checkAttributes(*external, field, "a tileset", kXmlTilesetAttributes);
    const XmlElement* image = description.find("image");
    if (!image) failField(field + ".image", "is missing");

    // A copy, so that firstgid and the image's size can be put among the tileset's own attributes
    // and read as one set.
    Properties values = description.properties;
    values.set("firstgid", element.properties.text("firstgid", ""));
    values.set("imagewidth", image->properties.text("width", ""));
    values.set("imageheight", image->properties.text("height", ""));
    TilesetRecord tileset;
    readTilesetFields(values, field, tileset);
    const XmlElement* offset = description.find("tileoffset");
    const Vec2 drawingOffset =
        offset ? Vec2{offset->properties.number("x", 0), offset->properties.number("y", 0)} : Vec2{};
    refuseUnshownTileset(values, field, drawingOffset, image->properties.text("trans"));
    for (const XmlElement& tile : description.child) {
        if (tile.name == "tile") {
            refuseUnshownTile(fmt::format("{}.tiles.{}", field, tile.properties.text("id", "")),
                              tile.find("animation") != nullptr, tile.find("image") != nullptr);
        }
    }
    const std::string source = image->properties.text("source", "");
    tileset.image = pathInside(imageFolder, source, field + ".image");
    // An image not found beside the tileset's file is taken from the map's folder instead. With
    // the map in maps, the tileset in sets/a.tsx and the image a.png, maps/sets/a.png comes first
    // and maps/a.png second. A path that starts with ".." keeps its first meaning.
    if (external && !source.starts_with("..") && !files.exists(Folder::Resource, tileset.image)) {
        tileset.image = pathInside(folder, source, field + ".image");
    }
    tileset.properties = propertiesOf(description);
    addTileProperties(description, tileset);
    return tileset;
}

} // namespace

MapFile readTmxMap(std::string_view text, std::string_view folder, const Files& files) {
    const XmlElement root = parseXmlText(text);
    if (root.name != "map") failField("the outermost element", "must be a map");
    MapFile file;
    MapRecord& map = file.map;
    checkAttributes(root, "", "a map", kXmlMapAttributes);
    // The map's fields come before its children, because readLayerFields is given the map as well.
    readMapFields(root.properties, map);
    map.properties = propertiesOf(root);
    for (const XmlElement& element : root.child) {
        if (element.name == "tileset") {
            const std::string field = fmt::format("tilesets[{}]", map.tilesets.size() + 1);
            map.tilesets.push_back(readTileset(element, field, folder, files));
        }
        // Elements of other names fall through all these tests and are ignored; a group is
        // refused, since its layers would otherwise vanish from the map without a word.
        if (element.name == "layer") readLayer(element, LayerRecord::Kind::Tiles, file);
        if (element.name == "objectgroup") readLayer(element, LayerRecord::Kind::Objects, file);
        if (element.name == "imagelayer") readLayer(element, LayerRecord::Kind::Image, file);
        if (element.name == "group")
            failField("group", "is a group of layers; take them out of it with Layer > Group > Ungroup Layers");
    }
    return file;
}

void addTileProperties(const XmlElement& description, TilesetRecord& tileset) {
    for (const XmlElement& tile : description.child) {
        const int id = tile.properties.integer("id", -1);
        // The default of -1 makes a missing id fail the same test as a negative one.
        if (id < 0 || tile.child.empty()) continue;
        std::shared_ptr<Properties>& properties = tileset.tileproperties[id];
        // A tile that already has a set keeps that same object and is changed in place. A tile
        // whose children hold no properties still gets an empty set.
        if (!properties) properties = std::make_shared<Properties>();
        overwrite(*properties, propertiesOf(tile));
    }
}

} // namespace dz::ostrel
