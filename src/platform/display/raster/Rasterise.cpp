/*
 * Draws one patch onto the target, row by row. The patch's colour decides the ink, and its
 * transform decides the way: a patch without a picture is filled, one whose pixels match the
 * target's one to one is copied block by block, directly or through a mirrored row, and the rest
 * are sampled. The ways share `forEachRow` for the region's spans and end in `combineRow`. The row
 * buffer must hold the region's longest span, since mirroring and sampling build a row there
 * before inking it.
 */
#include "platform/display/raster/Rasterise.h"

#include "platform/display/Bitmap.h"
#include "platform/display/raster/Blend.h"
#include "platform/display/raster/BlockImage.h"

#include <algorithm>
#include <cmath>

namespace dz::raster {
namespace {

constexpr int kBlockWidth = BlockImage::kBlockWidth;
// Allows for rounding in the transform: a step this close to 1 counts as 1, and a sample that
// should land on 3 but comes out as 2.99999999 still reads pixel 3.
constexpr double kNoise = 1e-7;

// The ways of putting source pixels on the target. `cover` may take for granted that the source is opaque.
struct PlainInk {
    void cover(Pixel* target, const Pixel* source, int count) const {
        combineRow(target, source, count, [](FourPixels front, FourPixels) { return front; });
    }
    void blend(Pixel* target, const Pixel* source, int count) const {
        combineRow(target, source, count, [](FourPixels front, FourPixels back) { return over(front, back); });
    }
};

struct TintedInk {
    Pixel tint;

    void cover(Pixel* target, const Pixel* source, int count) const {
        // A translucent tint makes an opaque source translucent too, so the target must show
        // through.
        if (alphaOf(tint) < kFull) return blend(target, source, count);
        combineRow(target, source, count, [by = tint](FourPixels front, FourPixels) { return tinted(front, by); });
    }
    void blend(Pixel* target, const Pixel* source, int count) const {
        combineRow(target, source, count,
                   [by = tint](FourPixels front, FourPixels back) { return over(tinted(front, by), back); });
    }
};

// Calls `draw(y, span, firstTargetPixel)` for each row of the region that has pixels.
template <class Draw>
void forEachRow(const Region& region, Bitmap& target, Draw draw) {
    for (int y = region.bounds().top, bottom = region.bounds().bottom; y < bottom; ++y) {
        const Span span = region.row(y);
        // A sloped region can have rows of zero or negative length. They are skipped here, so
        // `draw` can count on at least one pixel.
        if (span.length() > 0) draw(y, span, &target.pixels[static_cast<std::size_t>(y * target.width + span.begin)]);
    }
}

void fill(const Patch& patch, Bitmap& target) {
    const FourPixels color = FourPixels{} + patch.color;
    forEachRow(patch.region, target, [&](int, Span span, Pixel* out) {
        // `combineRow` wants a source, so the target stands in for it and the lambdas ignore that
        // argument.
        if (alphaOf(patch.color) == kFull)
            combineRow(out, out, span.length(), [color](FourPixels, FourPixels) { return color; });
        else
            combineRow(out, out, span.length(), [color](FourPixels, FourPixels back) { return over(color, back); });
    });
}

// Flattened, so that the whole blocks in the middle compile to straight-line code.
template <class Ink>
[[gnu::flatten]] void blitRow(Pixel* out, const BlockImage& image, int x, int y, int count, Ink ink) {
    // Nothing is checked against the image here, so the caller must pass a run that lies inside
    // it. With x = 13 and count = 20, the run starts in the second block: 3 pixels after skipping
    // 5, then two whole blocks, then 1 pixel.
    const BlockImage::Block* next = image.row(y) + x / kBlockWidth;
    const Pixel* const store = image.pixelsOf(BlockImage::kClearBlock);
    const auto putBlock = [&](int skipped, int length) {
        const BlockImage::Block block = *next++;
        // The flag is the lowest bit, so subtracting it gives the start of the pixels. A clear
        // block writes nothing and leaves `out` as it was, which a caller drawing into a buffer
        // has to allow for.
        if ((block & BlockImage::kOpaqueFlag) != 0)
            ink.cover(out, store + (block - BlockImage::kOpaqueFlag) + skipped, length);
        else if (block != BlockImage::kClearBlock)
            ink.blend(out, store + block + skipped, length);
        out += length;
        count -= length;
    };

    // The minimum matters when a run starts and ends in the same block: x = 10 and count = 3 puts
    // 3 pixels, not 6.
    if (const int skipped = x % kBlockWidth; skipped > 0) putBlock(skipped, std::min(count, kBlockWidth - skipped));
    while (count >= kBlockWidth)
        putBlock(0, kBlockWidth);
    if (count > 0) putBlock(0, count);
}

// How a picture lies on the target when it is neither scaled nor turned: the target's pixel (x, y) shows the image's
// (origin x + x * step x, origin y + y * step y), and each step is 1 or -1.
struct Alignment {
    int originX, originY, stepX, stepY;

    int column(int x) const { return originX + x * stepX; }
    int row(int y) const { return originY + y * stepY; }
};

std::optional<Alignment> alignmentOf(const Patch& patch) {
    const Transform& map = patch.toSource;
    const auto isUnit = [](double step) { return std::abs(std::abs(step) - 1) < kNoise; };
    if (map.xAxis.y != 0 || map.yAxis.x != 0 || !isUnit(map.xAxis.x) || !isUnit(map.yAxis.y)) return {};

    // Taken at the centre of target pixel (0, 0), so that mirroring comes out right: if x maps to
    // 10 - x, 0.5 gives 9.5, hence origin 9 and step -1, and target columns 0 to 9 show image
    // columns 9 to 0.
    const Vec2 origin = map.apply({0.5, 0.5});
    const Alignment aligned{static_cast<int>(std::floor(origin.x)), static_cast<int>(std::floor(origin.y)),
                            map.xAxis.x > 0 ? 1 : -1, map.yAxis.y > 0 ? 1 : -1};
    const auto isReadable = [&](int x, int y) {
        return aligned.column(x) >= patch.source.left && aligned.column(x) < patch.source.right &&
               aligned.row(y) >= patch.source.top && aligned.row(y) < patch.source.bottom;
    };
    const PixelRect bounds = patch.region.bounds();
    // Columns and rows run evenly in one direction, so two opposite corners vouch for the whole
    // bounds. A patch that would read outside its source goes to `sample`, which clamps.
    if (!isReadable(bounds.left, bounds.top) || !isReadable(bounds.right - 1, bounds.bottom - 1)) return {};
    return aligned;
}

template <class Ink>
void blit(const Patch& patch, Alignment aligned, Bitmap& target, Ink ink) {
    forEachRow(patch.region, target, [&](int y, Span span, Pixel* out) {
        blitRow(out, *patch.image, aligned.column(span.begin), aligned.row(y), span.length(), ink);
    });
}

template <class Ink>
void blitMirrored(const Patch& patch, Alignment aligned, Bitmap& target, Pixel* buffer, Ink ink) {
    forEachRow(patch.region, target, [&](int y, Span span, Pixel* out) {
        // `blitRow` skips clear blocks, so without this the previous row's pixels would show
        // through.
        std::fill_n(buffer, span.length(), 0);
        // Blocks are read left to right, so the run starts at the image column of the span's last
        // pixel and is reversed afterwards. With origin 9 and span [2, 6), columns 4 to 7 are read
        // and come out as 7, 6, 5, 4. The plain ink here keeps the tint from being applied twice.
        blitRow(buffer, *patch.image, aligned.column(span.end - 1), aligned.row(y), span.length(), PlainInk{});
        std::reverse(buffer, buffer + span.length());
        ink.blend(out, buffer, span.length());
    });
}

constexpr int kFractionBits = 28;

// Fixed point with 28 fraction bits. The clamp to 65536 bounds the result by 2^44, which leaves a
// row room for some 500,000 steps of that size in 64 bits. NaN would pass through the clamp and
// has no integer value, so it becomes 0.
std::int64_t toFixed(double value) {
    constexpr double kBeyondAnyImage = 1 << 16;
    return std::isnan(value)
               ? 0
               : static_cast<std::int64_t>(std::clamp(value, -kBeyondAnyImage, kBeyondAnyImage) * (1 << kFractionBits));
}

// The shift rounds down, so -0.25 gives -1 rather than 0, and the clamp then repeats the edge
// pixels of the source. `first` must be less than `end`.
int wholePart(std::int64_t fixed, int first, int end) {
    return static_cast<int>(std::clamp<std::int64_t>(fixed >> kFractionBits, first, end - 1));
}

// The general case: every target pixel looks up the image pixel under its centre.
template <class Ink>
void sample(const Patch& patch, Bitmap& target, Pixel* buffer, Ink ink) {
    const BlockImage& image = *patch.image;
    const PixelRect source = patch.source;
    const std::int64_t stepX = toFixed(patch.toSource.xAxis.x);
    const std::int64_t stepY = toFixed(patch.toSource.xAxis.y);
    // An enlarged upright picture shows each of its rows several times.
    const bool rowsRepeat = patch.region.isRectangle() && stepY == 0 && patch.toSource.yAxis.x == 0;
    int bufferedRow = -1;

    forEachRow(patch.region, target, [&](int y, Span span, Pixel* out) {
        const Vec2 start = patch.toSource.apply({span.begin + 0.5, y + 0.5});
        std::int64_t atX = toFixed(start.x + kNoise);
        std::int64_t atY = toFixed(start.y + kNoise);
        const int firstRow = wholePart(atY, source.top, source.bottom);
        if (!rowsRepeat || firstRow != bufferedRow) {
            for (int i = 0; i < span.length(); ++i, atX += stepX, atY += stepY)
                buffer[i] =
                    image.at(wholePart(atX, source.left, source.right), wholePart(atY, source.top, source.bottom));
            bufferedRow = firstRow;
        }
        if (image.isOpaque())
            ink.cover(out, buffer, span.length());
        else
            ink.blend(out, buffer, span.length());
    });
}

template <class Ink>
void drawPicture(const Patch& patch, Bitmap& target, Pixel* buffer, Ink ink) {
    // An upside-down picture needs no way of its own, since `Alignment::row` picks the image row
    // for each target row.
    const std::optional<Alignment> aligned = alignmentOf(patch);
    if (!aligned)
        sample(patch, target, buffer, ink);
    else if (aligned->stepX < 0)
        blitMirrored(patch, *aligned, target, buffer, ink);
    else
        blit(patch, *aligned, target, ink);
}

} // namespace

void rasterise(const Patch& patch, Bitmap& target, std::span<Pixel> rowBuffer) {
    if (!patch.image)
        fill(patch, target);
    else if (patch.color == kOpaqueWhite)
        drawPicture(patch, target, rowBuffer.data(), PlainInk{});
    else
        drawPicture(patch, target, rowBuffer.data(), TintedInk{patch.color});
}

} // namespace dz::raster
