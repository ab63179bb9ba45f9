#pragma once

#include "platform/display/Transform.h"

#include <span>
#include <vector>

namespace dz::raster {

// The columns from `begin` up to, but not including, `end`.
struct Span {
    int begin = 0;
    int end = 0;

    int length() const { return end - begin; }
};

// Right and bottom are excluded.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The pixels whose centres lie in the rectangle.
    static PixelRect covering(Rect rect);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    PixelRect overlap(PixelRect other) const;
    Rect toRect() const { return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()}; }
};

// The pixels whose centres lie in a convex figure. Two figures that share an edge share no pixel and leave no gap.
class Region {
public:
    explicit Region(PixelRect bounds) : bounds_(bounds) {}

    Region within(std::span<const Vec2> convexPolygon) const;
    // The part inside the unit square as the transform lays it out.
    Region within(const Transform& parallelogram) const;

    PixelRect bounds() const { return bounds_; }
    bool isEmpty() const { return bounds_.isEmpty(); }
    bool isRectangle() const { return slopes_.empty(); }
    // For a row inside the bounds. Its length may be zero or less.
    Span row(int y) const { return isRectangle() ? Span{bounds_.left, bounds_.right} : slopedRow(y); }

private:
    // An edge that the bounds do not account for.
    struct Slope {
        Vec2 top;
        double xPerY = 0;
        bool isLeftSide = false;
    };

    Span slopedRow(int y) const;

    PixelRect bounds_;
    std::vector<Slope> slopes_;
};

} // namespace dz::raster
