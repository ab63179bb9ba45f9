#include "ostrel/tiles/TileSheets.h"

#include "ostrel/map/MapFile.h"
#include "ostrel/map/MapPath.h"
#include "ostrel/map/Preparation.h"
#include "ostrel/map/TmxMap.h"
#include "ostrel/map/Xml.h"
#include "ostrel/view/MapView.h"
#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <utility>

namespace dz::ostrel {
namespace {

bool isPresent(const Files& files, const std::string& path) try {
    return !path.empty() && files.exists(Folder::Resource, path);
} catch (const Failure&) {
    return false;
}

// Where the tile lies in its tileset's picture, if the tileset has it.
std::optional<Rect> sourceOf(const TilesetRecord& tileset, int localId) {
    if (localId < 0 || localId >= tileset.numFrames()) return {};
    const int column = localId % tileset.columns();
    const int row = localId / tileset.columns();
    return Rect{1.0 * tileset.margin + column * (tileset.tilewidth + tileset.spacing),
                1.0 * tileset.margin + row * (tileset.tileheight + tileset.spacing), 1.0 * tileset.tilewidth,
                1.0 * tileset.tileheight};
}

// How far right and down in the tileset's picture the tiles reach that the map shows, with the frames of their
// animations, and the last of them. A tile marked `noDraw`, by itself, its tileset or its layer, is not shown.
struct Reach {
    Size size;
    int lastTile = -1;
};

Reach reachOfTiles(MapRecord& map, const TilesetRecord& tileset) {
    Reach reach;
    if (tileset.properties.has("noDraw")) return reach;
    const auto note = [&](int localId) {
        if (const std::optional<Rect> source = sourceOf(tileset, localId)) {
            reach.size = {std::max(reach.size.width, source->right()), std::max(reach.size.height, source->bottom())};
            reach.lastTile = std::max(reach.lastTile, localId);
        }
    };
    Gid last = 0;
    for (LayerRecord& layer : map.layers) {
        if (layer.properties.has("noDraw")) continue;
        std::as_const(layer.world).forEachStored([&](Cell, Gid gid) {
            const std::optional<TileRef> tile = gid == std::exchange(last, gid) ? std::nullopt : map.findTile(gid);
            if (!tile || &map.tileset(tile->tileset) != &tileset) return;
            if (const std::shared_ptr<Properties> properties = map.propertiesOf(gid);
                properties && properties->has("noDraw"))
                return;
            note(tile->localId);
            if (const auto animation = tileset.animations.find(tile->localId); animation != tileset.animations.end()) {
                for (const int frame : animation->second.frames)
                    note(frame - 1);
            }
        });
    }
    return reach;
}

} // namespace

TileSheets::TileSheets(MapView& view, std::string mapPath) : view_(view), mapPath_(std::move(mapPath)) {
    if (view.engine.settings.enableNormalMaps)
        defaultNormals_ = tryImage(view.map.properties.text("defaultNormalMap", ""));
    fitToRecord();
}

void TileSheets::fitToRecord() {
    while (sheets_.size() < view_.map.tilesets.size())
        sheets_.push_back(load(view_.map.tilesets[sheets_.size()]));
}

void TileSheets::reload(std::string_view tilesetName) {
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        if (view_.map.tilesets[i].name == tilesetName) sheets_[i] = load(view_.map.tilesets[i]);
    }
}

std::optional<ImageFrame> TileSheets::frame(TileRef tile) const {
    return cut(sheets_[static_cast<std::size_t>(tile.tileset - 1)].picture, tile);
}

std::optional<ImageFrame> TileSheets::normals(TileRef tile, bool usesTileset) const {
    const auto own =
        usesTileset ? cut(sheets_[static_cast<std::size_t>(tile.tileset - 1)].normals, tile) : std::nullopt;
    return own ? own : defaultNormals_;
}

TileSheets::Sheet TileSheets::load(TilesetRecord& tileset) {
    const auto& overrides = view_.engine.tileSetOverrides;
    const auto replacement = overrides.find(tileset.name);
    const bool isReplaced = replacement != overrides.end();
    const std::string& path = isReplaced ? replacement->second.image : tileset.image;
    const bool isThere = isPresent(view_.engine.runtime.files(), path);
    const int refusalsBefore = refusals_;

    Sheet sheet{tryImage(path)};
    // One that is there but is refused is not looked for elsewhere.
    if (!sheet.picture && !isReplaced && !isThere) sheet.picture = search(path);
    // A picture of the size that the tileset declares holds all its tiles, and needs no look at the map.
    const Size size = sheet.picture ? sheet.picture->size : Size{};
    if (sheet.picture && (size.width != tileset.imagewidth || size.height != tileset.imageheight)) {
        const Reach reach = reachOfTiles(view_.map, tileset);
        // One of another width holds another number of tiles a row, and the editor cuts each tile after the first
        // row from there, not where the map's numbers say.
        const int columns = tileset.columnsIn(static_cast<int>(size.width));
        if (size.width < reach.size.width || size.height < reach.size.height) {
            constexpr std::string_view kTooSmall =
                "{}: the tileset image {} is {} x {}, too small for the tiles that the map shows ({} x {}); give back "
                "the picture of {} x {} that the tileset \"{}\" gives";
            refuse(path, fmt::format(kTooSmall, mapPath_, path, size.width, size.height, reach.size.width,
                                     reach.size.height, tileset.imagewidth, tileset.imageheight, tileset.name));
            sheet.picture.reset();
        } else if (columns != tileset.columns() && reach.lastTile >= std::min(columns, tileset.columns())) {
            constexpr std::string_view kOtherWidth =
                "{}: the tileset image {} is {} x {}, but the tileset \"{}\" gives {} x {}, so the editor cuts its "
                "tiles from other places; open the map in the editor, let it adjust the tile references, and export "
                "it again, or give back the picture of {} x {}";
            refuse(path, fmt::format(kOtherWidth, mapPath_, path, size.width, size.height, tileset.name,
                                     tileset.imagewidth, tileset.imageheight, tileset.imagewidth, tileset.imageheight));
            sheet.picture.reset();
        }
    }
    // A picture that was refused has been named already, with the cause. One that is nowhere leaves the map's tiles
    // unseen, which is as bad as a damaged one.
    if (!sheet.picture && !isThere && refusals_ == refusalsBefore)
        refuse(path, fmt::format("{}: the tileset image {} cannot be loaded", mapPath_, path));
    if (isReplaced && replacement->second.propertiesFile)
        readPropertiesFile(*replacement->second.propertiesFile, tileset);
    if (view_.engine.settings.enableNormalMaps) sheet.normals = tryImage(tileset.properties.text("normalMapSet", ""));
    return sheet;
}

std::optional<ImageFrame> TileSheets::tryImage(const std::string& path) {
    Runtime& runtime = view_.engine.runtime;
    try {
        if (!path.empty() && runtime.files().exists(Folder::Resource, path))
            return runtime.display().textures().load(path);
    } catch (const Failure& failure) {
        refuse(path, fmt::format("{}: {}", mapPath_, failure.what()));
    }
    return {};
}

// Several tilesets may share a picture; it is named once.
void TileSheets::refuse(const std::string& path, const std::string& problem) {
    ++refusals_;
    if (refused_.insert(path).second) view_.log().report("{}", problem);
    view_.engine.runtime.display().textures().noteDamage(problem);
}

std::optional<ImageFrame> TileSheets::search(const std::string& path) {
    const Log& log = view_.log();
    const std::string name = fileNameOf(path);
    log.print("Searching for tileset {}...", name);
    log.print("Checking Resource Directory...");
    std::optional<ImageFrame> picture = tryImage(name);
    if (picture) log.print("Found {} in resource directory.", name);

    for (const std::string& folder : {fileNameOf(mapPath_), baseNameOf(mapPath_), name, baseNameOf(name)}) {
        if (picture) break;
        log.print("Checking {} folder...", folder);
        picture = tryImage(folder + "/" + name);
        if (picture) log.print("Found {} in {}/{}", name, folder, name);
    }
    if (!picture) {
        log.print("Could not find {}", name);
        log.print("Use ostrel.getTilesetNames() and ostrel.loadTileset(name) to load tilesets programmatically.");
    }
    log.print(" ");
    return picture;
}

void TileSheets::readPropertiesFile(const std::string& path, TilesetRecord& tileset) const {
    try {
        addTileProperties(parseXmlText(view_.engine.runtime.files().read(Folder::Resource, path, kLargestMapBytes)),
                          tileset);
        deriveTileData(view_.map);
    } catch (const Failure& failure) {
        view_.log().report("{}: {}", path, failure.what());
    }
}

std::optional<ImageFrame> TileSheets::cut(const std::optional<ImageFrame>& picture, TileRef tile) const {
    const std::optional<Rect> source = picture ? sourceOf(view_.map.tileset(tile.tileset), tile.localId) : std::nullopt;
    // The file may be smaller than the map says, for a tile that it did not show when it was loaded.
    if (!source || source->right() > picture->size.width || source->bottom() > picture->size.height) return {};
    return cutFrame(*picture, *source);
}

} // namespace dz::ostrel
