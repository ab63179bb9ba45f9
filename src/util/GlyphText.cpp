#include "util/GlyphText.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <algorithm>

namespace dz {
namespace {

constexpr char32_t kBullet = U'\u2022';
// What the decoder gives in the place of bytes that are not UTF-8.
constexpr char32_t kReplacement = U'\uFFFD';

std::size_t utf8Length(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

} // namespace

std::string toGlyphBytes(std::string_view utf8) {
    std::string bytes;
    std::size_t at = 0; // where the character begins in the source
    for (const char32_t character : decodeUtf8(utf8)) {
        if (character == kBullet) {
            bytes += kBossSymbol;
        } else if (character == kReplacement) {
            throw Failure(fmt::format("\"{}\" is not UTF-8", excerptOf(utf8, at)));
        } else if (character <= 0xFF) {
            bytes += static_cast<char>(character);
        } else {
            throw Failure(fmt::format("no font can draw U+{:04X} in \"{}\"", static_cast<unsigned>(character),
                                      excerptOf(utf8, at)));
        }
        at += utf8Length(character);
    }
    return bytes;
}

std::string toUtf8(std::string_view glyphBytes) {
    std::string utf8;
    for (const char byte : glyphBytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == kBossSymbol) {
            utf8 += "\u2022";
        } else if (code < 0x80) {
            utf8 += byte;
        } else {
            utf8 += static_cast<char>(0xC0 | code >> 6);
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::string glyphExcerptOf(std::string_view glyphBytes, std::size_t at) {
    return excerptOf(toUtf8(glyphBytes), toUtf8(glyphBytes.substr(0, std::min(at, glyphBytes.size()))).size());
}

} // namespace dz
