#pragma once

#include "platform/display/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace dz {

class App;
class Atlas;
struct ImageFrame;

// The pixel font's five sizes. Px18 has digits only.
enum class Font { Px12, Px14, Px16, Px18, Px24 };
// Those that draw texts, each with every sign that a text may be written in.
inline constexpr Font kTextFonts[] = {Font::Px12, Font::Px14, Font::Px16, Font::Px24};

// "04B_11_14px" ...
std::string_view nameOf(Font font);
std::optional<Font> fontNamed(std::string_view name);
// "fonts/04B_11_14px" ...: the atlas of its glyphs.
std::string atlasStemOf(Font font);
// Null where the font has none. The fonts are drawn in capitals, which stand in for the small letters, and the no-break
// space is the space.
const ImageFrame* findGlyph(const App& app, Font font, char32_t character);
// The same in the font's atlas, for one who looks up many glyphs of one font.
const ImageFrame* findGlyph(const Atlas& glyphs, Font font, char32_t character);

// The tints that a text can name in braces: "{gold}PRO TIP{white}".
namespace textColor {
inline constexpr Color kBlue{0.69, 0.85, 0.9};
inline constexpr Color kRed = Color::fromBytes(242, 149, 149);
inline constexpr Color kGold{0.9, 0.8, 0.6};
inline constexpr Color kOrange = Color::fromBytes(250, 166, 62);
inline constexpr Color kYellow{1, 1, 0};
} // namespace textColor

} // namespace dz
