#include "platform/sdl/PngCodec.h"

#include "platform/core/Failure.h"
#include "platform/files/Files.h"

#include <fmt/core.h>
#include <png.h>

#include <bit>
#include <memory>

namespace dz {
namespace {

// The order in memory of the bytes of 0xAARRGGBB.
constexpr png_uint_32 kBitmapFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
// A header that claims more is damaged, and must not be answered with gigabytes.
constexpr std::uint64_t kMostPixels = 1U << 26U;

} // namespace

// Straight into the bitmap: a second copy of the largest atlas would set the game's peak memory.
Bitmap PngCodec::load(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, png_image_free);
    const auto fail = [&](const char* why) {
        throw Failure(fmt::format("cannot read the picture {}: {}", file.string(), why));
    };
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) fail(image.message);
    const std::uint64_t count = std::uint64_t{image.width} * image.height;
    if (count > kMostPixels) fail("it is too large");

    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), std::vector<std::uint32_t>(count)};
    image.format = kBitmapFormat;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) fail(image.message);
    return bitmap;
}

void PngCodec::savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = kBitmapFormat};
    // Encoded in memory, so that the file is written whole or not at all.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr) == 0) {
        throw Failure(fmt::format("cannot write {}: {}", file.string(), static_cast<const char*>(image.message)));
    }
    bytes.resize(size);
    writeFile(file, bytes);
}

} // namespace dz
