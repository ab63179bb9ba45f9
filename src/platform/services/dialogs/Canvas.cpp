#include "platform/services/dialogs/Canvas.h"

#include "platform/core/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

namespace dz {
namespace {

// The glyphs of a strip's characters stand side by side, a clear column after each. A small letter's body begins two
// rows below a capital's top and ends on the line; the tails of g, p, q and y hang in the rows below it, which the
// other strips leave out.
struct Strip {
    std::string_view characters;
    std::array<std::string_view, Canvas::kGlyphHeight + Canvas::kDescent> rows;
};

constexpr Strip kStrips[] = {
    {" !\"#$%&'()*+,-./",
     {
         "..... ..#.. #..#. ..... ..#.. #...# .##.. ..#.. ...#. .#... ..... ..... ..... ..... ..... ....#",
         "..... ..#.. #..#. .#.#. .#### #..#. #..#. ..#.. ..#.. ..#.. #...# ..#.. ..... ..... ..... ...#.",
         "..... ..#.. ..... ##### #.... ...#. #..#. .#... .#... ...#. .#.#. ..#.. ..... ..... ..... ...#.",
         "..... ..#.. ..... .#.#. .###. ..#.. .##.. ..... .#... ...#. ##### ##### ..... .###. ..... ..#..",
         "..... ..#.. ..... ##### ....# .#... #.#.# ..... .#... ...#. .#.#. ..#.. ..#.. ..... ..... .#...",
         "..... ..... ..... .#.#. ####. .#..# #..#. ..... ..#.. ..#.. #...# ..#.. ..#.. ..... ..... .#...",
         "..... ..#.. ..... ..... ..#.. #...# .##.# ..... ...#. .#... ..... ..... .#... ..... ..#.. #....",
     }},
    {"0123456789:;<=>?",
     {
         ".###. ..#.. ####. ####. #...# ##### .###. ##### .###. .###. ..... ..... ..... ..... ..... ####.",
         "#...# .##.. ....# ....# #...# #.... #.... ....# #...# #...# ..... ..... ...#. ..... .#... ....#",
         "#..## ..#.. ....# ....# #...# ####. #.... ....# #...# #...# ..#.. ..#.. ..#.. ####. ..#.. ....#",
         "#...# ..#.. .###. .###. .#### ....# ####. ...#. .###. .#### ..... ..... .#... ..... ...#. ..##.",
         "##..# ..#.. #.... ....# ....# ....# #...# ..#.. #...# ....# ..... ..#.. ..#.. ####. ..#.. ..#..",
         "#...# ..#.. #.... ....# ....# ....# #...# ..#.. #...# ....# ..#.. ..#.. ...#. ..... .#... .....",
         ".###. .###. ##### ####. ....# ####. .###. ..#.. .###. .###. ..... .#... ..... ..... ..... ..#..",
     }},
    {"@ABCDEFGHIJKLMNO",
     {
         ".###. .###. ####. .#### ####. ##### ##### .#### #...# ##### ..### #...# #.... #...# #...# .###.",
         "#...# #...# #...# #.... #...# #.... #.... #.... #...# ..#.. ....# #...# #.... ##.## ##..# #...#",
         "#..## #...# #...# #.... #...# #.... #.... #.... #...# ..#.. ....# #..#. #.... ##### ###.# #...#",
         "#..## #...# ####. #.... #...# ####. ####. #..## ##### ..#.. ....# ###.. #.... #.#.# #.### #...#",
         "#.... ##### #...# #.... #...# #.... #.... #...# #...# ..#.. ....# #..#. #.... #...# #..## #...#",
         "#.... #...# #...# #.... #...# #.... #.... #...# #...# ..#.. #...# #...# #.... #...# #...# #...#",
         ".#### #...# ####. .#### ####. ##### #.... .#### #...# ##### .###. #...# ##### #...# #...# .###.",
     }},
    {"PQRSTUVWXYZ[\\]^_",
     {
         "####. .###. ####. .#### ##### #...# #...# #...# #...# #...# ##### .###. #.... .###. ..#.. .....",
         "#...# #...# #...# #.... ..#.. #...# #...# #...# #...# #...# ....# .#... .#... ...#. .#.#. .....",
         "#...# #...# #...# #.... ..#.. #...# #...# #...# .#.#. #...# ...#. .#... .#... ...#. #...# .....",
         "#...# #...# #...# .###. ..#.. #...# #...# #.#.# ..#.. .###. ..#.. .#... ..#.. ...#. ..... .....",
         "####. #...# ####. ....# ..#.. #...# #...# ##### .#.#. ..#.. .#... .#... ...#. ...#. ..... .....",
         "#.... #..#. #..#. ....# ..#.. #...# .#.#. ##.## #...# ..#.. #.... .#... ...#. ...#. ..... .....",
         "#.... .##.# #...# ####. ..#.. .###. ..#.. #...# #...# ..#.. ##### .###. ....# .###. ..... #####",
     }},
    {"`abcdefghijklmno",
     {
         ".#... ..... #.... ..... ....# ..... ..##. ..... #.... ..#.. ...#. #.... .##.. ..... ..... .....",
         "..#.. ..... #.... ..... ....# ..... .#..# ..... #.... ..... ..... #.... ..#.. ..... ..... .....",
         "..... .###. #.##. .###. .##.# .###. .#... .#### #.##. .##.. ..##. #..#. ..#.. ##.#. #.##. .###.",
         "..... ....# ##..# #.... #..## #...# ###.. #...# ##..# ..#.. ...#. #.#.. ..#.. #.#.# ##..# #...#",
         "..... .#### #...# #.... #...# ##### .#... #...# #...# ..#.. ...#. ##... ..#.. #.#.# #...# #...#",
         "..... #...# #...# #...# #...# #.... .#... #...# #...# ..#.. #..#. #.#.. ..#.. #.#.# #...# #...#",
         "..... .#### ####. .###. .#### .###. .#... .#### #...# .###. .##.. #..#. ...## #.#.# #...# .###.",
         "..... ..... ..... ..... ..... ..... ..... ....# ..... ..... ..... ..... ..... ..... ..... .....",
         "..... ..... ..... ..... ..... ..... ..... .###. ..... ..... ..... ..... ..... ..... ..... .....",
     }},
    {"pqrstuvwxyz{|}~",
     {
         "..... ..... ..... ..... .#... ..... ..... ..... ..... ..... ..... ..##. ..#.. .##.. .....",
         "..... ..... ..... ..... .#... ..... ..... ..... ..... ..... ..... .#... ..#.. ...#. .....",
         "####. .#### #.##. .###. ###.. #...# #...# #...# #...# #...# ##### .#... ..#.. ...#. .#...",
         "#...# #...# ##..# #.... .#... #...# #...# #...# .#.#. #...# ...#. #.... ..#.. ....# #.#.#",
         "#...# #...# #.... .###. .#... #...# #...# #.#.# ..#.. #...# ..#.. .#... ..#.. ...#. ...#.",
         "#...# #...# #.... ....# .#..# #..## .#.#. #.#.# .#.#. #...# .#... .#... ..#.. ...#. .....",
         "####. .#### #.... ####. ..##. .##.# ..#.. .#.#. #...# .#### ##### ..##. ..#.. .##.. .....",
         "#.... ....# ..... ..... ..... ..... ..... ..... ..... ....# ..... ..... ..... ..... .....",
         "#.... ....# ..... ..... ..... ..... ..... ..... ..... .###. ..... ..... ..... ..... .....",
     }},
    // The letters of Latin-1 that are no letter of ASCII with a mark, and the signs that quote Spanish and French.
    {"\xA1\xAB\xBB\xBF\xC6\xD0\xD7\xD8\xDE\xDF\xE6\xF0\xF7\xF8\xFE", // ¡ « » ¿ Æ Ð × Ø Þ ß æ ð ÷ ø þ
     {
         "..#.. ..... ..... ..#.. .#### ####. ..... .###. #.... .##.. ..... #.#.. ..... ..... #....",
         "..... ..#.# #.#.. ..... #.#.. .#..# #...# #..## ####. #..#. ..... .#... ..#.. ..... #....",
         "..#.. .#.#. .#.#. ..#.. #.#.. .#..# .#.#. #..## #...# #..#. ##.#. #.#.. ..... .###. ####.",
         "..#.. #.#.. ..#.# .##.. #.### ###.# ..#.. #.#.# #...# #.##. ..#.# ...#. ##### #..## #...#",
         "..#.. .#.#. .#.#. #.... ###.. .#..# .#.#. ##..# ####. #...# .#### .#### ..... #.#.# #...#",
         "..#.. ..#.# #.#.. #.... #.#.. .#..# #...# ##..# #.... #...# #.#.. #...# ..#.. ##..# #...#",
         "..#.. ..... ..... .#### #.### ####. ..... .###. #.... #.##. .#.## .###. ..... .###. ####.",
         "..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... #....",
         "..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... #....",
     }},
};

// The letter under each letter of Latin-1 from À to ÿ, and its mark: ` grave, ' acute, ^ circumflex, ~ tilde,
// : diaeresis, o ring, and , cedilla. A dot stands for a letter of its own (Æ, ß ...) or a sign.
constexpr std::string_view kBaseLetters = "AAAAAA.CEEEEIIII.NOOOOO..UUUUY..aaaaaa.ceeeeiiii.nooooo..uuuuy.y";
constexpr std::string_view kMarksOn = "`'^~:o.,`'^:`'^:.~`'^~:..`'^:'..`'^~:o.,`'^:`'^:.~`'^~:..`'^:'.:";

// Over a capital a mark takes the two rows above its top and touches it; over a small letter it stands a row clear of
// the body, as the dot of an i does. The cedilla hangs below the line, as a tail.
constexpr std::string_view kMarkNames = "`'^~:o,";
constexpr std::array<std::array<std::string_view, 2>, kMarkNames.size()> kMarks = {{
    {".#...", "..#.."}, // grave
    {"...#.", "..#.."}, // acute
    {"..#..", ".#.#."}, // circumflex
    {".##.#", "#.##."}, // tilde
    {".#.#.", "....."}, // diaeresis
    {".###.", ".#.#."}, // ring, which the top of the A closes
    {"..#..", ".##.."}, // cedilla
}};

struct Accented {
    char letter;
    char mark;
};

std::optional<Accented> accentedOf(char glyph) {
    const auto byte = static_cast<unsigned char>(glyph);
    if (byte < 0xC0 || kBaseLetters[byte - 0xC0] == '.') return std::nullopt;
    return Accented{kBaseLetters[byte - 0xC0], kMarksOn[byte - 0xC0]};
}

struct Glyph {
    const Strip& strip;
    int left;
};

std::optional<Glyph> findGlyph(char glyph) {
    for (const Strip& strip : kStrips) {
        const std::size_t at = strip.characters.find(glyph);
        if (at != std::string_view::npos) return Glyph{strip, static_cast<int>(at) * Canvas::kGlyphAdvance};
    }
    return std::nullopt;
}

Glyph glyphOf(char glyph) {
    return findGlyph(glyph).value_or(*findGlyph('?'));
}

bool isDrawn(char32_t character) {
    return character <= 0xFF && (accentedOf(static_cast<char>(character)) || findGlyph(static_cast<char>(character)));
}

} // namespace

Canvas::Canvas(int width, int height)
    : bitmap_{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)} {}

void Canvas::fill(Area area, Ink ink) {
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, bitmap_.height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, bitmap_.width); ++x)
            bitmap_.pixels[static_cast<std::size_t>(y) * bitmap_.width + x] = ink;
    }
}

void Canvas::fillRounded(Area area, int corner, Ink ink) {
    for (int cut = 0; cut <= corner; ++cut)
        fill({area.x + cut, area.y + corner - cut, area.width - 2 * cut, area.height - 2 * (corner - cut)}, ink);
}

void Canvas::write(std::string_view text, int centreX, int top, int scale, Ink ink) {
    int left = centreX - widthOf(text, scale) / 2;
    // The rows of a pattern five dots wide, from `firstRow` on, with the top row at `row` of the glyph.
    const auto draw = [&](auto rows, int glyphLeft, std::size_t firstRow, int row) {
        for (std::size_t y = firstRow; y < rows.size() && !rows[y].empty(); ++y, ++row) {
            for (int x = 0; x < kGlyphAdvance - 1; ++x) {
                if (rows[y][static_cast<std::size_t>(glyphLeft + x)] == '#')
                    fill({left + x * scale, top + row * scale, scale, scale}, ink);
            }
        }
    };
    for (const char glyph : text) {
        const auto accented = accentedOf(glyph);
        const auto [strip, glyphLeft] = glyphOf(accented ? accented->letter : glyph);
        // A small letter under its mark is drawn without the dot of the i.
        const bool isSmall = accented && accented->letter >= 'a';
        draw(strip.rows, glyphLeft, isSmall ? 2 : 0, isSmall ? 2 : 0);
        if (accented) {
            const int markRow = accented->mark == ',' ? kGlyphHeight : isSmall ? -1 : -kAscent;
            draw(kMarks[kMarkNames.find(accented->mark)], 0, 0, markRow);
        }
        left += kGlyphAdvance * scale;
    }
}

bool Canvas::hangsBelow(char glyph) {
    if (const auto accented = accentedOf(glyph)) return accented->mark == ',' || accented->letter == 'y';
    return std::string_view("gpqy\xFE").find(glyph) != std::string_view::npos;
}

bool Canvas::risesAbove(char glyph) {
    const auto accented = accentedOf(glyph);
    return accented && accented->mark != ',';
}

std::string Canvas::legible(std::string_view utf8) {
    std::string text;
    for (const char32_t character : decodeUtf8(utf8)) {
        if (character == '\t') {
            text += ' ';
        } else if (character == '\n' || (character >= ' ' && character <= '~') || isDrawn(character)) {
            text += static_cast<char>(character);
        } else if (character == U'\uFFFD') {
            text += '?';
        } else {
            text += fmt::format("<U+{:04X}>", static_cast<unsigned>(character));
        }
    }
    return text;
}

int Canvas::widthOf(std::string_view text, int scale) {
    return (static_cast<int>(text.size()) * kGlyphAdvance - 1) * scale;
}

} // namespace dz
