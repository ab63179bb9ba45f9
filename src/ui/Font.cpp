#include "ui/Font.h"

#include "app/App.h"
#include "spritesheets/Atlases.h"
#include "util/EnumNames.h"
#include "util/GlyphText.h"

namespace dz {
namespace {

constexpr std::string_view kFontNames[] = {"04B_11_12px", "04B_11_14px", "04B_11_16px", "04B_11_18px", "04B_11_24px"};

// The capital of a small letter of Latin-1, or nothing: the sharp s and the y with diaeresis have none there.
std::optional<char32_t> capitalOf(char32_t character) {
    const bool isSmallLatin = character >= U'\u00E0' && character <= U'\u00FE' && character != U'\u00F7';
    if ((character >= 'a' && character <= 'z') || isSmallLatin) return character - 0x20;
    return std::nullopt;
}

const ImageFrame* findExactGlyph(const App& app, Font font, char32_t character) {
    const Atlas& glyphs = app.atlases().get(atlasStemOf(font));
    return glyphs.find(fmt::format("{}_{}", nameOf(font), static_cast<unsigned>(character)));
}

} // namespace

std::string_view nameOf(Font font) {
    return rowOf(kFontNames, font);
}

std::optional<Font> fontNamed(std::string_view name) {
    return valueNamed<Font>(kFontNames, name);
}

std::string atlasStemOf(Font font) {
    return fmt::format("fonts/{}", nameOf(font));
}

const ImageFrame* findGlyph(const App& app, Font font, char32_t character) {
    if (character == static_cast<unsigned char>(kNoBreakSpace)) character = ' ';
    if (const ImageFrame* glyph = findExactGlyph(app, font, character)) return glyph;
    const std::optional<char32_t> capital = capitalOf(character);
    return capital ? findExactGlyph(app, font, *capital) : nullptr;
}

} // namespace dz
