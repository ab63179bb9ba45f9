/*
 * Writes a plan and its chosen tiles as the JSON text of a map. writeMapJson goes through kLayers
 * in order and makes a tile layer or an object group of each; the tiles pass through a
 * TilesetList, which turns a cell's marks into a tile id of their own. That list grows while the
 * layers are written, so its JSON must be taken after the last of them.
 */
#include "maps/TileLayers.h"

#include <nlohmann/json.hpp>

namespace dz::bake {
namespace {

using Json = nlohmann::json;

Json describe(const Tileset& tileset, const std::string& name, int firstGid) {
    return {{"name", name},
            {"image", tileset.image},
            {"firstgid", firstGid},
            {"imagewidth", tileset.imageSize().x},
            {"imageheight", tileset.imageSize().y},
            {"tilewidth", kTileSize},
            {"tileheight", kTileSize},
            {"margin", tileset.margin},
            {"spacing", tileset.spacing},
            {"columns", tileset.columns},
            {"tilecount", tileset.columns * tileset.rows()}};
}

// Only the tiles of the first picture carry the animation. The steps are offsets in tile ids:
// three frames of four tiles each give "[0,4,8]".
void describeAnimation(const Tileset& tileset, const Piece& piece, Json& entry) {
    Json steps = Json::array();
    for (int frame = 0; frame < piece.frames; ++frame)
        steps.push_back(frame * piece.tilesPerPicture());
    for (int id = 0; id < piece.tilesPerPicture(); ++id) {
        entry["tileproperties"][std::to_string(piece.firstGid - tileset.firstGid + id)] = {
            {"animFrames", steps.dump()},
            {"animFrameSelect", "relative"},
            {"animDelay", std::to_string(piece.cycleMs)},
            {"animSync", std::to_string(piece.firstGid)}};
    }
}

// The map's list of tilesets. Properties belong to tiles and not to cells, so a marked cell gets its tile from a
// further listing of the same sheet, in which that tile carries the marks.
class TilesetList {
public:
    explicit TilesetList(const Tilesets& tilesets) : tilesets_(tilesets) {
        for (const Tileset& tileset : tilesets.all()) {
            Json& entry = add(tileset, tileset.name, tileset.firstGid);
            for (const Piece& piece : tileset.pieces) {
                if (piece.frames > 1) describeAnimation(tileset, piece, entry);
            }
        }
    }

    const Json& json() const { return json_; }

    // Cells with the same tile and the same marks share one id, kept in marked_; an unmarked tile
    // keeps its own.
    int gidOf(const Tile& tile) {
        if (tile.marks.empty()) return tile.gid;
        const auto [entry, isNew] = marked_.try_emplace({tile.gid, tile.marks});
        if (isNew) entry->second = mark(tile);
        return entry->second;
    }

private:
    Json& add(const Tileset& tileset, const std::string& name, int firstGid) {
        // The count takes in the unused cells at the end of a sheet, so that a further listing
        // starts clear of them. Of the plain sheets, the last one added must have the highest ids,
        // as the marked listings start right after it.
        nextGid_ = firstGid + tileset.columns * tileset.rows();
        return json_.emplace_back(describe(tileset, name, firstGid));
    }

    int mark(Tile tile) {
        if (tile.gid == 0) {
            // Marks that are not drawn go on the empty cells that end the first sheet.
            const Tileset& first = tilesets_.all().front();
            // Hidden marks take the spare cells in turn: with 5 of them, the sixth comes back to
            // the first and needs a further listing. The sheet must end in at least one such cell.
            const int empty = first.columns * first.rows() - first.tileCount;
            tile.gid = first.firstGid + first.tileCount + hiddenCount_++ % empty;
            tile.marks["noDraw"] = "true";
        }
        const Tileset& tileset = tilesets_.owning(tile.gid);
        const int id = tile.gid - tileset.firstGid;
        std::vector<std::size_t>& listings = listings_[&tileset];
        // A tile holds one set of marks per listing, so its nth set goes to the nth listing of its
        // sheet. If one tile is marked in two ways and another in one, two listings do: the first
        // tile is in both, the other in the first.
        const std::size_t nth = uses_[tile.gid]++;
        if (nth == listings.size()) {
            listings.push_back(json_.size());
            add(tileset, fmt::format("{} marked {}", tileset.name, nth + 1), nextGid_);
        }
        Json& entry = json_[listings[nth]];
        entry["tileproperties"][std::to_string(id)] = tile.marks;
        return entry["firstgid"].get<int>() + id;
    }

    const Tilesets& tilesets_;
    Json json_ = Json::array();
    int nextGid_ = 1;
    int hiddenCount_ = 0;
    std::map<std::pair<int, Settings>, int> marked_;
    // Positions in json_ rather than pointers, which would not survive its growth.
    std::map<const Tileset*, std::vector<std::size_t>> listings_;
    std::map<int, std::size_t> uses_;
};

Json describe(const MapObject& object, int id) {
    Json properties = object.properties;
    // Set after the copy, so the kind's name wins over a subType among the properties. A wall box
    // has no kind and gets none here.
    if (object.kind != nullptr) properties["subType"] = object.kind->name;
    return {{"id", id},
            {"name", object.name},
            {"type", "sprite"},
            {"x", object.box.x},
            {"y", object.box.y},
            {"width", object.box.width},
            {"height", object.box.height},
            {"rotation", 0},
            {"visible", true},
            {"properties", properties}};
}

} // namespace

std::string writeMapJson(const LevelPlan& plan, const TileLayers& layers) {
    const CellRect& bounds = plan.plots.bounds();
    TilesetList tilesets(plan.tilesets);
    Json layerList = Json::array();
    // Ids run on across all object groups, and the value left over is the map's next free id.
    int nextObjectId = 1;
    for (const LayerFacts& facts : kLayers) {
        Json layer{{"name", facts.name},      {"x", 0},       {"y", 0},         {"width", bounds.width},
                   {"height", bounds.height}, {"opacity", 1}, {"visible", true}};
        if (facts.objectLevel == 0) {
            layer["type"] = "tilelayer";
            for (const Cell cell : bounds.cells())
                layer["data"].push_back(tilesets.gidOf(layers.at(facts.layer)(cell)));
        } else {
            layer["type"] = "objectgroup";
            layer["draworder"] = "index";
            layer["properties"] = {{"level", std::to_string(facts.objectLevel)}, {"spriteLayer", "true"}};
            layer["objects"] = Json::array();
            for (const MapObject& object : plan.objects) {
                if (object.layer == facts.layer) layer["objects"].push_back(describe(object, nextObjectId++));
            }
        }
        layerList.push_back(std::move(layer));
    }
    const Json map{{"version", 1},
                   {"orientation", "orthogonal"},
                   {"renderorder", "right-down"},
                   {"width", bounds.width},
                   {"height", bounds.height},
                   {"tilewidth", kTileSize},
                   {"tileheight", kTileSize},
                   {"nextobjectid", nextObjectId},
                   {"tilesets", tilesets.json()},
                   {"layers", layerList}};
    return map.dump() + "\n";
}

} // namespace dz::bake
