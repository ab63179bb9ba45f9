#pragma once

#include "platform/display/Bitmap.h"

#include <string>
#include <string_view>

namespace dz {

// Paints native dialogs. It has a small font of printable ASCII and the letters of Latin-1 built in, so that a dialog
// needs no resource file. A text to write holds one byte a glyph: ASCII, or a character of Latin-1 by its code.
class Canvas {
public:
    using Ink = std::uint32_t; // 0xAARRGGBB

    struct Area {
        int x, y, width, height;
        Area inset(int by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    };

    static constexpr int kGlyphHeight = 7;
    static constexpr int kDescent = 2; // the rows below the line, for tails
    static constexpr int kAscent = 2;  // the rows above a capital's top, for accents
    static constexpr int kGlyphAdvance = 6;

    // Transparent at first.
    Canvas(int width, int height);

    void fill(Area area, Ink ink);
    void fillRounded(Area area, int corner, Ink ink);
    void write(std::string_view text, int centreX, int top, int scale, Ink ink);
    static int widthOf(std::string_view text, int scale);
    // Whether the glyph reaches into the rows below the line, or into those above a capital's top.
    static bool hangsBelow(char glyph);
    static bool risesAbove(char glyph);
    // What the font can draw of a UTF-8 text: printable ASCII and line ends as they are, a tab as a space, the letters
    // of Latin-1 and the signs that quote Spanish and French (¡ ¿ « ») as themselves, a byte that is
    // not UTF-8 as a question mark, and any other character by its code, as <U+00A0> for the no-break space, which
    // would show as a space, or <U+2022>.
    static std::string legible(std::string_view utf8);

    const Bitmap& bitmap() const { return bitmap_; }

private:
    Bitmap bitmap_;
};

} // namespace dz
