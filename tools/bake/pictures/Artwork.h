#pragma once

#include "pictures/Canvas.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace dz::bake {

// A finished drawing. Its canvas covers its whole box, from (0, 0).
struct Frame {
    Canvas canvas;
    bool trim = false;
};

// How the frames of a folder are packed.
struct AtlasOptions {
    std::string image;
    bool trim = false;
    int columns = 0; // above 0, a grid in name order
};

// Everything that a source file, or the folder of an atlas, draws.
struct Artwork {
    std::optional<AtlasOptions> atlas;
    std::map<std::string, Frame> frames;
    std::map<std::string, Frame> pictures; // by path among the resources
    std::set<std::filesystem::path> sources;
};

// Runs one file, or every ".art" file of a folder. The palette and includes are found from the nearest folder above
// that holds "palette.art".
Artwork drawArtwork(const std::filesystem::path& source);

} // namespace dz::bake
