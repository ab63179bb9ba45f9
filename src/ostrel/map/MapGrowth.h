#pragma once

#include "ostrel/MapRecord.h"

// Making a map record larger. Growth to an absurd size is a Failure and changes nothing.
namespace dz::ostrel {

// Adds empty columns and rows; everything keeps its cell. Bounds that would shrink the map are ignored.
void growMap(MapRecord& map, const Growth& growth);
// Adds empty layers of the reference layer's size until there are `count`.
void addLayersUpTo(MapRecord& map, int count, int referenceLayer);

struct Appendage {
    std::string path; // of the other map, under which the map notes how its gids were renumbered
    Cell at;          // where the other map's first cell lands
    int firstLayer = 1;
    bool overwrite = false;
    int referenceLayer = 1;
};

struct PlacedTile {
    int layer = 1;
    Cell cell;
};

// Copies another map's tilesets, properties, layers, objects and tiles in, and answers the tiles it has placed.
std::vector<PlacedTile> appendRecord(MapRecord& map, const MapRecord& other, const Appendage& appendage);

} // namespace dz::ostrel
