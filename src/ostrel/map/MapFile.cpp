/*
 * Checks the values read from a map file, whatever its format, and copies them into the records.
 * The read functions fill a record field by field, while the refuse functions turn down settings
 * that the editor shows and the game would not. Every refusal ends in failField, which throws, so
 * the first problem found is the one reported and a record may be left partly filled.
 * readMapFields has to run before readLayerFields, because layers fall back on the map's size.
 */
#include "ostrel/map/MapFile.h"

#include "platform/core/Failure.h"
#include "platform/core/Utf8.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace dz::ostrel {
namespace {

// Reads the numbers of one owner.
class Numbers {
public:
    // The values are held by reference and must outlive this reader. The prefix makes messages
    // name the full field: the owner "layers[2]" gives "layers[2].width", and an empty owner gives
    // plain "width".
    Numbers(const Properties& values, const std::string& owner)
        : values_(values), prefix_(owner.empty() ? "" : owner + ".") {}

    // A missing value fails here like a bad one, so this is for fields that a file must have.
    std::int64_t wide(const char* name, std::int64_t least, std::int64_t most) const {
        return wholeNumber(values_.number(name), prefix_ + name, least, most);
    }
    // Both bounds are ints, so a value that passed the range test fits and the cast loses nothing.
    int whole(const char* name, int least, int most) const { return static_cast<int>(wide(name, least, most)); }
    // The fallback stands in only for a missing value. One that is present but out of range is
    // refused, not replaced.
    int wholeOr(int fallback, const char* name, int least, int most) const {
        return values_.find(name) ? whole(name, least, most) : fallback;
    }
    // Fractions and negative numbers are accepted. The test is needed because the fallback of 0
    // would otherwise hide a value that is not a number.
    double anyOrZero(const char* name) const {
        if (values_.find(name) && !values_.number(name)) failField(prefix_ + name, "must be a number");
        return values_.number(name, 0);
    }

private:
    const Properties& values_;
    std::string prefix_;
};

// Each orientation is known by its name or by its number as text. An empty text, which is what a
// missing value gives, means orthogonal.
Orientation orientationOf(const std::string& text) {
    if (text == "isometric" || text == "1") return Orientation::Isometric;
    if (text == "staggered" || text == "2") return Orientation::Staggered;
    // The editor's hexagonal maps would be shown as rows of squares.
    if (text == "hexagonal") failField("orientation", "is hexagonal; choose Orthogonal in Map > Map Properties...");
    if (!text.empty() && text != "orthogonal" && text != "0") {
        failField("orientation", fmt::format("is \"{}\"; write orthogonal", excerptOf(text)));
    }
    return Orientation::Orthogonal;
}

// The editor draws a layer otherwise than the game unless each of these has the value given. `remedy` has the
// layer's name put in.
struct Unshown {
    const char* key;
    double drawnAlike;
    const char* remedy;
};
// The braces take the result of quoted, so a layer without a name reads simply "the game draws the
// layer in its cells".
constexpr const char* kInCells = "the game draws the layer{} in its cells: set its Offset to 0, 0 in its Properties "
                                 "and move its tiles or objects instead";
constexpr const char* kWithTheMap =
    "the game scrolls the layer{} with the map: set its Parallax Factor to 1, 1 in its Properties";
constexpr std::array kUnshownLayerNumbers{
    Unshown{"opacity", 1, "the game draws the layer{} whole: set its Opacity to 1 in its Properties"},
    Unshown{"offsetx", 0, kInCells},
    Unshown{"offsety", 0, kInCells},
    Unshown{"parallaxx", 1, kWithTheMap},
    Unshown{"parallaxy", 1, kWithTheMap},
};

// The leading space belongs to the result: a layer named Water gives "the layer "Water" whole",
// and a nameless one leaves no double space behind.
std::string quoted(const Properties& values) {
    const std::string name = values.text("name", "");
    return name.empty() ? "" : fmt::format(" \"{}\"", excerptOf(name));
}

} // namespace

// `field` is the layer's own name in messages, to which the key is added. An opacity of 0.5 on
// layers[1] gives "layers[1].opacity is 0.5; the game draws the layer" and so on, ending with the
// remedy.
void refuseUnshownLayer(const Properties& values, const std::string& field, bool isHidden) {
    for (const Unshown& unshown : kUnshownLayerNumbers) {
        // A missing number passes: only a value that the file gives can be refused.
        if (!values.find(unshown.key)) continue;
        const std::optional<double> value = values.number(unshown.key);
        if (!value) failField(fmt::format("{}.{}", field, unshown.key), "must be a number");
        // The comparison is exact, which suits the table because 0 and 1 have exact doubles.
        if (*value != unshown.drawnAlike) {
            // The remedy is a format string picked at run time, hence fmt::runtime. It is filled
            // in first and then passed as an argument, so braces in a layer's name are not taken
            // for placeholders.
            failField(fmt::format("{}.{}", field, unshown.key),
                      fmt::format("is {}; {}", *value, fmt::format(fmt::runtime(unshown.remedy), quoted(values))));
        }
    }
    // Tinting with opaque white changes no colour, so white passes with or without its alpha
    // figures.
    if (const auto tint = values.text("tintcolor"); tint && *tint != "#ffffff" && *tint != "#ffffffff") {
        failField(field + ".tintcolor", fmt::format("is \"{}\"; the game draws the layer{} in its own colours: clear "
                                                    "its Tint Color in its Properties",
                                                    excerptOf(*tint), quoted(values)));
    }
    if (isHidden) {
        failField(field + ".visible",
                  fmt::format("is false: the editor hides the layer{}, which the game shows; show it "
                              "with its eye in the Layers view, or delete it",
                              quoted(values)));
    }
}

// Being hidden is tested before being a text, so a hidden text is first reported as hidden.
void refuseUnshownObject(const Properties& values, const std::string& field, bool isHidden, bool isText) {
    if (isHidden) {
        failField(field + ".visible", fmt::format("is false: the editor hides the object{}, which the game plays; show "
                                                  "it with its eye in the Objects view, or delete it",
                                                  quoted(values)));
    }
    if (isText) {
        failField(field + ".text", fmt::format("makes the object{} a text, which the game does not draw; delete it, or "
                                               "draw a rectangle (Insert Rectangle) in its place",
                                               quoted(values)));
    }
}

// The drawing offset and the transparent colour come as arguments of their own, and `values` is
// asked only for the alignment.
void refuseUnshownTileset(const Properties& values, const std::string& field, Vec2 drawingOffset,
                          const std::optional<std::string>& transparentColour) {
    if (drawingOffset.x != 0 || drawingOffset.y != 0) {
        failField(field + ".tileoffset", fmt::format("is {}, {}; the game draws a tile in its cell: set the tileset's "
                                                     "Drawing Offset to 0, 0 in its Properties",
                                                     drawingOffset.x, drawingOffset.y));
    }
    // Being present is enough for a refusal, whatever the colour is.
    if (transparentColour) {
        failField(field + ".transparentcolor",
                  fmt::format("is \"{}\"; the game shows a picture's own transparency: clear the tileset's "
                              "Transparent Color in its Properties, and make that colour transparent in the picture",
                              excerptOf(*transparentColour)));
    }
    // A missing alignment passes, as do the two that agree with how the game stands a tile object.
    if (const auto alignment = values.text("objectalignment");
        alignment && *alignment != "unspecified" && *alignment != "bottomleft") {
        failField(field + ".objectalignment",
                  fmt::format("is \"{}\"; the game stands a tile object on its bottom left corner: choose Object "
                              "Alignment Unspecified or Bottom Left in the tileset's Properties",
                              excerptOf(*alignment)));
    }
}

void refuseUnshownTile(const std::string& field, bool isAnimated, bool hasOwnImage) {
    if (isAnimated) {
        failField(field + ".animation",
                  "is an animation of the editor's, which the game does not play; clear it in the Tile Animation "
                  "Editor, and give the tile the properties animFrames, animFrameSelect and animDelay instead");
    }
    if (hasOwnImage) {
        failField(field + ".image", "makes the tileset a collection of images; the game cuts its tiles from one "
                                    "picture: make a tileset Based on Tileset Image");
    }
}

// Callers rely on this not returning: several read an optional right after the test that calls it,
// and would read an empty one if it came back.
void failField(std::string_view field, std::string_view problem) {
    throw Failure(fmt::format("{} {}", field, problem));
}

// To be called before the objects are added. `more` starts as the number to add and takes in those
// that the layers already hold. With a limit of 10 and 7 held, 3 more pass and 4 more are refused.
void makeRoomForObjects(const MapRecord& map, std::size_t more, std::string_view field) {
    for (const LayerRecord& layer : map.layers)
        more += layer.objects.size();
    if (more > kMostObjects) failField(field, fmt::format("give the map more than {} objects", kMostObjects));
}

// The order of the tests matters: the empty value is caught before it is read, and the cast comes
// after the range test, since casting a double that does not fit is undefined. 2.5 differs from
// its floor of 2 and fails; NaN equals nothing and fails the same test; infinity fails the range.
std::int64_t wholeNumber(std::optional<double> value, std::string_view field, std::int64_t least, std::int64_t most) {
    if (!value || *value != std::floor(*value) || *value < static_cast<double>(least) ||
        *value > static_cast<double>(most)) {
        failField(field, fmt::format("must be a whole number from {} to {}", least, most));
    }
    return static_cast<std::int64_t>(*value);
}

void readMapFields(const Properties& values, MapRecord& map) {
    const Numbers numbers(values, "");
    map.width = numbers.whole("width", 1, kMostCellsAcross);
    map.height = numbers.whole("height", 1, kMostCellsAcross);
    map.tilewidth = numbers.whole("tilewidth", 1, kMostPixelsAcross);
    map.tileheight = numbers.whole("tileheight", 1, kMostPixelsAcross);
    map.locOffsetX = numbers.wholeOr(0, "locOffsetX", 0, kMostCellsAcross);
    map.locOffsetY = numbers.wholeOr(0, "locOffsetY", 0, kMostCellsAcross);
    map.orientation = orientationOf(values.text("orientation", ""));
    // The tile size has been checked by now, so the divisor is at least 1. The cast keeps the
    // fraction: tiles of 32 by 64 give 0.5, where whole division would give 0 and fail the next
    // test.
    map.isoRatio = values.number("isoRatio", static_cast<double>(map.tilewidth) / map.tileheight);
    if (map.isoRatio <= 0) failField("isoRatio", "must be above 0");
}

// The name may be missing and is then empty. The first tile value, the picture size and the tile
// size must be given, while margin and spacing default to 0.
void readTilesetFields(const Properties& values, const std::string& field, TilesetRecord& tileset) {
    const Numbers numbers(values, field);
    tileset.name = values.text("name", "");
    tileset.firstgid = numbers.wide("firstgid", 1, kLargestTileValue);
    tileset.imagewidth = numbers.whole("imagewidth", 1, kMostPixelsAcross);
    tileset.imageheight = numbers.whole("imageheight", 1, kMostPixelsAcross);
    tileset.tilewidth = numbers.whole("tilewidth", 1, kMostPixelsAcross);
    tileset.tileheight = numbers.whole("tileheight", 1, kMostPixelsAcross);
    tileset.margin = numbers.wholeOr(0, "margin", 0, kMostPixelsAcross);
    tileset.spacing = numbers.wholeOr(0, "spacing", 0, kMostPixelsAcross);
}

// The caller must have set the layer's kind and the map's size already, since both are read here.
void readLayerFields(const Properties& values, const std::string& field, const MapRecord& map, LayerRecord& layer) {
    const Numbers numbers(values, field);
    layer.name = values.text("name", "");
    const bool hasOwnSize = layer.kind == LayerRecord::Kind::Tiles;
    // Only a tile layer may differ in size from the map. For the other kinds a width or height in
    // the file is not looked at.
    layer.fullWidth = hasOwnSize ? numbers.wholeOr(map.width, "width", 1, kMostCellsAcross) : map.width;
    layer.fullHeight = hasOwnSize ? numbers.wholeOr(map.height, "height", 1, kMostCellsAcross) : map.height;
}

void readObjectFields(const Properties& values, const std::string& field, ObjectRecord& object) {
    const Numbers numbers(values, field);
    object.id = values.text("id", "");
    object.name = values.text("name", "");
    object.type = values.text("type", "");
    object.x = numbers.anyOrZero("x");
    object.y = numbers.anyOrZero("y");
    object.width = numbers.anyOrZero("width");
    object.height = numbers.anyOrZero("height");
    object.rotation = numbers.anyOrZero("rotation");
    // Without this value the optional is left as it was, which tells an object with no tile value
    // from one whose value is 0.
    if (values.find("gid")) object.gid = numbers.wide("gid", 0, kLargestTileValue);
}

} // namespace dz::ostrel
