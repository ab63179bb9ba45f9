// Writes a PNG picture of opaque stripes, for tests of what a large picture costs: make-picture OUTPUT WIDTH HEIGHT.
// No two neighbouring blocks of a row are alike, so that the game can share none of them.
#include "platform/display/Bitmap.h"
#include "platform/sdl/PngCodec.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) try {
    if (argc != 4) {
        std::cerr << "usage: make-picture OUTPUT WIDTH HEIGHT\n";
        return EXIT_FAILURE;
    }
    dz::Bitmap bitmap{std::stoi(argv[2]), std::stoi(argv[3])};
    for (std::uint32_t y = 0; y < static_cast<std::uint32_t>(bitmap.height); ++y) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(bitmap.width); ++x)
            bitmap.pixels.push_back(0xFF000000U | ((x * 0x010307U + y * 0x070301U) & 0xFFFFFFU));
    }
    dz::PngCodec().savePng(bitmap, argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "make-picture: " << error.what() << '\n';
    return EXIT_FAILURE;
}
