#pragma once

#include "pictures/Palette.h"

#include <optional>

namespace dz::bake {

// Steps from the base tone (-1 to 2) of a surface that leans this way, lit from the upper left.
int lightOnSurface(double normalX, double normalY);

// Lightens the upper and left edges and darkens the others; a negative depth gives a recess.
Canvas bevelled(const Canvas& canvas, int depth, const Palette& palette);

// Lights the silhouette as a cushion whose edges curve over `radius` pixels.
Canvas puffed(const Canvas& canvas, int radius, const Palette& palette);

// Adds a border of one pixel: the given colour, or the darkest tone of what it borders.
Canvas outlined(const Canvas& canvas, std::optional<Pixel> colour, const Palette& palette);

// Scales (a negative factor mirrors) and then turns clockwise about the pivot, without making new colours.
struct Transform {
    double scaleX = 1, scaleY = 1;
    double degrees = 0;
    double pivotX = 0, pivotY = 0;
};
Canvas transformed(const Canvas& canvas, const Transform& transform);

// Fills the area with the canvas, keeping a border of its edges whole and repeating what lies between.
Canvas sliced(const Canvas& canvas, Area area, int border);

} // namespace dz::bake
