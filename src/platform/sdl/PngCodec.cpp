#include "platform/sdl/PngCodec.h"

#include "platform/files/Files.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>

#include <cstring>

namespace dz {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

constexpr int kBytesPerPixel = 4;
constexpr std::size_t kRoomForHeaders = 4096;

} // namespace

Bitmap PngCodec::load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()));
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!surface) failInSdl("read the picture " + file.string());

    const auto width = static_cast<std::size_t>(surface->w);
    Bitmap bitmap{surface->w, surface->h, std::vector<std::uint32_t>(width * surface->h)};
    const auto* row = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        std::memcpy(&bitmap.pixels[y * width], row, width * kBytesPerPixel);
    return bitmap;
}

void PngCodec::savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // SDL only reads the pixels.
    auto* pixels = const_cast<std::uint32_t*>(bitmap.pixels.data());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32,
                                                             bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888));
    // Encoded in memory, with room for a picture that does not compress, so that the file is written whole or not at
    // all.
    std::string bytes(bitmap.pixels.size() * (kBytesPerPixel + 2) + kRoomForHeaders, '\0');
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) failInSdl("write " + file.string());
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    writeFile(file, bytes);
}

} // namespace dz
