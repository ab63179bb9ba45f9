#include "platform/sdl/PngCodec.h"

#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace dz {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

constexpr int kBytesPerPixel = 4;
constexpr std::size_t kRoomForHeaders = 4096;

constexpr auto kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit)
            table[byte] = (table[byte] >> 1U) ^ ((table[byte] & 1U) != 0 ? 0xEDB88320U : 0U);
    }
    return table;
}();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const char byte : bytes)
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (crc >> 8U);
    return ~crc;
}

std::uint32_t bigEndianWord(std::string_view bytes) {
    std::uint32_t word = 0;
    for (const char byte : bytes.substr(0, 4))
        word = word << 8U | static_cast<unsigned char>(byte);
    return word;
}

// Each chunk is a length, a type, the data, and a checksum of the type and the data.
bool hasSoundChunks(std::string_view chunks) {
    constexpr std::size_t kFraming = 12;
    while (chunks.size() >= kFraming) {
        const std::size_t length = bigEndianWord(chunks);
        if (length > chunks.size() - kFraming) return false;
        const std::string_view typeAndData = chunks.substr(4, 4 + length);
        if (crc32(typeAndData) != bigEndianWord(chunks.substr(8 + length))) return false;
        if (typeAndData.starts_with("IEND")) return true;
        chunks.remove_prefix(kFraming + length);
    }
    return false;
}

// SDL_image lets its decoder complain on stderr, without the file's name, so damage is caught before it gets there.
// What is missing, or is no PNG at all, SDL_image reports quietly.
void refuseDamaged(const std::filesystem::path& file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string_view bytes = contents.view();
    if (bytes.starts_with(kSignature) && !hasSoundChunks(bytes.substr(kSignature.size())))
        throw Failure("cannot read the picture " + file.string() + ": it is damaged");
}

} // namespace

Bitmap PngCodec::load(const std::filesystem::path& file) {
    refuseDamaged(file);
    Surface loaded(IMG_Load(file.c_str()));
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!surface) failInSdl("read the picture " + file.string());
    loaded.reset(); // a third copy of the largest atlas would set the game's peak memory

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
