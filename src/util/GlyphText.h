#pragma once

#include "platform/core/Utf8.h"

#include <string>
#include <string_view>

namespace dz {

// The fonts find a glyph by byte: Latin-1, and in the bytes that Latin-1 leaves to control codes a few signs that it
// lacks, where the Western code page of Windows has them. In the place of its bullet they draw the mark of a boss
// level, which the levels' titles alone show: a typed bullet is refused.
inline constexpr char kBossSymbol = '\x95';
// Drawn as a space, where French sets one before ! ? : ; to keep the sign on the line of its word.
inline constexpr char kNoBreakSpace = '\xA0';

// What every font that draws text has a glyph for, and so all that a text may be written in: small letters stand for
// their capitals.
inline constexpr std::string_view kTextSigns = " \xA0"
                                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                               "!\"$&',-./:;?"
                                               "\xA1\xA3\xA5\xA9\xAA\xAB\xBB\xBF"
                                               "\x92\x85\x8C"
                                               "\xC0\xC1\xC2\xC3\xC7\xC8\xC9\xCA\xCB\xCD\xCE\xCF"
                                               "\xD1\xD3\xD4\xD5\xD9\xDA\xDB\xDC";
// Whether a glyph byte is one of them, or the small letter of one.
bool isTextSign(char glyph);
// The sign as a message quotes it: "Ä", or by its code where it does not print, as "<U+0009>".
std::string signName(char glyph);

// A character that has no glyph byte is a Failure that says what to write instead.
std::string toGlyphBytes(std::string_view utf8);
// The way back, to quote a text in a message.
std::string toUtf8(std::string_view glyphBytes);
// A short piece of it around the byte `at`, in UTF-8, as excerptOf gives it.
std::string glyphExcerptOf(std::string_view glyphBytes, std::size_t at = 0);

} // namespace dz
