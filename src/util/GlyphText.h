#pragma once

#include "platform/core/Utf8.h"

#include <string>
#include <string_view>

namespace dz {

// The fonts find a glyph by byte: Latin-1, and this symbol (a bullet in UTF-8 sources), which marks a boss level.
inline constexpr char kBossSymbol = '\x95';

// A character that has no glyph byte is a Failure.
std::string toGlyphBytes(std::string_view utf8);
// The way back, to quote a text in a message.
std::string toUtf8(std::string_view glyphBytes);
// A short piece of it around the byte `at`, in UTF-8, as excerptOf gives it.
std::string glyphExcerptOf(std::string_view glyphBytes, std::size_t at = 0);

} // namespace dz
