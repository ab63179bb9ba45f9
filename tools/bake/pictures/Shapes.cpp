/*
 * Draws the shapes of art scripts, each on a canvas of its own. A shape reads its positional
 * arguments in the order they are written, then describes itself as a function of a pixel's
 * centre. Round shapes go through `solid`, where that function also gives the light as steps from
 * the base tone; flat ones go through `plate`, which only asks what is inside and bevels the
 * result. Lines, dots, gradients, text and grids set or draw their pixels directly.
 */
#include "pictures/Shapes.h"

#include "pictures/Effects.h"
#include "pictures/Lettering.h"
#include "pictures/Noise.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dz::bake {
namespace {

struct Point {
    double x, y;
};

using Steps = std::optional<int>;

// Paints each pixel for whose centre `shade` answers how far it is from the base tone.
template <class Shade>
Canvas solid(Area area, Arguments& arguments, Paint paint, Shade shade) {
    Canvas canvas(area);
    area.each([&](int x, int y) {
        if (const Steps steps = shade(x + 0.5, y + 0.5)) {
            // An unlit paint keeps the outline of the shape but ignores its shading.
            canvas.set(x, y, arguments.palette().shifted(paint.colour, paint.lit ? *steps : 0));
        }
    });
    return canvas;
}

// A flat shape, which takes its light from a bevel.
template <class Inside>
Canvas plate(Area area, Arguments& arguments, Paint paint, Inside inside) {
    // The silhouette is drawn in the base tone first, because the bevel is worked out from the
    // finished shape.
    const Canvas flat =
        solid(area, arguments, paint, [&](double x, double y) { return inside(x, y) ? Steps(0) : Steps(); });
    return paint.lit ? bevelled(flat, nearest(arguments.number("bevel", 1)), arguments.palette()) : flat;
}

// Two pixels of margin allow for rounding the centre and radius. Pixels that turn out to lie
// outside the shape are simply not painted.
Area around(Point centre, double radius) {
    return Area{nearest(centre.x), nearest(centre.y), 0, 0}.grown(nearest(radius) + 2);
}

// Takes the offset from the centre divided by the radius. A result that is infinite or not a
// number, as from a zero radius, fails the comparison and paints nothing.
Steps sphere(double nx, double ny) {
    return nx * nx + ny * ny <= 1 ? Steps(lightOnSurface(nx, ny)) : Steps();
}

// `across` runs from -1 on the lit side to 1 on the other.
int lightOnCylinder(double across) {
    // From the lit edge the steps run 1, 2, 1, 0, -1, with the 2 as a narrow glint. So -0.5 gives
    // 2, 0.2 gives 0 and 0.8 gives -1.
    if (across > 0.45) return -1;
    if (across > -0.62 && across < -0.4) return 2;
    return across < -0.1 ? 1 : 0;
}

bool insideRounded(Area area, double radius, double x, double y) {
    // How far the point reaches into a corner's square, which is zero along the straight sides.
    // With radius 4 and the area at the origin, the centre (0.5, 0.5) gives 3.5 both ways, a
    // distance of 4.95, and is cut off; (1.5, 1.5) gives 3.54, within 3.65, and stays.
    const double dx = std::max({area.x + radius - x, x - area.right() + radius, 0.0});
    const double dy = std::max({area.y + radius - y, y - area.bottom() + radius, 0.0});
    return radius <= 0 || std::hypot(dx, dy) <= radius - 0.35;
}

// Reads pairs as long as more than one argument is left, which spares the last one for the paint.
// At least one pair is read, so the list is never empty, and `poly` relies on that.
std::vector<Point> points(Arguments& arguments) {
    std::vector<Point> found;
    do {
        // Braces evaluate from left to right, so x is read before y.
        found.push_back({arguments.number(), arguments.number()});
    } while (arguments.remaining() > 1);
    return found;
}

Canvas box(Arguments& arguments) {
    const Area area = arguments.area();
    const double radius = arguments.number("round", 0);
    return plate(area, arguments, arguments.paint(),
                 [&](double x, double y) { return insideRounded(area, radius, x, y); });
}

Canvas tube(Arguments& arguments) {
    const Area area = arguments.area();
    const double radius = arguments.number("round", 0);
    const bool upright = arguments.number("upright", area.height > area.width) != 0;
    return solid(area, arguments, arguments.paint(), [&](double x, double y) {
        // Runs from 0 to 1 across the tube's narrow direction, unless `upright` says otherwise.
        const double across = upright ? (x - area.x) / area.width : (y - area.y) / area.height;
        return insideRounded(area, radius, x, y) ? Steps(lightOnCylinder(2 * across - 1)) : Steps();
    });
}

Canvas ball(Arguments& arguments) {
    const Area area = arguments.area();
    const double rx = area.width / 2.0;
    const double ry = area.height / 2.0;
    return solid(area, arguments, arguments.paint(), [&](double x, double y) {
        // Taking 0.1 off the half sizes drops pixels that barely touch the rim. In a ball 10 wide,
        // a centre 3.5 off both ways is 4.95 away, inside 5 but outside 4.9.
        return sphere((x - area.x - rx) / (rx - 0.1), (y - area.y - ry) / (ry - 0.1));
    });
}

Canvas disc(Arguments& arguments) {
    const Point centre{arguments.number(), arguments.number()};
    const double radius = arguments.number();
    return solid(around(centre, radius), arguments, arguments.paint(), [&](double x, double y) {
        return radius > 0 ? sphere((x - centre.x) / radius, (y - centre.y) / radius) : Steps();
    });
}

// From -180 to 180, with 0 to the right. As y grows downwards, angles grow clockwise.
double degreesAbout(Point centre, double x, double y) {
    return std::atan2(y - centre.y, x - centre.x) * 180 / std::numbers::pi;
}

// Rounds down even below zero, so -0.25 gives 0.75. This is what lets angles wrap around the
// circle.
double fraction(double value) {
    return value - std::floor(value);
}

Canvas ring(Arguments& arguments) {
    const Point centre{arguments.number(), arguments.number()};
    const double radius = arguments.number();
    const double half = arguments.number() / 2;
    const double from = arguments.number("from", 0);
    // Without `to` the span is 360, a closed ring.
    const double span = arguments.number("to", from + 360) - from;
    return solid(around(centre, radius), arguments, arguments.paint(), [&](double x, double y) {
        // The lower limit avoids dividing by zero at the very centre.
        const double distance = std::max(0.01, std::hypot(x - centre.x, y - centre.y));
        // The radius is the outer edge and the thickness goes inwards. With radius 10 and
        // thickness 4, distances of 10, 8 and 6 give 1, 0 and -1.
        const double across = (distance - radius + half) / half;
        // The angle is measured onwards from `from`, so an arc may cross 0. From 300 to 420, the
        // angle 30 lies 90 along a span of 120 and is drawn. The negated test also rejects a value
        // that is not a number.
        if (!(std::abs(across) <= 1) || fraction((degreesAbout(centre, x, y) - from) / 360) * 360 > span)
            return Steps();
        // The surface leans outwards on the outer half and inwards on the inner half, which shades
        // the band like a round tube.
        return Steps(lightOnSurface(across * (x - centre.x) / distance, across * (y - centre.y) / distance));
    });
}

Canvas gear(Arguments& arguments) {
    const Point centre{arguments.number(), arguments.number()};
    const double radius = arguments.number();
    const int teeth = arguments.whole();
    const double depth = arguments.number("depth", std::max(2.0, radius / 4));
    const double hole = arguments.number("hole", 0);
    const double turn = arguments.number("turn", 0);
    return plate(around(centre, radius), arguments, arguments.paint(), [&](double x, double y) {
        const double distance = std::hypot(x - centre.x, y - centre.y);
        // Distance from the middle of the nearest tooth in parts of the pitch: 0 there, 0.5 in the
        // middle of a gap. With 8 teeth and no turn, 45 degrees gives 0 and 22.5 gives 0.5.
        const double offTooth = std::abs(fraction((degreesAbout(centre, x, y) - turn) * teeth / 360 + 0.5) - 0.5);
        // The rim stays at full radius up to 0.2 off the tooth's middle, then slopes down to the
        // full depth at about 0.31.
        return distance >= hole && distance <= radius - depth * std::clamp((offTooth - 0.2) * 9, 0.0, 1.0);
    });
}

Canvas limb(Arguments& arguments) {
    const Point a{arguments.number(), arguments.number()};
    const Point b{arguments.number(), arguments.number()};
    const double startRadius = arguments.number();
    // The end radius is optional. It is present only if something besides the paint is still left.
    const double endRadius = arguments.remaining() > 1 ? arguments.number() : startRadius;
    const Point along{b.x - a.x, b.y - a.y};
    // Keeps the division below defined when both ends coincide; `t` is then 0 and the limb is a
    // ball of the start radius.
    const double lengthSquared = std::max(1e-9, along.x * along.x + along.y * along.y);
    const Area area = around(a, startRadius).joined(around(b, endRadius));
    return solid(area, arguments, arguments.paint(), [&](double x, double y) {
        // The nearest place on the axis, from 0 at the start to 1 at the end. Clamping it gives
        // both ends round caps.
        const double t = std::clamp(((x - a.x) * along.x + (y - a.y) * along.y) / lengthSquared, 0.0, 1.0);
        const double radius = std::lerp(startRadius, endRadius, t);
        return sphere((x - a.x - t * along.x) / radius, (y - a.y - t * along.y) / radius);
    });
}

Canvas poly(Arguments& arguments) {
    const std::vector<Point> corners = points(arguments);
    Area area;
    for (const Point corner : corners)
        area = area.joined(around(corner, 0));
    return plate(area, arguments, arguments.paint(), [&](double x, double y) {
        bool inside = false;
        Point a = corners.back();
        for (const Point b : corners) {
            // Even-odd rule: each edge to the right of the point flips the answer. Counting only
            // one end of an edge as above keeps a shared corner from being counted twice, and
            // skips level edges, which would divide by zero.
            if ((a.y > y) != (b.y > y) && x < a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y)) inside = !inside;
            a = b;
        }
        return inside;
    });
}

Canvas line(Arguments& arguments) {
    const std::vector<Point> corners = points(arguments);
    const Pixel colour = arguments.paint().colour;
    Canvas canvas;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const int x = nearest(corners[i - 1].x);
        const int y = nearest(corners[i - 1].y);
        const int dx = nearest(corners[i].x) - x;
        const int dy = nearest(corners[i].y) - y;
        // At least 1, so that a segment without length still sets its pixel and nothing is divided
        // by zero.
        const int steps = std::max({std::abs(dx), std::abs(dy), 1});
        for (int step = 0; step <= steps; ++step) {
            canvas.set(x + nearest(double(dx) * step / steps), y + nearest(double(dy) * step / steps), colour);
        }
    }
    return canvas;
}

Canvas px(Arguments& arguments) {
    const std::vector<Point> places = points(arguments);
    const Pixel colour = arguments.paint().colour;
    Canvas canvas;
    for (const Point place : places)
        canvas.set(nearest(place.x), nearest(place.y), colour);
    return canvas;
}

Canvas rivet(Arguments& arguments) {
    const std::vector<Point> places = points(arguments);
    const Pixel colour = arguments.paint().colour;
    Canvas head;
    Area{0, 0, 2, 2}.each([&](int x, int y) {
        static constexpr Tone kTones[] = {kHighlight, kShadow, kOutline};
        // The sum picks the tone: highlight at the upper left, shadow on the diagonal, outline at
        // the lower right.
        head.set(x, y, arguments.palette().withTone(colour, kTones[x + y]));
    });
    Canvas canvas;
    for (const Point place : places)
        canvas.draw(head, nearest(place.x), nearest(place.y));
    return canvas;
}

Canvas gradient(Arguments& arguments) {
    const Area area = arguments.area();
    std::vector<Pixel> bands{arguments.paint().colour};
    while (arguments.remaining() > 0)
        bands.push_back(arguments.paint().colour);
    const double softness = std::max(1e-6, arguments.number("soft", 0.4));
    const bool sideways = arguments.flag("sideways");
    const int last = int(bands.size()) - 1;
    Canvas canvas(area);
    area.each([&](int x, int y) {
        const double part = sideways ? (x - area.x + 0.5) / area.width : (y - area.y + 0.5) / area.height;
        // The dither moves the border between bands by up to half the softness either way. With
        // two bands and 0.4, a part of 0.45 gives 0.9; the highest threshold lifts it to 1.09, the
        // second band, and the lowest leaves it in the first.
        const double band = part * (last + 1) + (ditherThreshold(x, y) - 0.5) * softness;
        canvas.set(x, y, bands[std::clamp(int(std::floor(band)), 0, last)]);
    });
    return canvas;
}

Canvas text(Arguments& arguments) {
    const int x = arguments.whole();
    const int y = arguments.whole();
    const std::string letters = arguments.text();
    Canvas canvas = lettering(letters, arguments.paint().colour);
    canvas.move(x, y);
    return canvas;
}

constexpr std::pair<std::string_view, Canvas (*)(Arguments&)> kShapes[] = {
    {"box", box},     {"tube", tube},         {"ball", ball}, {"disc", disc}, {"ring", ring},
    {"gear", gear},   {"limb", limb},         {"poly", poly}, {"line", line}, {"px", px},
    {"rivet", rivet}, {"gradient", gradient}, {"text", text},
};

} // namespace

std::optional<Canvas> drawShape(std::string_view command, Arguments& arguments) {
    for (const auto& [name, draw] : kShapes) {
        if (name == command) return draw(arguments);
    }
    return std::nullopt;
}

std::string keyVariable(char letter) {
    return std::string("key ") + letter;
}

Canvas drawGrid(const std::vector<SourceLine>& rows, Arguments& arguments) {
    const int left = arguments.whole();
    int y = arguments.whole();
    // Without a ramp, digits are looked up as keys like other letters.
    const Pixel ramp = arguments.remaining() > 0 ? arguments.paint().colour : Pixel{};
    Canvas canvas;
    for (const SourceLine& row : rows) {
        int x = left;
        for (const char letter : row.text) {
            if (ramp && letter >= '0' && letter <= '9') {
                canvas.set(x, y, arguments.palette().withTone(ramp, letter - '0'));
            } else if (const Value* key = arguments.scope().find(keyVariable(letter))) {
                // A key has to hold a word; `std::get` throws if it holds a number.
                canvas.set(x, y, arguments.toPaint(std::get<std::string>(*key)).colour);
            } else if (letter != '.') {
                row.fail(fmt::format("\"{}\" has no key", letter));
            }
            ++x;
        }
        ++y;
    }
    return canvas;
}

} // namespace dz::bake
