#pragma once

#include <string>
#include <string_view>

namespace dz {

// The fonts find a glyph by byte: Latin-1, and this symbol (a bullet in UTF-8 sources), which marks a boss level.
inline constexpr char kBossSymbol = '\x95';

// A byte that is not valid UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view utf8);
// A character that has no glyph byte is a Failure.
std::string toGlyphBytes(std::string_view utf8);

} // namespace dz
