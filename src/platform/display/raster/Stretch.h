#pragma once

#include "platform/display/raster/Pixel.h"

#include <cstddef>

namespace dz {
struct Bitmap;
}

namespace dz::raster {

// A rectangle of pixels in somebody else's memory.
struct PixelView {
    Pixel* first = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0; // pixels from one row to the next
};

// Fills the target with the picture: each target pixel takes the one under its centre.
void stretch(const Bitmap& picture, PixelView target);

} // namespace dz::raster
