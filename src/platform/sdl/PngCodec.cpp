#include "platform/sdl/PngCodec.h"

#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Each chunk is a length, a type, the data, and a checksum of the type and the data. Answers what is wrong with them,
// if anything.
std::optional<std::string> damageToChunks(std::string_view chunks) {
    constexpr std::size_t kFraming = 12;
    if (chunks.empty()) return "nothing follows its signature";
    while (chunks.size() >= kFraming) {
        const std::size_t length = bigEndianWord(chunks);
        // A damaged type could be any bytes; the line names only its letters.
        std::string type(chunks.substr(4, 4));
        std::replace_if(
            type.begin(), type.end(), [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) == 0; },
            '?');
        if (length > chunks.size() - kFraming) return fmt::format("its {} chunk is cut short", type);
        const std::string_view typeAndData = chunks.substr(4, 4 + length);
        if (crc32(typeAndData) != bigEndianWord(chunks.substr(8 + length)))
            return fmt::format("its {} chunk fails its checksum", type);
        if (typeAndData.starts_with("IEND")) return {};
        chunks.remove_prefix(kFraming + length);
    }
    return "it ends before its IEND chunk";
}

// The header's fields after the size: a bit depth that the colour type allows, the one method of compression and of
// filtering, and no interlacing or the one kind.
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

// Damage to the chunks and a header that does not fit are refused before the decoder sees the bytes.
void refuseDamaged(const std::filesystem::path& file, std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) {
        if (const std::optional<std::string> damage = damageToChunks(bytes.substr(kPngSignature.size())))
            throw Failure(fmt::format("cannot read the picture {}: it is damaged ({})", file.string(), *damage));
    }
    refuseUnfit(file, bytes);
}

// What is left for libpng to read, and the damage that it met. Its warnings are of damage that it mends, and go unsaid.
struct Decoding {
    std::string_view unread;
    std::string problem;
};

void giveBytes(png_structp png, png_bytep out, std::size_t size) {
    auto& decoding = *static_cast<Decoding*>(png_get_io_ptr(png));
    if (size > decoding.unread.size()) png_error(png, "the file ends too soon");
    std::memcpy(out, decoding.unread.data(), size);
    decoding.unread.remove_prefix(size);
}

[[noreturn]] void keepProblem(png_structp png, png_const_charp message) {
    static_cast<Decoding*>(png_get_error_ptr(png))->problem = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng leaves a call that meets damage by jumping back to here, over its own frames and the call's, which hold
// nothing to be destroyed.
template <class Call>
bool completes(png_structp png, const Call& call) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    call();
    return true;
}

// libpng's state for reading one file.
struct ReadState {
    explicit ReadState(Decoding& decoding)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, keepProblem, ignoreWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {
        if (info) png_set_read_fn(png, &decoding, giveBytes);
    }
    ReadState(const ReadState&) = delete;
    ReadState& operator=(const ReadState&) = delete;
    ~ReadState() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png;
    png_infop info;
};

// Decodes the picture that `bytes` hold, and copies it out row by row from the top, as 0xAARRGGBB.
class RowReader {
public:
    RowReader(const std::filesystem::path& file, std::string_view bytes)
        : file_(file), decoding_{bytes, {}}, state_(decoding_) {
        if (!state_.info) fail();
        int passes = 1;
        const bool isRead = completes(png_, [&] {
            png_read_info(png_, info_);
            // Palettes, grey of a few bits and a colour that stands for clear become eight bits of each channel and
            // alpha, in the order of the bytes of 0xAARRGGBB on this little-endian machine.
            static_assert(std::endian::native == std::endian::little);
            png_set_expand(png_);
            png_set_strip_16(png_);
            png_set_gray_to_rgb(png_);
            png_set_bgr(png_);
            png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
            passes = png_set_interlace_handling(png_);
            png_read_update_info(png_, info_);
        });
        if (!isRead) fail();
        width_ = static_cast<int>(png_get_image_width(png_, info_));
        height_ = static_cast<int>(png_get_image_height(png_, info_));
        if (passes == 1) return;
        // An interlaced picture comes whole or not at all.
        whole_.resize(static_cast<std::size_t>(width_) * height_);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < height_; ++y)
                readRow(&whole_[static_cast<std::size_t>(y) * width_]);
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }

    // Rows come in order, each once.
    void read(int y, std::uint32_t* out) {
        if (whole_.empty()) return readRow(out);
        std::copy_n(&whole_[static_cast<std::size_t>(y) * width_], width_, out);
    }

private:
    void readRow(std::uint32_t* out) {
        if (!completes(png_, [&] { png_read_row(png_, reinterpret_cast<png_bytep>(out), nullptr); })) fail();
    }

    [[noreturn]] void fail() const {
        std::string problem = decoding_.problem.empty() ? std::string("there is not enough memory") : decoding_.problem;
        // libpng's messages begin as sentences do, unless with the name of a chunk.
        if (problem.size() > 1 && std::islower(static_cast<unsigned char>(problem[1])) != 0)
            problem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(problem[0])));
        throw Failure(fmt::format("cannot read the picture {}: it is damaged ({})", file_.string(), problem));
    }

    const std::filesystem::path& file_;
    Decoding decoding_;
    ReadState state_;
    png_structp png_ = state_.png;
    png_infop info_ = state_.info;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> whole_;
};

} // namespace

// SDL_image, which writes the pictures, readies its PNG support on first use.
PngCodec::PngCodec() {
    IMG_Init(IMG_INIT_PNG);
}

void PngCodec::checkIntact(const std::filesystem::path& file, std::string_view bytes) {
    refuseDamaged(file, bytes);
}

// Row by row into one row, as fast as the decoder goes and with no room for the whole.
void PngCodec::checkDecodes(const std::filesystem::path& file, std::string_view bytes) {
    refuseDamaged(file, bytes);
    RowReader reader(file, bytes);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(reader.width()));
    for (int y = 0; y < reader.height(); ++y)
        reader.read(y, row.data());
}

// SDL keeps its error message for each thread, and frees it only for threads of its own making.
void PngCodec::leaveThread() {
    SDL_TLSCleanup();
}

Bitmap PngCodec::load(const std::filesystem::path& file) {
    const std::string bytes = readPictureFile(file);
    refuseDamaged(file, bytes);
    RowReader reader(file, bytes);
    const auto width = static_cast<std::size_t>(reader.width());
    Bitmap bitmap{reader.width(), reader.height(), std::vector<std::uint32_t>(width * reader.height())};
    for (int y = 0; y < reader.height(); ++y)
        reader.read(y, &bitmap.pixels[y * width]);
    return bitmap;
}

// One row at a time, so that the picture is never held whole twice over.
raster::BlockImage PngCodec::loadBlocks(const std::filesystem::path& file, std::string_view bytes) {
    refuseDamaged(file, bytes);
    RowReader reader(file, bytes);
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
