#include "platform/sdl/PngCodec.h"

#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <array>
#include <optional>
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

// The header's fields after the size: a bit depth that the colour type allows, the one method of compression and of
// filtering, and no interlacing or the one kind. Of any other the decoder complains on stderr.
bool hasSoundFields(std::string_view fields) {
    // Bit d of a colour type's entry stands for a depth of d.
    constexpr std::array<std::uint32_t, 7> kDepths{0x10116, 0, 0x10100, 0x116, 0x10100, 0, 0x10100};
    if (fields.size() < 5) return false;
    const auto field = [&](std::size_t at) { return static_cast<unsigned char>(fields[at]); };
    return field(1) < kDepths.size() && field(0) <= 16 && ((kDepths[field(1)] >> field(0)) & 1U) != 0 &&
           field(2) == 0 && field(3) == 0 && field(4) <= 1;
}

// Only PNG is read: every decoder makes room for the size that its file declares, so that is checked first.
void refuseUnfit(const std::filesystem::path& file, std::string_view bytes) {
    const auto unreadable = [&](std::string_view problem) {
        return Failure(fmt::format("cannot read the picture {}: {}", file.string(), problem));
    };
    if (bytes.empty()) return;
    if (!bytes.starts_with(kPngSignature)) throw unreadable("it is not a PNG picture");
    if (!bytes.starts_with(kPngOpening)) throw unreadable("it is damaged");
    refuseUndrawable(file, bigEndianWord(bytes.substr(kPngOpening.size())),
                     bigEndianWord(bytes.substr(kPngOpening.size() + 4)));
    if (!hasSoundFields(bytes.substr(kPngOpening.size() + 8, 5))) throw unreadable("it is damaged");
}

// SDL_image lets its decoder complain on stderr, without the file's name, so damage is caught before it gets there.
// What is missing SDL_image reports quietly.
void refuseDamaged(const std::filesystem::path& file) {
    const std::string contents = readFileIfPresent(file).value_or("");
    const std::string_view bytes = contents;
    if (bytes.starts_with(kPngSignature) && !hasSoundChunks(bytes.substr(kPngSignature.size())))
        throw Failure("cannot read the picture " + file.string() + ": it is damaged");
    refuseUnfit(file, bytes);
}

// A palette's colours as 0xAARRGGBB, with the colour key clear.
std::array<std::uint32_t, 256> coloursOf(const SDL_Surface& surface) {
    std::array<std::uint32_t, 256> colours{};
    const SDL_Palette& palette = *surface.format->palette;
    for (int i = 0; i < palette.ncolors && i < static_cast<int>(colours.size()); ++i) {
        const SDL_Color colour = palette.colors[i];
        colours[i] = std::uint32_t{colour.a} << 24U | std::uint32_t{colour.r} << 16U | std::uint32_t{colour.g} << 8U |
                     std::uint32_t{colour.b};
    }
    if (Uint32 key = 0; SDL_GetColorKey(const_cast<SDL_Surface*>(&surface), &key) == 0 && key < colours.size()) {
        colours[key] &= 0x00FFFFFFU;
    }
    return colours;
}

// Copies the picture out row by row, as 0xAARRGGBB.
class RowReader {
public:
    explicit RowReader(const std::filesystem::path& file) : file_(file), loaded_(IMG_Load(file.c_str())) {
        if (!loaded_) failInSdl("read the picture " + file.string());
        if (loaded_->format->format == SDL_PIXELFORMAT_INDEX8) colours_ = coloursOf(*loaded_);
    }

    int width() const { return loaded_->w; }
    int height() const { return loaded_->h; }

    void read(int y, std::uint32_t* out) const {
        const auto* row =
            static_cast<const std::uint8_t*>(loaded_->pixels) + static_cast<std::ptrdiff_t>(y) * loaded_->pitch;
        if (colours_) {
            for (int x = 0; x < loaded_->w; ++x)
                out[x] = (*colours_)[row[x]];
        } else if (SDL_ConvertPixels(loaded_->w, 1, loaded_->format->format, row, loaded_->pitch,
                                     SDL_PIXELFORMAT_ARGB8888, out, loaded_->w * kBytesPerPixel) != 0) {
            failInSdl("read the picture " + file_.string());
        }
    }

private:
    const std::filesystem::path& file_;
    Surface loaded_;
    std::optional<std::array<std::uint32_t, 256>> colours_;
};

} // namespace

// SDL_image readies its PNG reader on first use; pictures may first be read on several threads at once.
PngCodec::PngCodec() {
    IMG_Init(IMG_INIT_PNG);
}

void PngCodec::checkIntact(const std::filesystem::path& file) {
    refuseDamaged(file);
}

// SDL keeps its error message for each thread, and frees it only for threads of its own making.
void PngCodec::leaveThread() {
    SDL_TLSCleanup();
}

Bitmap PngCodec::load(const std::filesystem::path& file) {
    refuseDamaged(file);
    const RowReader reader(file);
    const auto width = static_cast<std::size_t>(reader.width());
    Bitmap bitmap{reader.width(), reader.height(), std::vector<std::uint32_t>(width * reader.height())};
    for (int y = 0; y < reader.height(); ++y)
        reader.read(y, &bitmap.pixels[y * width]);
    return bitmap;
}

// One row at a time, so that the picture is never held whole twice over.
raster::BlockImage PngCodec::loadBlocks(const std::filesystem::path& file) {
    refuseDamaged(file);
    const RowReader reader(file);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(reader.width()));
    return raster::BlockImage(reader.width(), reader.height(), [&](int y) {
        reader.read(y, row.data());
        return row.data();
    });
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
