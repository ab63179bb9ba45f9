/*
 * Draws text as small pixel capitals by looking each character up in a table of bit patterns and
 * setting the matching pixels.
 */
#include "pictures/Lettering.h"

#include <cctype>

namespace dz::bake {
namespace {

// The order must match kShapes entry by entry; the assertion below compares only the lengths.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.!?/+";

// One octal digit for each row, from the top.
constexpr int kShapes[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655,
                           044447, 057755, 065555, 025552, 065644, 025563, 065655, 034216, 072222, 055557, 055552,
                           055775, 055255, 055222, 071247, 075557, 026227, 061247, 061216, 055711, 074616, 034757,
                           071222, 075757, 075716, 000700, 000007, 000002, 022202, 061202, 011244, 002720};
static_assert(std::size(kShapes) == kLetters.size());

} // namespace

Canvas lettering(std::string_view text, Pixel colour) {
    Canvas canvas;
    int left = 0;
    for (const unsigned char letter : text) {
        if (const std::size_t index = kLetters.find(char(std::toupper(letter))); index != kLetters.npos) {
            Area{0, 0, 3, 5}.each([&](int x, int y) {
                // Bit 14 is the top left pixel and bit 0 the bottom right: x = 2, y = 4 gives 14 -
                // 12 - 2 = 0.
                if (kShapes[index] >> (14 - 3 * y - x) & 1) canvas.set(left + x, y, colour);
            });
        }
        // Also done for characters without a shape, so a space leaves a gap.
        left += kLetterAdvance;
    }
    return canvas;
}

} // namespace dz::bake
