#pragma once

namespace dz::bake {

// A number in [0, 1) that depends on its arguments alone.
double hashed(double a, double b, double c);

// The threshold in (0, 1) of an ordered 4 x 4 dither at this pixel.
double ditherThreshold(int x, int y);

// Seeded patterns that repeat after `width` and `height` pixels, so that pictures made of them tile.
struct Noise {
    // The stone of an irregular paving that a point lies on.
    struct Stone {
        double shade;  // one random number for the whole stone
        double toEdge; // pixels to the nearest joint
        double light;  // about 1 at its upper left, -1 at its lower right
    };

    double smooth(double x, double y) const;
    Stone stone(double x, double y) const;

    double width, height;
    double cellWidth, cellHeight;
    double seed;
};

} // namespace dz::bake
