#include "ostrel/tiles/TileSheets.h"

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

namespace dz::ostrel {
namespace {

bool isPresent(const Files& files, const std::string& path) try {
    return !path.empty() && files.exists(Folder::Resource, path);
} catch (const Failure&) {
    return false;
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

TileSheets::Sheet TileSheets::load(TilesetRecord& tileset) const {
    const auto& overrides = view_.engine.tileSetOverrides;
    const auto replacement = overrides.find(tileset.name);
    const bool isReplaced = replacement != overrides.end();
    const std::string& path = isReplaced ? replacement->second.image : tileset.image;

    Sheet sheet{tryImage(path)};
    if (!sheet.picture && !isReplaced) sheet.picture = search(path);
    // A damaged picture has been reported already, with the cause.
    if (!sheet.picture && !isPresent(view_.engine.runtime.files(), path))
        view_.log().report("{}: the tileset image {} cannot be loaded", mapPath_, path);
    if (isReplaced && replacement->second.propertiesFile)
        readPropertiesFile(*replacement->second.propertiesFile, tileset);
    if (view_.engine.settings.enableNormalMaps) sheet.normals = tryImage(tileset.properties.text("normalMapSet", ""));
    return sheet;
}

std::optional<ImageFrame> TileSheets::tryImage(const std::string& path) const {
    Runtime& runtime = view_.engine.runtime;
    try {
        if (!path.empty() && runtime.files().exists(Folder::Resource, path))
            return runtime.display().textures().load(path);
    } catch (const Failure& failure) {
        runtime.log.report("{}", failure.what());
    }
    return {};
}

std::optional<ImageFrame> TileSheets::search(const std::string& path) const {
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
        addTileProperties(parseXmlText(view_.engine.runtime.files().read(Folder::Resource, path)), tileset);
        deriveTileData(view_.map);
    } catch (const Failure& failure) {
        view_.log().report("{}: {}", path, failure.what());
    }
}

std::optional<ImageFrame> TileSheets::cut(const std::optional<ImageFrame>& picture, TileRef tile) const {
    const TilesetRecord& tileset = view_.map.tileset(tile.tileset);
    if (!picture || tile.localId < 0 || tile.localId >= tileset.numFrames()) return {};
    const int column = tile.localId % tileset.columns();
    const int row = tile.localId / tileset.columns();
    const Rect source{1.0 * tileset.margin + column * (tileset.tilewidth + tileset.spacing),
                      1.0 * tileset.margin + row * (tileset.tileheight + tileset.spacing), 1.0 * tileset.tilewidth,
                      1.0 * tileset.tileheight};
    // The file may be smaller than the map says.
    if (source.right() > picture->size.width || source.bottom() > picture->size.height) return {};
    return cutFrame(*picture, source);
}

} // namespace dz::ostrel
