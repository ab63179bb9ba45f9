#pragma once

#include "ostrel/MapRecord.h"
#include "ostrel/ObjectRecord.h"
#include "platform/core/FunctionRef.h"

#include <optional>
#include <string>
#include <vector>

namespace dz {

class Level;

// Another map of the level, as its own load reads it.
struct SubMapRead {
    std::string file;
    std::string scene;
    const ostrel::MapRecord& map;
    // Of every layer, each with the number of its layer.
    std::vector<ostrel::ObjectRecord> objects;
};

// What the check of a map's objects needs to know of the level around the map.
struct ObjectCheckPlace {
    std::string mapFile;
    // The level's main map is map/ASSET.json, and its sub-map SCENE map/ASSET-SCENE.json.
    std::string asset;
    std::string scene; // of this map; empty for the main one
    // A map of the resources, read as its own load reads it, which refuses whatever is wrong with its text, tiles and
    // layers; null when there is none.
    FunctionRef<const ostrel::MapRecord*(const std::string& path)> readMap;
    // The names of the level's sub-maps that there are, for a remedy.
    FunctionRef<std::vector<std::string>()> sceneNames;
    // The pages of a scene's dialogue file: at a quick look, or read in full, which refuses whatever is wrong with it.
    FunctionRef<std::vector<std::string>(const std::string& script, bool isQuick)> pagesOf;
    // Takes the objects of each other map of the level that the check reads, with its file.
    FunctionRef<void(const std::string& file, const std::vector<ostrel::ObjectRecord>& objects)> onOtherMap;
    // Where, if anywhere, the objects' properties are to be watched.
    AskLedger* asks = nullptr;
    // Checks a map that the main one leads to, as its own load would, around `checkObjects`, the check of its objects
    // here. The main map's load calls it for each, so that the level is refused before it starts.
    FunctionRef<void(SubMapRead& map, FunctionRef<void()> checkObjects)> checkSubMap;
};

// Holds every object of a map to the declaration of its kind, before anything is built: the names of its properties,
// their values, and what they name, down to the start positions of other maps of the level and the pages that its
// scenes will show. A slip is a Failure of one line that names the map, the object, the property, what is wrong and
// what to write. A switch comes out as the text "true" or not at all (or "false", where it is on unless it says
// otherwise), so that every reader of it agrees, the editor's bool for a choice of true or false as that text, and an
// object that the editor names by its number as that object's name.
void checkObjects(std::vector<ostrel::ObjectRecord>& objects, const ObjectCheckPlace& place);

} // namespace dz

namespace dz {

// The same for the map that the level is loading, the objects of which are watched where the App asks for it.
// The objects of the level's other maps that the check reads come to `onOtherMap`, where it is given.
void checkLevelObjects(
    const Level& level, std::vector<ostrel::ObjectRecord>& objects, const std::string& scene,
    FunctionRef<void(SubMapRead& map, FunctionRef<void()> checkObjects)> checkSubMap,
    FunctionRef<void(const std::string& file, const std::vector<ostrel::ObjectRecord>& objects)> onOtherMap = {});

} // namespace dz
