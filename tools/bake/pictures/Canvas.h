#pragma once

#include <cstdint>
#include <vector>

namespace dz::bake {

// A colour that remembers its place in the palette, so that it can be lightened, outlined or recoloured later.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    std::uint16_t ramp = 0;
    std::int16_t tone = 0;

    explicit operator bool() const { return alpha != 0; }
    bool operator==(const Pixel&) const = default;
};

// `top` laid over `bottom`.
Pixel blend(Pixel top, Pixel bottom);

// A rectangle of whole pixels.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    Area grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Area joined(Area other) const;
    bool operator==(const Area&) const = default;

    template <class Visit>
    void each(Visit visit) const {
        for (int py = y; py < bottom(); ++py) {
            for (int px = x; px < right(); ++px)
                visit(px, py);
        }
    }
};

// A clear plane without edges, which stores only the area that has been drawn on.
class Canvas {
public:
    Canvas() = default;
    explicit Canvas(Area area);

    Area area() const { return area_; }
    // The smallest area that holds every visible pixel.
    Area visibleArea() const;
    Pixel at(int x, int y) const { return area_.contains(x, y) ? pixels_[index(x, y)] : Pixel{}; }
    void set(int x, int y, Pixel pixel);
    void reserve(Area area);
    void move(int dx, int dy);
    void draw(const Canvas& other, int dx, int dy);
    // Exactly that area, where it stands.
    Canvas cropped(Area area) const;
    // Red, green, blue and alpha of the stored area, row by row.
    std::vector<std::uint8_t> bytes() const;

    template <class Visit>
    void eachVisible(Visit visit) const {
        area_.each([&](int x, int y) {
            if (const Pixel pixel = pixels_[index(x, y)]) visit(x, y, pixel);
        });
    }

private:
    std::size_t index(int x, int y) const { return std::size_t(y - area_.y) * area_.width + (x - area_.x); }

    Area area_;
    std::vector<Pixel> pixels_;
};

// The remainder that is never negative.
inline int wrapped(int value, int period) {
    return (value % period + period) % period;
}

} // namespace dz::bake
