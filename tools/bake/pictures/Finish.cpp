/*
 * finished alters a drawing by its options, and compose lays a drawing on a surface. The steps of
 * finished run in a fixed order, whatever the order of the words: shape, colour, light, outline,
 * fade, then clip. Each step takes its options out of the shared Arguments and works on the result
 * of the step before, so formulas see the positions and tones of that moment.
 */
#include "pictures/Finish.h"

#include "pictures/Effects.h"
#include "pictures/Script.h"

#include <algorithm>

namespace dz::bake {
namespace {

Sample sampleAt(int x, int y, Pixel pixel) {
    return {double(x), double(y), double(pixel.tone)};
}

template <class Change>
void changePixels(Canvas& canvas, Change change) {
    // Writing while visiting works here because the positions lie inside the stored area, so the
    // canvas does not grow, and a change depends on no neighbour in it.
    canvas.eachVisible([&](int x, int y, Pixel pixel) { canvas.set(x, y, change(pixel, sampleAt(x, y, pixel))); });
}

void mirror(Canvas& canvas, Pivot pivot) {
    // About the middle, the axis is the right edge of what is visible, so the copy continues the
    // drawing there: columns 2 to 5 gain 6 to 9. Otherwise the axis is x = 0.
    const int axis = pivot == Pivot::Middle ? canvas.visibleArea().right() : 0;
    canvas.draw(transformed(canvas, {.scaleX = -1, .pivotX = double(axis)}), 0, 0);
}

void turn(Canvas& canvas, Pivot pivot, Arguments& arguments) {
    const double scale = arguments.number("scale", 1);
    Transform transform{.scaleX = scale * arguments.number("sx", 1) * (arguments.flag("flip") ? -1 : 1),
                        .scaleY = scale * arguments.number("sy", 1) * (arguments.flag("flipy") ? -1 : 1),
                        .degrees = arguments.number("rot", 0)};
    // All the options have been read by now, so leaving early does not leave one behind as
    // unexpected.
    if (transform.scaleX == 1 && transform.scaleY == 1 && transform.degrees == 0) return;
    if (pivot == Pivot::Middle) {
        const Area area = canvas.visibleArea();
        // The centre may fall between pixels, hence the division by 2.0. Any other pivot stays at
        // (0, 0).
        transform.pivotX = area.x + area.width / 2.0;
        transform.pivotY = area.y + area.height / 2.0;
    }
    canvas = transformed(canvas, transform);
}

void warp(Canvas& canvas, Arguments& arguments) {
    // The sideways shift comes first, so the "dy" formula sees columns that have already moved.
    // Pixels that land on the same place overwrite each other in reading order, and places that
    // none reaches stay clear.
    for (const bool sideways : {true, false}) {
        const Formula shift = arguments.formula(sideways ? "dx" : "dy");
        if (!shift) continue;
        Canvas result(canvas.area());
        canvas.eachVisible([&](int x, int y, Pixel pixel) {
            const int by = nearest(shift(sampleAt(x, y, pixel)));
            result.set(sideways ? x + by : x, sideways ? y : y + by, pixel);
        });
        canvas = std::move(result);
    }
}

void cut(Canvas& canvas, Arguments& arguments) {
    if (const Formula keep = arguments.formula("where")) {
        changePixels(canvas, [&](Pixel pixel, Sample sample) { return keep(sample) != 0 ? pixel : Pixel{}; });
    }
}

void recolour(Canvas& canvas, Arguments& arguments) {
    const Palette& palette = arguments.palette();
    // Alphas multiply, so 128 under a paint of 128 gives 64. A lit paint takes over the tone of
    // the pixel and so keeps the shading, while a flat one replaces it.
    const auto painted = [&](Pixel pixel, Paint paint) {
        paint.colour.alpha = pixel.alpha * paint.colour.alpha / 255;
        return paint.lit ? palette.withTone(paint.colour, pixel.tone) : paint.colour;
    };
    if (const auto list = arguments.option("swap")) {
        std::map<int, Paint> swaps;
        for (const std::string& pair : splitOutsideBrackets(*list, ',')) {
            const auto sides = splitOutsideBrackets(pair, ':');
            if (sides.size() != 2) throw std::runtime_error("expected swap=from:to, found \"" + pair + '"');
            // Only the ramp of the left side counts, not its tone or alpha, and a repeated ramp
            // takes the last pair. All pairs apply in one pass, so "swap=a:b,b:a" exchanges two
            // ramps.
            swaps[arguments.toPaint(sides[0]).colour.ramp] = arguments.toPaint(sides[1]);
        }
        changePixels(canvas, [&](Pixel pixel, Sample) {
            return swaps.contains(pixel.ramp) ? painted(pixel, swaps.at(pixel.ramp)) : pixel;
        });
    }
    if (const auto word = arguments.option("tint")) {
        const Paint paint = arguments.toPaint(*word);
        changePixels(canvas, [&](Pixel pixel, Sample) { return painted(pixel, paint); });
    }
}

void light(Canvas& canvas, Arguments& arguments) {
    const Palette& palette = arguments.palette();
    // The three effects add up, each starting from the tones that the one before left. A radius of
    // 0 must not reach puffed, which would divide by zero.
    if (const int depth = nearest(arguments.number("bevel", 0))) canvas = bevelled(canvas, depth, palette);
    if (const int radius = nearest(arguments.number("puff", 0)); radius > 0) canvas = puffed(canvas, radius, palette);
    if (const Formula steps = arguments.formula("tone")) {
        changePixels(canvas,
                     [&](Pixel pixel, Sample sample) { return palette.shifted(pixel, nearest(steps(sample))); });
    }
}

void outline(Canvas& canvas, Arguments& arguments) {
    // "0" means no outline and "1", which a bare flag gives, means the darkest tone of each
    // neighbour. Any other word is read as a colour.
    const std::string word = arguments.option("outline").value_or("0");
    if (word == "0") return;
    const auto colour = word == "1" ? std::nullopt : std::optional(arguments.toPaint(word).colour);
    canvas = outlined(canvas, colour, arguments.palette());
}

void fade(Canvas& canvas, Arguments& arguments) {
    const Formula percent = arguments.formula("alpha");
    if (!percent) return;
    // The percentage scales the alpha a pixel already has: 50 turns 200 into 100, and more than
    // 100 strengthens it up to 255. As this follows the outline, the border fades too.
    changePixels(canvas, [&](Pixel pixel, Sample sample) {
        pixel.alpha = std::clamp(nearest(pixel.alpha * percent(sample) / 100), 0, 255);
        return pixel;
    });
}

} // namespace

Canvas finished(Canvas drawing, Pivot pivot, Arguments& arguments) {
    if (arguments.flag("mirror")) mirror(drawing, pivot);
    turn(drawing, pivot, arguments);
    warp(drawing, arguments);
    cut(drawing, arguments);
    recolour(drawing, arguments);
    light(drawing, arguments);
    outline(drawing, arguments);
    fade(drawing, arguments);
    if (const auto clip = arguments.wholes("clip", 4); !clip.empty()) {
        // The result has exactly this area, padded with clear pixels where the drawing does not
        // reach.
        return drawing.cropped({clip[0], clip[1], clip[2], clip[3]});
    }
    return drawing;
}

void compose(Surface& surface, const Canvas& drawing, Arguments& arguments) {
    Canvas& canvas = surface.canvas;
    const Palette& palette = arguments.palette();
    // Visits the visible pixels of the drawing, shifts them, and stores what `mix` makes of the
    // pixel and the one below it. On a wrapping axis with a box from 0 to 15, column 17 lands on 1
    // and column -1 on 15. The sample describes the surface, so a formula sees the tone below and
    // not that of the drawing.
    const auto lay = [&](int dx, int dy, auto mix) {
        drawing.eachVisible([&](int x, int y, Pixel top) {
            const Area box = surface.box;
            x = surface.wrapsX ? box.x + wrapped(x + dx - box.x, box.width) : x + dx;
            y = surface.wrapsY ? box.y + wrapped(y + dy - box.y, box.height) : y + dy;
            const Pixel below = canvas.at(x, y);
            canvas.set(x, y, mix(top, below, sampleAt(x, y, below)));
        });
    };

    // The shadow goes down before the drawing, which then covers the part beneath it.
    if (const auto offset = arguments.wholes("shadow", 2); !offset.empty()) {
        lay(offset[0], offset[1], [&](Pixel, Pixel below, Sample) { return palette.shifted(below, -1); });
    }
    // One mode is chosen, in this order. The flags of later modes are not read then and stay in
    // the Arguments.
    if (const Formula steps = arguments.formula("shade")) {
        lay(0, 0, [&](Pixel, Pixel below, Sample sample) { return palette.shifted(below, nearest(steps(sample))); });
    } else if (arguments.flag("erase")) {
        lay(0, 0, [](Pixel, Pixel, Sample) { return Pixel{}; });
    } else if (arguments.flag("mask")) {
        // Goes over the surface instead of the drawing, because the pixels to remove are those
        // that the drawing does not cover.
        changePixels(canvas,
                     [&](Pixel pixel, Sample at) { return drawing.at(int(at.x), int(at.y)) ? pixel : Pixel{}; });
    } else if (arguments.flag("on")) {
        // Clear places stay clear, so the drawing cannot reach beyond what the surface already
        // shows.
        lay(0, 0, [](Pixel top, Pixel below, Sample) { return below ? blend(top, below) : below; });
    } else {
        const bool behind = arguments.flag("behind");
        // Reserving the whole area at once saves growing the canvas bit by bit.
        canvas.reserve(drawing.area());
        lay(0, 0, [&](Pixel top, Pixel below, Sample) { return behind ? blend(below, top) : blend(top, below); });
    }
}

} // namespace dz::bake
