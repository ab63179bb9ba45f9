#pragma once

#include "ostrel/map/MapFile.h"

// Everything that is worked out from what a map file says. Loading, preloading, appending, `refresh` and the property
// setters all go through these steps.
namespace dz::ostrel {

// Once for each reading of a file: checks that it hangs together (a Failure if not) and builds the grids.
MapRecord prepareMap(MapFile file, bool decodesFlips);

// At every load: each layer's level, scale, parallax, size and light, the count of levels, and the tiles' data.
void deriveForLoad(MapRecord& map);
// Level, scale and parallax.
void deriveLayer(LayerRecord& layer);
// Without a lighting style every layer gets full light, whatever its own properties say; only a load heeds those.
void deriveLayerLights(MapRecord& map);
// Animations and opacities.
void deriveTileData(MapRecord& map);
// Notes in each cell the large tiles that reach into it. A Failure if there are absurdly many.
void indexLargeTiles(MapRecord& map);

// A layer of that size in cells without tiles or properties.
LayerRecord emptyLayer(const MapRecord& map, int width, int height);
// A Failure if the map with that many more columns, rows and layers would be absurdly large.
void checkSize(const MapRecord& map, std::int64_t moreColumns = 0, std::int64_t moreRows = 0, int moreLayers = 0);
// The first layer that has neither parallax nor scale, else the first without parallax, else layer 1.
int chooseReferenceLayer(const MapRecord& map);

} // namespace dz::ostrel
