#pragma once

#include "ostrel/MapRecord.h"

#include <cstdint>
#include <string_view>

namespace dz::ostrel {

// What a map may ask for. Anything beyond is taken for a damaged file rather than tried.
inline constexpr int kMostCellsAcross = 16384;
inline constexpr std::int64_t kMostCells = 1 << 24; // of all layers together
inline constexpr int kMostLayers = 256;
inline constexpr std::size_t kMostObjects = 1 << 14; // of all layers together; each costs far more than its text
inline constexpr int kMostPixelsAcross = 32768;
inline constexpr Gid kLargestTileValue = 0xFFFFFFFF;
// Of a map, and of the tilesets and shapes that it names: the largest map holds 285 KB.
inline constexpr std::uintmax_t kLargestMapBytes = std::uintmax_t{4} * 1024 * 1024;

// What a reader makes of a file, before the preparation that all forms share.
struct MapFile {
    MapRecord map;
    // For each layer its tiles row by row, with their flip bits.
    std::vector<std::vector<Gid>> data;
    // Written by `saveMap`: the grids stand in the record already, and the objects where they belong.
    bool isSaved = false;
};

// Throws a Failure; whoever opened the file puts its name in front.
[[noreturn]] void failField(std::string_view field, std::string_view problem);

// A Failure when `more` objects, which `field` names, would give the map more than it may have.
void makeRoomForObjects(const MapRecord& map, std::size_t more, std::string_view field);

// A whole number within the range, or else a Failure.
std::int64_t wholeNumber(std::optional<double> value, std::string_view field, std::int64_t least, std::int64_t most);

// The plain fields that both forms of a map have, read from their values by name. `field` is what messages call the
// owner of the values.
void readMapFields(const Properties& values, MapRecord& map);
void readTilesetFields(const Properties& values, const std::string& field, TilesetRecord& tileset);
void readLayerFields(const Properties& values, const std::string& field, const MapRecord& map, LayerRecord& layer);
void readObjectFields(const Properties& values, const std::string& field, ObjectRecord& object);

// A Failure for what the editor draws otherwise than the game can, with the setting in the editor that makes the two
// agree. `values` are the owner's plain fields, of either form.
void refuseUnshownLayer(const Properties& values, const std::string& field, bool isHidden);
void refuseUnshownObject(const Properties& values, const std::string& field, bool isHidden, bool isText);
void refuseUnshownTileset(const Properties& values, const std::string& field, Vec2 drawingOffset,
                          const std::optional<std::string>& transparentColour);
void refuseUnshownTile(const std::string& field, bool isAnimated, bool hasOwnImage);

} // namespace dz::ostrel
