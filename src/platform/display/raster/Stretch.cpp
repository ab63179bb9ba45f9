/*
 * Scales a picture to the target's size by picking the source pixel under each target pixel's
 * centre. Each row is either copied from the one above, doubled four pixels at a time, or looked
 * up through a table of columns.
 */
#include "platform/display/raster/Stretch.h"

#include "platform/display/Bitmap.h"
#include "platform/display/raster/Blend.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace dz::raster {
namespace {

// Integer arithmetic on the centre, (2 * place + 1) / (2 * targetLength): place 2 of 5 over a
// source of 3 gives 15 / 10, pixel 1. The result stays below `sourceLength`, and 64 bits keep the
// product from overflowing.
int sourceUnder(int place, int targetLength, int sourceLength) {
    return static_cast<int>((2 * std::int64_t{place} + 1) * sourceLength / (2 * std::int64_t{targetLength}));
}

void doubleRow(Pixel* out, const Pixel* row, int count) {
    for (; count >= 4; count -= 4, row += 4, out += 8) {
        FourPixels four;
        std::memcpy(&four, row, sizeof four);
        const FourPixels left{four[0], four[0], four[1], four[1]};
        const FourPixels right{four[2], four[2], four[3], four[3]};
        std::memcpy(out, &left, sizeof left);
        std::memcpy(out + 4, &right, sizeof right);
    }
    for (; count > 0; --count)
        out = std::fill_n(out, 2, *row++);
}

} // namespace

void stretch(const Bitmap& picture, PixelView target) {
    // At exactly twice the width, `sourceUnder` would give 0, 0, 1, 1 and so on, which is what
    // `doubleRow` writes, so the table stays empty.
    const bool isDouble = target.width == 2 * picture.width;
    std::vector<int> columns;
    for (int x = 0; x < target.width && !isDouble; ++x)
        columns.push_back(sourceUnder(x, target.width, picture.width));

    const Pixel* previous = nullptr;
    for (int y = 0; y < target.height; ++y) {
        Pixel* out = target.first + y * target.stride;
        const Pixel* row =
            picture.pixels.data() + std::ptrdiff_t{sourceUnder(y, target.height, picture.height)} * picture.width;
        if (row == previous)
            std::copy_n(out - target.stride, target.width, out);
        else if (isDouble)
            doubleRow(out, row, picture.width);
        else
            std::transform(columns.begin(), columns.end(), out, [row](int column) { return row[column]; });
        previous = row;
    }
}

} // namespace dz::raster
