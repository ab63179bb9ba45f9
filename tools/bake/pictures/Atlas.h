#pragma once

#include "pictures/Artwork.h"

namespace dz::bake {

// Frames packed into one image, and the text of the ".atlas" file that says where each one lies.
struct PackedAtlas {
    Canvas image;
    std::string index;
};

// Equal pictures are stored once, two pixels from their neighbours and one from the edge.
PackedAtlas packAtlas(const std::map<std::string, Frame>& frames, const AtlasOptions& options);

} // namespace dz::bake
