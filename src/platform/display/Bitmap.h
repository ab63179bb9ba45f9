#pragma once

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
    virtual void savePng(const Bitmap& bitmap, const std::filesystem::path& file) = 0;
};

} // namespace dz
