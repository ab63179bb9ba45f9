#pragma once

#include "ostrel/ObjectRecord.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dz {

class Level;

// A map of the level, as far as where its objects stand is concerned.
struct PlacedMap {
    std::string file;
    Rect area; // in pixels
    int columns = 1;
    int rows = 1;
    // Whether a track of the map's tiles runs through a point, for that layer; absent where the tiles are not read.
    std::function<bool(Vec2 point, int layer)> hasTrack;
    // A test's few rows of a level, which need not fill the screen.
    bool isSketch = false;
};

// Refuses, as a Failure of one line that names the object, its place and what to do, a map whose objects stand where
// the level cannot play them, by the rules that the baker holds a level to: a map lower than the screen; a gear inside
// a wall; a mover off its track; a finish line without clear floor and a tube beyond it; a name
// or a start position's positionName given twice. A map resized in the editor with an offset, which moves the objects
// and the tiles but not the places written in properties, is refused by the death line left less than two rows below
// the map, or by the ground that reaches on beyond the camera's right limit.
void refuseMisplaced(const PlacedMap& map, const std::vector<ostrel::ObjectRecord>& objects);
// The same for the map that the level has loaded.
void refuseMisplaced(const Level& level, const std::vector<ostrel::ObjectRecord>& objects);

// Refuses a level whose maps do not hold one gear of each id from 1 to the level's count of gears: the main map's
// objects, and those of each other map of the level by its file.
void refuseGearGaps(const std::string& mainFile, int gears, const std::vector<ostrel::ObjectRecord>& objects,
                    const std::map<std::string, std::vector<ostrel::ObjectRecord>>& otherMaps);

} // namespace dz
