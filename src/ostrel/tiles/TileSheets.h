#pragma once

#include "ostrel/MapRecord.h"
#include "platform/display/ImageFrame.h"

#include <set>

namespace dz::ostrel {

class MapView;

// The pictures of the loaded map's tilesets. A tileset whose image cannot be found has no frames. Nor has one whose
// image is there but cannot serve: it cannot be read, or is too small for the tiles that the map shows. That is
// reported, and told to the pictures as damage, so that a game can refuse the map.
class TileSheets {
public:
    TileSheets(MapView& view, std::string mapPath);

    // Loads the sheets of tilesets that the map has gained.
    void fitToRecord();
    // After `loadTileSet`.
    void reload(std::string_view tilesetName);

    // Absent for a tile that the sheet does not have.
    std::optional<ImageFrame> frame(TileRef tile) const;
    // The same frame of the tileset's normal maps, if wanted and there, else the map's default one.
    std::optional<ImageFrame> normals(TileRef tile, bool usesTileset) const;

private:
    struct Sheet {
        std::optional<ImageFrame> picture;
        std::optional<ImageFrame> normals;
    };

    Sheet load(TilesetRecord& tileset);
    std::optional<ImageFrame> tryImage(const std::string& path);
    std::optional<ImageFrame> search(const std::string& path);
    void refuse(const std::string& path, const std::string& problem);
    void readPropertiesFile(const std::string& path, TilesetRecord& tileset) const;
    std::optional<ImageFrame> cut(const std::optional<ImageFrame>& picture, TileRef tile) const;

    MapView& view_;
    std::string mapPath_;
    std::vector<Sheet> sheets_;
    std::optional<ImageFrame> defaultNormals_;
    std::set<std::string> refused_;
    int refusals_ = 0;
};

} // namespace dz::ostrel
