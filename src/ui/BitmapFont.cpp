/*
 * Draws and measures texts whose glyphs are pictures from an atlas, with marks in the text that
 * switch colour and font. Markup takes the marks out one character at a time, and walkGlyphs moves
 * a pen over what remains and hands each glyph to a callback. layOut uses that to add images, and
 * measureText to add up sizes without drawing, so both place glyphs alike. whyMarksAreWrong and
 * firstForeignSign check a text beforehand with the same Markup. In a BitmapFont, setText and
 * setPrice turn their input into characters, and replace swaps the old glyphs for new ones.
 */
#include "ui/BitmapFont.h"

#include "app/App.h"
#include "app/Config.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "platform/services/Services.h"
#include "spritesheets/Atlases.h"
#include "util/EnumNames.h"
#include "util/GlyphText.h"

#include <algorithm>

namespace dz {
namespace {

// As tall as an accented capital of each font.
constexpr double kStrutHeights[] = {17, 18, 19, 20, 24};

struct Tint {
    std::string_view name;
    Color color;
};
constexpr Tint kTints[] = {{"white", kWhite},          {"blue", textColor::kBlue},     {"red", textColor::kRed},
                           {"gold", textColor::kGold}, {"orange", textColor::kOrange}, {"yellow", textColor::kYellow}};

// Texts are written in capitals, so {BLUE} is {blue}.
std::optional<Color> tintNamed(std::string_view name) {
    // Only the text's side is turned to lower case, so the names in kTints have to be written in
    // lower case.
    const auto isNamed = [&](const Tint& tint) {
        return std::ranges::equal(name, tint.name, [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
        });
    };
    const auto found = std::ranges::find_if(kTints, isNamed);
    return found == std::end(kTints) ? std::nullopt : std::optional(found->color);
}

// Sifts "{colour}" and "[font]" out of a text, one character at a time.
struct Markup {
    // Outlives the closing brace, so a colour holds until the next one is named. "{}" clears it,
    // which layOut draws as white.
    std::string colorName;
    // Complete once its bracket has closed. walkGlyphs then takes it and leaves it empty.
    std::string pendingFontName;
    bool isInColor = false;
    bool isInFont = false;

    // False for a character that is to be drawn.
    bool consume(char32_t character) {
        // In "A{RED}B" the A is drawn, the five characters of the mark are taken in, and B is
        // drawn with colorName "RED". A closing sign with no mark open is drawn like any other
        // character.
        if (character == '[') {
            isInFont = true;
            pendingFontName.clear();
        } else if (character == '{') {
            isInColor = true;
            colorName.clear();
        } else if ((character == '}' && isInColor) || (character == ']' && isInFont)) {
            isInColor = isInFont = false;
        } else if (isInFont) {
            pendingFontName += static_cast<char>(character);
        } else if (isInColor) {
            colorName += static_cast<char>(character);
        } else {
            return false;
        }
        return true;
    }
};

// Glyphs stand edge to edge, centred on their line: the spacing is in their pictures. `place` hears of each character
// that is to be drawn, with its index, its glyph (null where the font has none, which then takes one pixel), the middle
// of its left edge and the colour named for it, and may answer false to stop there. A font named in the text stays in
// force afterwards.
template <class Place>
void walkGlyphs(const App& app, Font& font, double lineSpacing, std::u32string_view characters, bool logsFonts,
                Place place) {
    // Starts afresh for each text, so a colour does not carry over to the next one. The font does
    // where the caller passes a lasting variable, as layOut does with font_.
    Markup markup;
    Vec2 pen{1, 1};
    // Takes the font's height only once a character has been placed. With a capital 16 high and a
    // spacing of 2, the line after some glyphs is at 1 + 16 + 2 = 19, but after a newline that
    // opens the text at 1 + 1 + 2 = 4.
    double lineHeight = 1;
    const Atlas* glyphs = &app.atlases().get(atlasStemOf(font));
    // Reads glyphs and font by reference, so calling it after a switch measures the new font. A
    // font without a P counts as 1 high.
    const auto capitalHeight = [&] {
        const ImageFrame* capital = findGlyph(*glyphs, font, 'P');
        return capital ? capital->size.height : 1;
    };
    double fontHeight = capitalHeight();
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        if (character == '\n') {
            pen = {1, pen.y + lineHeight + lineSpacing};
            continue;
        }
        if (markup.consume(character)) continue;

        // A font named in the text takes effect at the next drawn character, so one named at the
        // very end changes nothing. An unknown name keeps the current font.
        if (!markup.pendingFontName.empty()) {
            if (logsFonts) app.log().print("BitMapFont: {}", markup.pendingFontName);
            font = fontNamed(std::exchange(markup.pendingFontName, {})).value_or(font);
            glyphs = &app.atlases().get(atlasStemOf(font));
            fontHeight = capitalHeight();
            // Each switch lowers the pen by a pixel, which the following lines inherit, as they
            // are reckoned from pen.y.
            pen.y += 1;
        }
        const ImageFrame* glyph = findGlyph(*glyphs, font, character);
        if (!place(index, character, glyph, pen, markup.colorName)) return;
        pen.x += glyph ? glyph->size.width : 1;
        lineHeight = fontHeight;
    }
}

} // namespace

TextMeasure measureText(const App& app, std::string_view text, Font font, Size room, double largestArea,
                        double lineSpacing) {
    TextMeasure measure;
    std::u32string characters(text.begin(), text.end());
    // Where char is signed, a byte such as 0xE9 was widened to 0xFFFFFFE9. Going through unsigned
    // char brings it back to 0xE9, the value setText gives it.
    for (char32_t& character : characters)
        character = static_cast<unsigned char>(character);
    walkGlyphs(app, font, lineSpacing, characters, false,
               [&](std::size_t index, char32_t /*character*/, const ImageFrame* glyph, Vec2 pen,
                   const std::string& /*colorName*/) {
                   // Measuring ends at the first character without a glyph, whereas layOut reports
                   // it and goes on.
                   if (!glyph) {
                       measure.missing = index;
                       return false;
                   }
                   // The pen is at the middle of the glyph's left edge, hence half the height: a
                   // single glyph of 10 x 16 measures 11 x 9.
                   measure.size.width = std::max(measure.size.width, pen.x + glyph->size.width);
                   measure.size.height = std::max(measure.size.height, pen.y + glyph->size.height / 2);
                   measure.area += glyph->size.width * glyph->size.height;
                   // Stops at the first glyph that goes beyond a limit. That glyph is already
                   // counted, so the result itself exceeds the limit and shows that the text does
                   // not fit.
                   return measure.size.width <= room.width && measure.size.height <= room.height &&
                          measure.area <= largestArea;
               });
    return measure;
}

std::optional<std::string> whyMarksAreWrong(std::string_view text) {
    Markup markup;
    std::size_t opened = 0; // where the mark that is open begins
    const auto isOpen = [&] { return markup.isInColor || markup.isInFont; };
    const auto leftOpen = [&](std::size_t end) {
        return fmt::format("\"{}\" is left open: close it with {}", glyphExcerptOf(text.substr(opened, end - opened)),
                           markup.isInFont ? ']' : '}');
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        // A mark may not run over a line or hold another mark. Refusing that here means that at
        // most one kind is open below.
        if (isOpen() && (character == '\n' || character == '{' || character == '[')) return leftOpen(at);
        if (character == '\n') continue;
        const bool wasOpen = isOpen();
        markup.consume(static_cast<unsigned char>(character));
        // In "A{BLU}" the mark opens at 1 and closes at 5, so the excerpt is 5 + 1 - 1 = 5 bytes
        // long, "{BLU}", and the answer lists the colours that exist.
        if (!wasOpen && isOpen()) opened = at;
        if (!wasOpen || isOpen()) continue;
        const std::string mark = glyphExcerptOf(text.substr(opened, at + 1 - opened));
        if (character == '}' && !tintNamed(markup.colorName)) {
            std::string names;
            for (std::size_t i = 0; i < std::size(kTints); ++i)
                names += fmt::format("{}{{{}}}",
                                     i == 0                       ? ""
                                     : i + 1 == std::size(kTints) ? " or "
                                                                  : ", ",
                                     kTints[i].name);
            return fmt::format("\"{}\" names no colour; write {}", mark, names);
        }
        if (character == ']' && !fontNamed(markup.pendingFontName)) {
            return fmt::format("\"{}\" names no font: a [ begins a font's name, such as [{}], and is not drawn", mark,
                               nameOf(Font::Px16));
        }
    }
    if (isOpen()) return leftOpen(text.size());
    return std::nullopt;
}

std::optional<std::size_t> firstForeignSign(std::string_view text) {
    Markup markup;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        // The newline is tested first because Markup would take it into a mark that is open. The
        // index returned counts bytes of the text, marks included.
        if (character == '\n' || markup.consume(static_cast<unsigned char>(character))) continue;
        if (!isTextSign(character)) return index;
    }
    return std::nullopt;
}

BitmapFont::BitmapFont(Runtime& runtime, App& app, const TextOptions& options)
    : Group(runtime), app_(app), font_(options.font), lineSpacing_(options.lineSpacing) {
    app.log().print("BitMapFont: new");
    anchorChildren = true;
    setPosition({options.x, options.y});
    setAnchor(options.anchorX, options.anchorY);
    setText(options.text);
}

void BitmapFont::setText(std::string_view text, std::optional<Font> font) {
    font_ = font.value_or(font_);
    if (text == text_) return;
    std::u32string characters;
    // Each byte is one character, up to 0xFF. There is no UTF-8 decoding here, unlike in setPrice.
    for (const unsigned char byte : text)
        characters += byte;
    replace(text, characters);
}

void BitmapFont::setPrice(std::string_view utf8) {
    if (utf8 == text_) return;
    // "12,50", a no-break space and "kr" become "12,50 KR". text_ later keeps the input as it
    // came, so that the comparison above recognises the same price.
    std::u32string characters = decodeUtf8(utf8);
    for (char32_t& character : characters) {
        // Stores tie the amount to its sign with a no-break space, and some write "kr" or a full-width yen sign.
        if (character == U'\u00A0' || character == U'\u202F') character = ' ';
        if (character == U'\uFFE5') character = U'\u00A5';
        if (character >= 'a' && character <= 'z') character -= 'a' - 'A';
    }
    replace(utf8, characters);
}

void BitmapFont::setFillColor(Color color) {
    // Remembered because replace makes new glyphs, which have to be given the colour again.
    fill_ = color;
    Group::setFillColor(color);
}

void BitmapFont::onDestroy() {
    runtime().log.print("BitMapFont: destroy");
}

void BitmapFont::replace(std::string_view text, std::u32string_view characters) {
    if (isDestroyed()) return;
    destroyChildren();
    // Only a text of a new length gets the strut, so an anchored one of the same length may settle by a pixel or two.
    if (text.size() != text_.size()) {
        if (parent()) toFront();
        add<RectShape>(Vec2{}, Size{1, rowOf(kStrutHeights, font_)}).isVisible = false;
    }
    // Set before layOut, since reportMissing prints it along with a character that has no glyph.
    text_ = text;
    layOut(characters);
    // Comes after layOut, which gives each new image its own colour, so a fill set for the whole
    // text wins over the colours named in it.
    if (fill_) Group::setFillColor(*fill_);
}

void BitmapFont::layOut(std::u32string_view characters) {
    walkGlyphs(app_, font_, lineSpacing_, characters, true,
               [&](std::size_t /*index*/, char32_t character, const ImageFrame* glyph, Vec2 pen,
                   const std::string& colorName) {
                   if (glyph) {
                       Image& image = add<Image>(*glyph);
                       // The image is placed by its centre: a first glyph 10 wide goes to x 1 + 5
                       // = 6, and the pen moves on to 11.
                       image.setPosition({pen.x + glyph->size.width / 2, pen.y});
                       image.setFillColor(tintNamed(colorName).value_or(kWhite));
                   } else {
                       reportMissing(character);
                   }
                   return true;
               });
}

void BitmapFont::reportMissing(char32_t character) const {
    // A code above 0xFF does not fit in a char and shows as '?', but its number follows: the euro
    // sign gives 8364.
    const std::string message = fmt::format("IMAGE NOT FOUND FOR CHARACTER '{}' IN {} {}",
                                            character <= 0xFF ? static_cast<char>(character) : '?', nameOf(font_),
                                            static_cast<unsigned>(character));
    const std::string rule(66, '*');
    for (const std::string& line : {rule, rule, rule, message, std::string(13, '*') + text_, rule, rule})
        app_.log().print("{}", line);
    if (app_.config().debugMode) runtime().services().showAlert({"MISSING BITMAP FONT CHARACTER", message});
}

BitmapFont& addText(App& app, Group& group, const TextOptions& options) {
    return group.add<BitmapFont>(app, options);
}

} // namespace dz
