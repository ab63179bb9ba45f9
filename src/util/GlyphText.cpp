#include "util/GlyphText.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace dz {
namespace {

// What the decoder gives in the place of bytes that are not UTF-8.
constexpr char32_t kReplacement = U'\uFFFD';

// The signs beyond Latin-1 that the fonts draw, and their bytes. The small oe is drawn as its capital, and the narrow
// no-break space that French puts before ! ? ; as the no-break space.
constexpr struct {
    char32_t character;
    char glyph;
} kBeyondLatin1[] = {
    {U'\u2019', '\x92'}, {U'\u2026', '\x85'}, {U'\u0152', '\x8C'}, {U'\u0153', '\x8C'}, {U'\u202F', '\xA0'},
};
// What the boss mark stands for in a message. Typed, the sign is refused.
constexpr char32_t kBullet = U'\u2022';

// An accent typed after its letter, which an editor shows as one sign with it.
bool isLoneAccent(char32_t character) {
    return character >= 0x300 && character <= 0x36F;
}

std::optional<char> glyphBeyondLatin1(char32_t character) {
    for (const auto& [sign, glyph] : kBeyondLatin1) {
        if (sign == character) return glyph;
    }
    return std::nullopt;
}

std::string encodeUtf8(char32_t character) {
    std::string bytes;
    if (character < 0x80) {
        bytes += static_cast<char>(character);
    } else if (character < 0x800) {
        bytes += static_cast<char>(0xC0 | character >> 6);
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | character >> 12);
        bytes += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
    return bytes;
}

// Latin-1 gives these bytes to control codes, which no font draws; they carry the signs above instead.
bool isControlByte(char32_t character) {
    return character >= 0x80 && character <= 0x9F;
}

std::size_t utf8Length(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

} // namespace

std::string toGlyphBytes(std::string_view utf8) {
    std::string bytes;
    std::size_t at = 0; // where the character begins in the source
    for (const char32_t character : decodeUtf8(utf8)) {
        if (const auto glyph = glyphBeyondLatin1(character)) {
            bytes += *glyph;
        } else if (character == kReplacement) {
            throw Failure(fmt::format("\"{}\" is not UTF-8: write it with other signs", excerptOf(utf8, at)));
        } else if (character <= 0xFF && !isControlByte(character)) {
            bytes += static_cast<char>(character);
        } else if (character == kBullet) {
            throw Failure(
                fmt::format("no font draws the bullet \u2022 in \"{}\": the fonts keep its place for the mark of "
                            "a boss level: write it with other signs",
                            excerptOf(utf8, at)));
        } else if (isLoneAccent(character)) {
            throw Failure(
                fmt::format("the accent U+{:04X} is typed apart from its letter in \"{}\": type the letter and "
                            "its accent as one sign",
                            static_cast<unsigned>(character), excerptOf(utf8, at)));
        } else {
            throw Failure(fmt::format("no font can draw U+{:04X} in \"{}\": write it with other signs",
                                      static_cast<unsigned>(character), excerptOf(utf8, at)));
        }
        at += utf8Length(character);
    }
    return bytes;
}

std::string toUtf8(std::string_view glyphBytes) {
    std::string utf8;
    for (const char byte : glyphBytes) {
        const auto code = static_cast<unsigned char>(byte);
        const auto* sign = std::ranges::find(kBeyondLatin1, byte, [](const auto& entry) { return entry.glyph; });
        if (byte == kBossSymbol) {
            utf8 += encodeUtf8(kBullet);
        } else if (sign != std::end(kBeyondLatin1)) {
            utf8 += encodeUtf8(sign->character);
        } else {
            utf8 += encodeUtf8(code);
        }
    }
    return utf8;
}

bool isTextSign(char glyph) {
    const auto code = static_cast<unsigned char>(glyph);
    if (kTextSigns.find(glyph) != std::string_view::npos) return true;
    const bool isSmall = (code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7);
    return isSmall && kTextSigns.find(static_cast<char>(code - 0x20)) != std::string_view::npos;
}

std::string signName(char glyph) {
    return fmt::format("\"{}\"", printable(toUtf8(std::string_view(&glyph, 1))));
}

std::string glyphExcerptOf(std::string_view glyphBytes, std::size_t at) {
    return excerptOf(toUtf8(glyphBytes), toUtf8(glyphBytes.substr(0, std::min(at, glyphBytes.size()))).size());
}

} // namespace dz
