#include "ui/Font.h"

#include "app/App.h"
#include "spritesheets/Atlases.h"
#include "util/EnumNames.h"
#include "util/GlyphText.h"

#include <algorithm>
#include <array>

namespace dz {
namespace {

constexpr std::string_view kFontNames[] = {"04B_11_12px", "04B_11_14px", "04B_11_16px", "04B_11_18px", "04B_11_24px"};

// The capital of a small letter of Latin-1, or nothing: the sharp s and the y with diaeresis have none there.
std::optional<char32_t> capitalOf(char32_t character) {
    const bool isSmallLatin = character >= U'\u00E0' && character <= U'\u00FE' && character != U'\u00F7';
    if ((character >= 'a' && character <= 'z') || isSmallLatin) return character - 0x20;
    return std::nullopt;
}

const ImageFrame* findExactGlyph(const Atlas& glyphs, Font font, char32_t character) {
    // Texts are measured glyph by glyph, hundreds of them at start, so the name is made without the heap.
    std::array<char, 32> name{};
    const auto made =
        fmt::format_to_n(name.data(), name.size(), "{}_{}", nameOf(font), static_cast<unsigned>(character));
    return glyphs.find(std::string_view(name.data(), std::min(made.size, name.size())));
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
    return findGlyph(app.atlases().get(atlasStemOf(font)), font, character);
}

const ImageFrame* findGlyph(const Atlas& glyphs, Font font, char32_t character) {
    if (character == static_cast<unsigned char>(kNoBreakSpace)) character = ' ';
    if (const ImageFrame* glyph = findExactGlyph(glyphs, font, character)) return glyph;
    const std::optional<char32_t> capital = capitalOf(character);
    return capital ? findExactGlyph(glyphs, font, *capital) : nullptr;
}

} // namespace dz
