#include "ui/Font.h"

#include "app/App.h"
#include "spritesheets/Atlases.h"
#include "util/EnumNames.h"

namespace dz {
namespace {

constexpr std::string_view kFontNames[] = {"04B_11_12px", "04B_11_14px", "04B_11_16px", "04B_11_18px", "04B_11_24px"};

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
    const Atlas& glyphs = app.atlases().get(atlasStemOf(font));
    return glyphs.find(fmt::format("{}_{}", nameOf(font), static_cast<unsigned>(character)));
}

} // namespace dz
