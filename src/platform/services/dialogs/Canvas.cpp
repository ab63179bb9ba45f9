#include "platform/services/dialogs/Canvas.h"

#include <algorithm>
#include <cctype>

namespace dz {
namespace {

constexpr char kFirstGlyph = ' ';
constexpr char kLastGlyph = 'Z';
constexpr int kGlyphsInStrip = 16;

// In the order of their character codes.
constexpr const char* kStrips[][Canvas::kGlyphHeight] = {
    {
        "..... ..#.. #..#. ..... ..#.. #...# .##.. ..#.. ...#. .#... ..... ..... ..... ..... ..... ....#",
        "..... ..#.. #..#. .#.#. .#### #..#. #..#. ..#.. ..#.. ..#.. #...# ..#.. ..... ..... ..... ...#.",
        "..... ..#.. ..... ##### #.... ...#. #..#. .#... .#... ...#. .#.#. ..#.. ..... ..... ..... ...#.",
        "..... ..#.. ..... .#.#. .###. ..#.. .##.. ..... .#... ...#. ##### ##### ..... .###. ..... ..#..",
        "..... ..#.. ..... ##### ....# .#... #.#.# ..... .#... ...#. .#.#. ..#.. ..#.. ..... ..... .#...",
        "..... ..... ..... .#.#. ####. .#..# #..#. ..... ..#.. ..#.. #...# ..#.. ..#.. ..... ..... .#...",
        "..... ..#.. ..... ..... ..#.. #...# .##.# ..... ...#. .#... ..... ..... .#... ..... ..#.. #....",
    },
    {
        ".###. ..#.. ####. ####. #...# ##### .###. ##### .###. .###. ..... ..... ..... ..... ..... ####.",
        "#...# .##.. ....# ....# #...# #.... #.... ....# #...# #...# ..... ..... ...#. ..... .#... ....#",
        "#..## ..#.. ....# ....# #...# ####. #.... ....# #...# #...# ..#.. ..#.. ..#.. ####. ..#.. ....#",
        "#...# ..#.. .###. .###. .#### ....# ####. ...#. .###. .#### ..... ..... .#... ..... ...#. ..##.",
        "##..# ..#.. #.... ....# ....# ....# #...# ..#.. #...# ....# ..... ..#.. ..#.. ####. ..#.. ..#..",
        "#...# ..#.. #.... ....# ....# ....# #...# ..#.. #...# ....# ..#.. ..#.. ...#. ..... .#... .....",
        ".###. .###. ##### ####. ....# ####. .###. ..#.. .###. .###. ..... .#... ..... ..... ..... ..#..",
    },
    {
        ".###. .###. ####. .#### ####. ##### ##### .#### #...# ##### ..### #...# #.... #...# #...# .###.",
        "#...# #...# #...# #.... #...# #.... #.... #.... #...# ..#.. ....# #...# #.... ##.## ##..# #...#",
        "#..## #...# #...# #.... #...# #.... #.... #.... #...# ..#.. ....# #..#. #.... ##### ###.# #...#",
        "#..## #...# ####. #.... #...# ####. ####. #..## ##### ..#.. ....# ###.. #.... #.#.# #.### #...#",
        "#.... ##### #...# #.... #...# #.... #.... #...# #...# ..#.. ....# #..#. #.... #...# #..## #...#",
        "#.... #...# #...# #.... #...# #.... #.... #...# #...# ..#.. #...# #...# #.... #...# #...# #...#",
        ".#### #...# ####. .#### ####. ##### #.... .#### #...# ##### .###. #...# ##### #...# #...# .###.",
    },
    {
        "####. .###. ####. .#### ##### #...# #...# #...# #...# #...# #####",
        "#...# #...# #...# #.... ..#.. #...# #...# #...# #...# #...# ....#",
        "#...# #...# #...# #.... ..#.. #...# #...# #...# .#.#. #...# ...#.",
        "#...# #...# #...# .###. ..#.. #...# #...# #.#.# ..#.. .###. ..#..",
        "####. #...# ####. ....# ..#.. #...# #...# ##### .#.#. ..#.. .#...",
        "#.... #..#. #..#. ....# ..#.. #...# .#.#. ##.## #...# ..#.. #....",
        "#.... .##.# #...# ####. ..#.. .###. ..#.. #...# #...# ..#.. #####",
    },
};

bool isInked(char letter, int x, int y) {
    const int code = std::toupper(static_cast<unsigned char>(letter));
    const int glyph = (code >= kFirstGlyph && code <= kLastGlyph ? code : '?') - kFirstGlyph;
    return kStrips[glyph / kGlyphsInStrip][y][glyph % kGlyphsInStrip * Canvas::kGlyphAdvance + x] == '#';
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
        for (int y = 0; y < kGlyphHeight; ++y) {
            for (int x = 0; x < kGlyphAdvance - 1; ++x) {
                if (isInked(letter, x, y)) fill({left + x * scale, top + y * scale, scale, scale}, ink);
            }
        }
        left += kGlyphAdvance * scale;
    }
}

int Canvas::widthOf(std::string_view text, int scale) {
    return (static_cast<int>(text.size()) * kGlyphAdvance - 1) * scale;
}

} // namespace dz
