#pragma once

#include "pictures/Artwork.h"

namespace dz::bake {

struct PreviewOptions {
    std::vector<std::string> prefixes; // of the names to show; none shows all
    int scale = 3;
    int width = 1500;
    Pixel background{0x6b, 0x72, 0x8c, 255};
};

// Every chosen frame and picture in its box, enlarged, with its name beneath.
Canvas contactSheet(const Artwork& artwork, const PreviewOptions& options);

} // namespace dz::bake
