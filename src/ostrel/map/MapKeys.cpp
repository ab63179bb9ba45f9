/*
 * Holds the tables of known keys for each owner in a map file and refuses whatever does not match
 * them. `checkKeys` walks the members of one JSON object and looks each up in the table it is
 * given: an unknown name goes to `checkName`, which offers the nearest known one by `distance`,
 * while a null or a value of the wrong form gets a message built from `formText` and
 * `describedJson`. `checkName` can also be called alone, as for XML attributes, where there is no
 * form to check. The first problem found ends the check with a Failure.
 */
#include "ostrel/map/MapKeys.h"

#include "ostrel/map/MapFile.h"
#include "platform/core/Utf8.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>
#include <vector>

namespace dz::ostrel {
namespace {

using nlohmann::json;
using enum JsonForm;

// Of each owner, what the editor writes in its JSON form of Tiled 1.1, what `writeJsonMap` writes, and what earlier
// maps of the game hold. Whether a value is drawn as the editor shows it is the reader's affair.
constexpr std::array kMap{
    JsonKey{"backgroundcolor", Text},
    JsonKey{"compressionlevel", Number},
    JsonKey{"editorsettings", Object},
    JsonKey{"height", Number},
    JsonKey{"hexsidelength", Number},
    JsonKey{"infinite", Boolean},
    JsonKey{"layers", List},
    JsonKey{"nextlayerid", Number},
    JsonKey{"nextobjectid", Number},
    JsonKey{"orientation", TextOrNumber},
    JsonKey{"parallaxoriginx", Number},
    JsonKey{"parallaxoriginy", Number},
    JsonKey{"properties", Any},
    JsonKey{"propertytypes", Object},
    JsonKey{"renderorder", Text},
    JsonKey{"staggeraxis", Text},
    JsonKey{"staggerindex", Text},
    JsonKey{"tiledversion", Text},
    JsonKey{"tileheight", Number},
    JsonKey{"tilesets", List},
    JsonKey{"tilewidth", Number},
    JsonKey{"type", Text},
    JsonKey{"version", TextOrNumber},
    JsonKey{"width", Number},
    // The game's own.
    JsonKey{"adjustGID", Object},
    JsonKey{"heightMap", List},
    JsonKey{"isoRatio", Number},
    JsonKey{"locOffsetX", Number},
    JsonKey{"locOffsetY", Number},
    JsonKey{"modified", Any},
    JsonKey{"perlinLighting", List},
};

// `Any` stands where more than one form is let through: Tiled has written `properties` and `tiles`
// both as an object and as a list. Telling the two apart is left to whoever reads the value. A
// null is refused even there.
constexpr std::array kTileset{
    JsonKey{"backgroundcolor", Text},
    JsonKey{"columns", Number},
    JsonKey{"firstgid", Number},
    JsonKey{"grid", Object},
    JsonKey{"image", Text},
    JsonKey{"imageheight", Number},
    JsonKey{"imagewidth", Number},
    JsonKey{"margin", Number},
    JsonKey{"name", Text},
    JsonKey{"objectalignment", Text},
    JsonKey{"properties", Any},
    JsonKey{"propertytypes", Object},
    JsonKey{"source", Text},
    JsonKey{"spacing", Number},
    JsonKey{"terrains", List},
    JsonKey{"tilecount", Number},
    JsonKey{"tiledversion", Text},
    JsonKey{"tileheight", Number},
    JsonKey{"tileoffset", Object},
    JsonKey{"tileproperties", Any},
    JsonKey{"tilepropertytypes", Object},
    JsonKey{"tiles", Any},
    JsonKey{"tilewidth", Number},
    JsonKey{"transparentcolor", Text},
    JsonKey{"type", Text},
    JsonKey{"version", TextOrNumber},
    JsonKey{"wangsets", List},
};

constexpr std::array kTile{
    JsonKey{"animation", List},     JsonKey{"id", Number},         JsonKey{"image", Text},
    JsonKey{"imageheight", Number}, JsonKey{"imagewidth", Number}, JsonKey{"objectgroup", Object},
    JsonKey{"probability", Number}, JsonKey{"properties", Any},    JsonKey{"terrain", List},
    JsonKey{"type", Text},
};

// Layers of tiles, objects, images and groups share this table, so a key that belongs to another
// kind of layer is not refused here. `data` is `Any` because Tiled writes it either as a list of
// gids or as one encoded text.
constexpr std::array kLayer{
    JsonKey{"chunks", List},
    JsonKey{"color", Text},
    JsonKey{"compression", Text},
    JsonKey{"data", Any},
    JsonKey{"draworder", Text},
    JsonKey{"encoding", Text},
    JsonKey{"height", Number},
    JsonKey{"id", Number},
    JsonKey{"image", Text},
    JsonKey{"layers", List},
    JsonKey{"locked", Boolean},
    JsonKey{"name", Text},
    JsonKey{"objects", List},
    JsonKey{"offsetx", Number},
    JsonKey{"offsety", Number},
    JsonKey{"opacity", Number},
    JsonKey{"parallaxx", Number},
    JsonKey{"parallaxy", Number},
    JsonKey{"properties", Any},
    JsonKey{"propertytypes", Object},
    JsonKey{"repeatx", Boolean},
    JsonKey{"repeaty", Boolean},
    JsonKey{"startx", Number},
    JsonKey{"starty", Number},
    JsonKey{"tintcolor", Text},
    JsonKey{"transparentcolor", Text},
    JsonKey{"type", Text},
    JsonKey{"visible", Boolean},
    JsonKey{"width", Number},
    JsonKey{"x", Number},
    JsonKey{"y", Number},
    // The game's own.
    JsonKey{"flipRotation", List},
    JsonKey{"heightMap", List},
    JsonKey{"perlinLighting", List},
    JsonKey{"world", List},
};

// Covers the members of the object alone. The points inside `polygon` and `polyline` are owners of
// their own, with `kPoint` as their table.
constexpr std::array kObject{
    JsonKey{"ellipse", Boolean},      JsonKey{"gid", Number},      JsonKey{"height", Number},
    JsonKey{"id", TextOrNumber},      JsonKey{"name", Text},       JsonKey{"point", Boolean},
    JsonKey{"polygon", List},         JsonKey{"polyline", List},   JsonKey{"properties", Any},
    JsonKey{"propertytypes", Object}, JsonKey{"rotation", Number}, JsonKey{"template", Text},
    JsonKey{"text", Object},          JsonKey{"type", Text},       JsonKey{"visible", Boolean},
    JsonKey{"width", Number},         JsonKey{"x", Number},        JsonKey{"y", Number},
};

// Of a point of a polygon or polyline, and of a tileset's drawing offset.
constexpr std::array kPoint{JsonKey{"x", Number}, JsonKey{"y", Number}};

// The attributes of each element of the XML form; all are texts.
constexpr std::array kXmlMap{
    JsonKey{"backgroundcolor", Text}, JsonKey{"class", Text},           JsonKey{"compressionlevel", Text},
    JsonKey{"height", Text},          JsonKey{"hexsidelength", Text},   JsonKey{"infinite", Text},
    JsonKey{"isoRatio", Text},        JsonKey{"locOffsetX", Text},      JsonKey{"locOffsetY", Text},
    JsonKey{"nextlayerid", Text},     JsonKey{"nextobjectid", Text},    JsonKey{"orientation", Text},
    JsonKey{"parallaxoriginx", Text}, JsonKey{"parallaxoriginy", Text}, JsonKey{"renderorder", Text},
    JsonKey{"staggeraxis", Text},     JsonKey{"staggerindex", Text},    JsonKey{"tiledversion", Text},
    JsonKey{"tileheight", Text},      JsonKey{"tilewidth", Text},       JsonKey{"version", Text},
    JsonKey{"width", Text},
};
// The image, the grid and the tiles are missing here because the XML form keeps them in child
// elements, not in attributes.
constexpr std::array kXmlTileset{
    JsonKey{"backgroundcolor", Text}, JsonKey{"class", Text},        JsonKey{"columns", Text},
    JsonKey{"firstgid", Text},        JsonKey{"margin", Text},       JsonKey{"name", Text},
    JsonKey{"objectalignment", Text}, JsonKey{"source", Text},       JsonKey{"spacing", Text},
    JsonKey{"tilecount", Text},       JsonKey{"tiledversion", Text}, JsonKey{"tileheight", Text},
    JsonKey{"tilewidth", Text},       JsonKey{"version", Text},
};
// Likewise the tile data, its encoding and its compression belong to a child element of the layer.
constexpr std::array kXmlLayer{
    JsonKey{"class", Text},   JsonKey{"color", Text},   JsonKey{"draworder", Text}, JsonKey{"height", Text},
    JsonKey{"id", Text},      JsonKey{"locked", Text},  JsonKey{"name", Text},      JsonKey{"offsetx", Text},
    JsonKey{"offsety", Text}, JsonKey{"opacity", Text}, JsonKey{"parallaxx", Text}, JsonKey{"parallaxy", Text},
    JsonKey{"repeatx", Text}, JsonKey{"repeaty", Text}, JsonKey{"tintcolor", Text}, JsonKey{"visible", Text},
    JsonKey{"width", Text},   JsonKey{"x", Text},       JsonKey{"y", Text},
};
// The shape of an object, such as an ellipse or a polygon, is a child element too and therefore no
// attribute.
constexpr std::array kXmlObject{
    JsonKey{"class", Text},   JsonKey{"gid", Text},      JsonKey{"height", Text},   JsonKey{"id", Text},
    JsonKey{"name", Text},    JsonKey{"rotation", Text}, JsonKey{"template", Text}, JsonKey{"type", Text},
    JsonKey{"visible", Text}, JsonKey{"width", Text},    JsonKey{"x", Text},        JsonKey{"y", Text},
};

// Judges the kind of value only, not its range: `Number` takes 5, -5 and 5.5 alike, but not the
// text "5" nor true.
bool fits(const json& value, JsonForm form) {
    switch (form) {
    case Number: return value.is_number();
    case Text: return value.is_string();
    case Boolean: return value.is_boolean();
    case Object: return value.is_object();
    case List: return value.is_array();
    case TextOrNumber: return value.is_string() || value.is_number();
    case Any: return true;
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so a
    // compiler can warn when a new form is left out.
    return false;
}

// The words complete "write ..." in a message. `Any` comes up only for a null, as every other
// value fits it.
std::string_view formText(JsonForm form) {
    switch (form) {
    case Number: return "a number";
    case Text: return "a text in quotes";
    case Boolean: return "true or false";
    case Object: return "an object in braces";
    case List: return "a list in brackets";
    case TextOrNumber: return "a number or a text in quotes";
    case Any: break;
    }
    return "a value";
}

// Edits apart, a letter's case counting as half an edit, doubled.
std::size_t distance(std::string_view from, std::string_view to) {
    // A single row stands for the whole table of costs. After letter i of `from`, cell j holds the
    // cost of turning the first i letters into the first j of `to`.
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = std::exchange(row[0], i * 2);
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const char a = from[i - 1];
            const char b = to[j - 1];
            // The cast is needed because `std::tolower` is undefined for negative values, which a
            // plain char can have in UTF-8 text. Bytes are compared, not characters.
            const bool sameLetter =
                std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            // With these costs "Width" is only 1 away from "width", so a slip in case ranks before
            // any wrong letter, which costs 2.
            const std::size_t change = a == b ? 0 : sameLetter ? 1 : 2;
            // The three choices are to drop the letter of `from`, to add the letter of `to`, or to
            // change one into the other. At this point `row[j]` still belongs to the previous
            // letter of `from`, while `row[j - 1]` is already new.
            diagonal = std::min({row[j] + 2, row[j - 1] + 2, diagonal + change});
            // Stores the new cost and at the same time keeps the old one, which is the diagonal
            // neighbour of the next cell.
            std::swap(diagonal, row[j]);
        }
        row[0] = i * 2;
    }
    return row[to.size()];
}

} // namespace

// The spans only point at the arrays above, which last as long as the program. A const at
// namespace scope would be private to this file; the extern declarations in the header are what
// make these visible to others.
const std::span<const JsonKey> kMapKeys{kMap};
const std::span<const JsonKey> kTilesetKeys{kTileset};
const std::span<const JsonKey> kTileKeys{kTile};
const std::span<const JsonKey> kLayerKeys{kLayer};
const std::span<const JsonKey> kObjectKeys{kObject};
const std::span<const JsonKey> kPointKeys{kPoint};
const std::span<const JsonKey> kXmlMapAttributes{kXmlMap};
const std::span<const JsonKey> kXmlTilesetAttributes{kXmlTileset};
const std::span<const JsonKey> kXmlLayerAttributes{kXmlLayer};
const std::span<const JsonKey> kXmlObjectAttributes{kXmlObject};

// Lists and objects are named by kind only, since their text could be as long as the file. What
// remains at the end is true, false or null, which `dump` writes as in JSON.
std::string describedJson(const json& value) {
    if (value.is_string()) return fmt::format("the text \"{}\"", excerptOf(value.get_ref<const std::string&>()));
    if (value.is_number()) return fmt::format("the number {}", value.dump());
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return value.dump();
}

void checkName(std::string_view name, const std::string& field, std::string_view what, std::span<const JsonKey> keys,
               std::string_view member) {
    // The comparison is exact, case included, so "Width" does not pass for "width".
    if (std::any_of(keys.begin(), keys.end(), [&](const JsonKey& known) { return known.name == name; })) return;
    // `keys` must not be empty, as the result is dereferenced below. Among equally near keys the
    // one that stands first in the table is offered.
    const auto nearest = std::min_element(keys.begin(), keys.end(), [&](const JsonKey& a, const JsonKey& b) {
        return distance(name, a.name) < distance(name, b.name);
    });
    // Nothing that is more than a third another word is offered in its place, nor another letter for one.
    const bool isNear = distance(name, nearest->name) <= std::max<std::size_t>(1, nearest->name.size() * 2 / 3);
    // An owner without a name, such as the top of the file, adds no dot: the path is then the bare
    // key.
    const std::string path = fmt::format("{}{}{}", field, field.empty() ? "" : ".", excerptOf(name));
    failField(path, isNear ? fmt::format("is no {} of {}; write {}", member, what, nearest->name)
                           : fmt::format("is no {} of {}; take it out", member, what));
}

// Looks at one level only: nested objects and the elements of lists need a call of their own, with
// their own table. An owner that is not an object passes without a Failure, so its form has to be
// checked elsewhere.
void checkKeys(const json& owner, const std::string& field, std::string_view what, std::span<const JsonKey> keys) {
    if (!owner.is_object()) return;
    // This JSON type keeps its members sorted by name, so the first problem reported is the first
    // by name and not the first in the file.
    for (const auto& item : owner.items()) {
        const std::string& name = item.key();
        const json& value = item.value();
        const auto key =
            std::find_if(keys.begin(), keys.end(), [&](const JsonKey& known) { return known.name == name; });
        // Does not come back here: the name is missing from the same `keys`, so `checkName`
        // throws. The lines below rely on that when they use `key`.
        if (key == keys.end()) checkName(name, field, what, keys);
        // The editor never writes null, so a null is a hand's slip: taken as "not given" it would change the map in
        // silence (an object without its subType is a wall).
        if (value.is_null()) {
            failField(fmt::format("{}{}{}", field, field.empty() ? "" : ".", excerptOf(name)),
                      fmt::format("is null; write {} or take the key out", formText(key->form)));
        }
        // A width given as "10" in quotes is reported as: is the text "10"; write a number.
        if (!fits(value, key->form)) {
            failField(fmt::format("{}{}{}", field, field.empty() ? "" : ".", excerptOf(name)),
                      fmt::format("is {}; write {}", describedJson(value), formText(key->form)));
        }
    }
}

} // namespace dz::ostrel
