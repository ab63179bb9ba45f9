#pragma once

#include "platform/display/raster/BlockImage.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace dz {

// Pixels row by row from the top, each 0xAARRGGBB with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Reads and writes picture files. Both throw a Failure that names the file.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    virtual Bitmap load(const std::filesystem::path& file) = 0;
    // The same, kept as blocks for drawing. A codec that can hand over rows as it goes need not hold it twice.
    virtual raster::BlockImage loadBlocks(const std::filesystem::path& file) { return raster::BlockImage(load(file)); }
    // Lets go of what decoding kept for the calling thread; each thread that decodes calls it before it ends.
    virtual void leaveThread() {}
    // Throws the Failure that `load` would for a damaged file, if that can be told without decoding it.
    virtual void checkIntact(const std::filesystem::path& /*file*/) {}
    virtual void savePng(const Bitmap& bitmap, const std::filesystem::path& file) = 0;
};

} // namespace dz
