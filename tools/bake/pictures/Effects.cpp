/*
 * Derives new canvases from old ones: shading from the shape of the silhouette, a border, a turned
 * or scaled copy, and a stretched part. The effects read the unchanged input while they write a
 * separate result, so a changed pixel cannot influence its neighbours. Shading and the default
 * border take their colours from the palette by tone, while turning and stretching copy existing
 * pixels.
 */
#include "pictures/Effects.h"

#include "pictures/Formula.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace dz::bake {
namespace {

// Twice the size, with stair-steps joined into diagonals. Sampling this keeps lines whole when they are turned.
Canvas doubled(const Canvas& canvas) {
    const Area area = canvas.area();
    Canvas result({area.x * 2, area.y * 2, area.width * 2, area.height * 2});
    result.area().each([&](int x, int y) {
        // The shift rounds down for negative positions too: -1 >> 1 is -1, whereas -1 / 2 would be
        // 0 and fold two columns onto the origin.
        const int sx = x >> 1;
        const int sy = y >> 1;
        const int dx = x & 1 ? 1 : -1;
        const int dy = y & 1 ? 1 : -1;
        // Each quarter of a pixel looks at the two neighbours it touches. If they are equal and
        // differ from the neighbours opposite, the quarter takes their colour, which fills the
        // notch of a stair-step.
        const Pixel beside = canvas.at(sx + dx, sy);
        const bool corner =
            beside == canvas.at(sx, sy + dy) && beside != canvas.at(sx - dx, sy) && beside != canvas.at(sx, sy - dy);
        result.set(x, y, corner ? beside : canvas.at(sx, sy));
    });
    return result;
}

// Maps a position in the target to one in the source. With a border of 3, a source of 10 and a
// length of 20, offset 2 stays 2, offset 18 becomes 8, and offset 9 falls in the repeated middle
// at 3 + 6 % 4 = 5.
int slicedOffset(int offset, int length, int sourceLength, int border) {
    if (offset < border) return offset;
    if (offset >= length - border) return sourceLength - (length - offset);
    return border + (offset - border) % (sourceLength - 2 * border);
}

} // namespace

int lightOnSurface(double normalX, double normalY) {
    // The third component completes a unit vector, and the maximum keeps the root real if the lean
    // exceeds 1. The light is a unit vector too, so a flat surface gets 0.64 and keeps its tone,
    // while one facing the light gets 1 and rises two steps.
    const double normalZ = std::sqrt(std::max(0.0, 1 - normalX * normalX - normalY * normalY));
    const double light = -0.48 * normalX - 0.6 * normalY + 0.64 * normalZ;
    if (light > 0.965) return 2;
    if (light > 0.74) return 1;
    return light > 0.22 ? 0 : -1;
}

Canvas bevelled(const Canvas& canvas, int depth, const Palette& palette) {
    Canvas result = canvas;
    canvas.eachVisible([&](int x, int y, Pixel pixel) {
        // The search goes outwards, so the nearest gap decides and the loop stops there. A pixel
        // with gaps on both a lit and a dark side at that distance keeps its tone, as in a line
        // one pixel wide.
        for (int d = 1; d <= std::abs(depth); ++d) {
            const int lit = !canvas.at(x - d, y) + !canvas.at(x, y - d);
            const int dark = !canvas.at(x + d, y) + !canvas.at(x, y + d);
            if (lit + dark == 0) continue;
            const int steps = (lit > 0) - (dark > 0);
            result.set(x, y, palette.shifted(pixel, depth > 0 ? steps : -steps));
            break;
        }
    });
    return result;
}

Canvas puffed(const Canvas& canvas, int radius, const Palette& palette) {
    Canvas result = canvas;
    const Area reach = Area{0, 0, 1, 1}.grown(radius);
    canvas.eachVisible([&](int x, int y, Pixel pixel) {
        // The surface leans towards wherever the neighbourhood is empty.
        double leanX = 0;
        double leanY = 0;
        double steepest = 0;
        reach.each([&](int dx, int dy) {
            // Empty places pull with a weight that falls with distance. `steepest` sums the pull
            // of a fully empty right half, the most that one axis can reach, so the divisions give
            // a lean from -1 to 1. The radius must be above 0, or the sum would be 0.
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance == 0 || distance > radius + 0.5) return;
            const double weight = (radius + 1 - distance) / distance;
            steepest += std::max(dx, 0) * weight;
            if (canvas.at(x + dx, y + dy)) return;
            leanX += dx * weight;
            leanY += dy * weight;
        });
        result.set(x, y, palette.shifted(pixel, lightOnSurface(leanX / steepest, leanY / steepest)));
    });
    return result;
}

Canvas outlined(const Canvas& canvas, std::optional<Pixel> colour, const Palette& palette) {
    // The extra pixel on each side makes room for the border. The four direct neighbours are
    // tested but not the diagonal ones, so outer corners stay open; where several qualify, the one
    // above comes first.
    Canvas result = canvas.cropped(canvas.visibleArea().grown(1));
    result.area().each([&](int x, int y) {
        if (canvas.at(x, y)) return;
        for (const Pixel next : {canvas.at(x, y - 1), canvas.at(x - 1, y), canvas.at(x + 1, y), canvas.at(x, y + 1)}) {
            // An edge that is already outlined is left alone, so that outlined parts can be outlined again as a whole.
            if (!next || (!colour && next.tone == kOutline)) continue;
            result.set(x, y, colour.value_or(palette.withTone(next, kOutline)));
            break;
        }
    });
    return result;
}

Canvas transformed(const Canvas& canvas, const Transform& transform) {
    const double pivotX = transform.pivotX;
    const double pivotY = transform.pivotY;
    const double radians = transform.degrees * std::numbers::pi / 180;
    const Area area = canvas.visibleArea();
    if (area.empty() || transform.scaleX == 0 || transform.scaleY == 0) return {};
    // Rounding makes the sine and cosine of quarter turns exactly 0 or 1. Otherwise a tiny
    // remainder would make a turn of 90 degrees count as slanted.
    const double sine = std::round(std::sin(radians) * 1e9) / 1e9;
    const double cosine = std::round(std::cos(radians) * 1e9) / 1e9;

    // The turned corners of the visible area bound the result. They are rounded to whole pixels,
    // and the result gets one more pixel all round to make up for that.
    Area reach;
    for (const int x : {area.x, area.right()}) {
        for (const int y : {area.y, area.bottom()}) {
            const double u = (x - pivotX) * transform.scaleX;
            const double v = (y - pivotY) * transform.scaleY;
            reach =
                reach.joined({nearest(pivotX + u * cosine - v * sine), nearest(pivotY + u * sine + v * cosine), 1, 1});
        }
    }

    const bool slanted = sine * cosine != 0;
    const int fineness = slanted ? 8 : 1;
    // Three doublings match the fineness of 8. Cropping first keeps this enlarged copy small, as
    // it has 64 times the pixels and is subject to the size limit of Canvas.
    const Canvas source = slanted ? doubled(doubled(doubled(canvas.cropped(area)))) : canvas;
    Canvas result(reach.grown(1));
    result.area().each([&](int x, int y) {
        // Works backwards from each target pixel to its source, which leaves no holes. Measuring
        // from pixel centres keeps mirroring exact: with the pivot at 0 and a scale of -1, pixel 3
        // reads from -3.5, which is pixel -4.
        const double u = x + 0.5 - pivotX;
        const double v = y + 0.5 - pivotY;
        const double sourceX = pivotX + (u * cosine + v * sine) / transform.scaleX;
        const double sourceY = pivotY + (v * cosine - u * sine) / transform.scaleY;
        result.set(x, y, source.at(int(std::floor(sourceX * fineness)), int(std::floor(sourceY * fineness))));
    });
    return result;
}

Canvas sliced(const Canvas& canvas, Area area, int border) {
    const Area source = canvas.visibleArea();
    // The middle must be at least one pixel wide and high, because slicedOffset takes a remainder
    // by its length.
    if (std::min(source.width, source.height) <= 2 * border)
        throw std::runtime_error("the part is smaller than its border");
    Canvas result(area);
    area.each([&](int x, int y) {
        result.set(x, y,
                   canvas.at(source.x + slicedOffset(x - area.x, area.width, source.width, border),
                             source.y + slicedOffset(y - area.y, area.height, source.height, border)));
    });
    return result;
}

} // namespace dz::bake
