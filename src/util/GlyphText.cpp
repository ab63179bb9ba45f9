#include "util/GlyphText.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

namespace dz {
namespace {

constexpr char32_t kBullet = U'\u2022';
// What the decoder gives in the place of bytes that are not UTF-8.
constexpr char32_t kReplacement = U'\uFFFD';

} // namespace

std::string toGlyphBytes(std::string_view utf8) {
    std::string bytes;
    for (const char32_t character : decodeUtf8(utf8)) {
        if (character == kBullet) {
            bytes += kBossSymbol;
        } else if (character == kReplacement) {
            throw Failure(fmt::format("\"{}\" is not UTF-8", utf8));
        } else if (character <= 0xFF) {
            bytes += static_cast<char>(character);
        } else {
            throw Failure(fmt::format("no font can draw U+{:04X} in \"{}\"", static_cast<unsigned>(character), utf8));
        }
    }
    return bytes;
}

} // namespace dz
