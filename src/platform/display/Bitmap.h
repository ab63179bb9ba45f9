#pragma once

#include "platform/display/raster/BlockImage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// The largest side of a picture that is drawn. Ours are at most 1362 x 1304 (and 1584 tall), so this leaves room for
// pictures of twice the resolution, and one decoded at this size takes 64 MB. A file of a few hundred bytes can declare
// a picture that would not fit in memory, so a larger one is refused from its header, before anything is decoded.
constexpr int kLargestPictureSide = 4096;

// A PNG file opens with its eight-byte signature and the start of its header, followed by its width and height as
// big-endian words.
constexpr std::string_view kPngOpening{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view kPngSignature = kPngOpening.substr(0, 8);

// A Failure that names the file, if a picture of that size is not drawn: one with no pixels, or a larger one.
void refuseUndrawable(const std::filesystem::path& file, double width, double height);

// What a picture file holds, read once. A missing one is a Failure that names it, as is one that is no regular file.
std::string readPictureFile(const std::filesystem::path& file);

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
    // The same from `bytes`, which the caller has read from the file, kept as blocks for drawing. A codec that can hand
    // over rows as it goes need not hold it twice; one that reads the file itself may pass the bytes over.
    virtual raster::BlockImage loadBlocks(const std::filesystem::path& file, std::string_view /*bytes*/) {
        return raster::BlockImage(load(file));
    }
    // Lets go of what decoding kept for the calling thread; each thread that decodes calls it before it ends.
    virtual void leaveThread() {}
    // Throws the Failure that `loadBlocks` would for damaged bytes, if that can be told without decoding them.
    virtual void checkIntact(const std::filesystem::path& /*file*/, std::string_view /*bytes*/) {}
    // The same for all damage that decoding finds, decoding them without keeping the pixels.
    virtual void checkDecodes(const std::filesystem::path& file, std::string_view bytes) { checkIntact(file, bytes); }
    virtual void savePng(const Bitmap& bitmap, const std::filesystem::path& file) = 0;
};

} // namespace dz
