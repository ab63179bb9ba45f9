#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <vector>

// Cutting figures into the convex pieces that rigid bodies are made of.
namespace dz::ostrel {

using Polygon = std::vector<Vec2>;

// By ear clipping. Absent for a polygon that crosses itself or runs anticlockwise on the screen.
std::optional<std::vector<Polygon>> triangulate(const Polygon& points);
// The upper half of the ellipse in a box of that size, from left to right.
Polygon upperArc(Size size, int sliceCount);
// Upright slices of that ellipse.
std::vector<Polygon> ellipseSlices(Size size, int sliceCount);
// One strip of that width for each segment of the line.
std::vector<Polygon> segmentQuads(const Polygon& points, double width);
Polygon cornersOf(Rect rect);
Size boundingSize(const Polygon& points);

} // namespace dz::ostrel
