#include "platform/services/dialogs/Canvas.h"

#include "platform/core/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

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
};

struct Glyph {
    const Strip& strip;
    int left;
};

Glyph glyphOf(char letter) {
    for (const Strip& strip : kStrips) {
        const std::size_t at = strip.characters.find(letter);
        if (at != std::string_view::npos) return {strip, static_cast<int>(at) * Canvas::kGlyphAdvance};
    }
    return glyphOf('?');
}

// What stands for a character that is not ASCII: a letter of Latin-1 without its accent, and any other sign by its
// code, as <U+201D>, so that a message that quotes a sign the font lacks still shows which one it is.
std::string plainLatin(char32_t character) {
    constexpr std::array<std::string_view, 64> kPlain = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
        "D", "N", "O", "O", "O", "O", "O",  "x", "O", "U", "U", "U", "U", "Y", "TH", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "/", "o", "u", "u", "u", "u", "y", "th", "y",
    };
    if (character == U'\u00A0') return " ";
    if (character >= 0xC0 && character <= 0xFF) return std::string(kPlain[character - 0xC0]);
    if (character == U'\uFFFD') return "?";
    return fmt::format("<U+{:04X}>", static_cast<unsigned>(character));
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
    for (const char letter : text) {
        const auto [strip, glyphLeft] = glyphOf(letter);
        for (std::size_t y = 0; y < strip.rows.size() && !strip.rows[y].empty(); ++y) {
            for (int x = 0; x < kGlyphAdvance - 1; ++x) {
                if (strip.rows[y][glyphLeft + x] == '#')
                    fill({left + x * scale, top + static_cast<int>(y) * scale, scale, scale}, ink);
            }
        }
        left += kGlyphAdvance * scale;
    }
}

std::string Canvas::legible(std::string_view utf8) {
    std::string text;
    for (const char32_t character : decodeUtf8(utf8)) {
        if (character == '\t') {
            text += ' ';
        } else if (character == '\n' || (character >= ' ' && character <= '~')) {
            text += static_cast<char>(character);
        } else {
            text += plainLatin(character);
        }
    }
    return text;
}

int Canvas::widthOf(std::string_view text, int scale) {
    return (static_cast<int>(text.size()) * kGlyphAdvance - 1) * scale;
}

} // namespace dz
