/*
 * Keeps pixels for area_ alone and reads everything outside it as clear. Drawing outside the area
 * makes set call reserve, which copies the pixels into a larger canvas, so area_ and pixels_
 * change together. Clear pixels are stored as Pixel{}, which lets code compare pixels without
 * meeting leftover colours.
 */
#include "pictures/Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace dz::bake {
namespace {

constexpr int kLongestSide = 16384; // room for the preview of the longest level
constexpr int kGrowthSlack = 8;

} // namespace

// The result keeps the ramp and tone of `bottom`, so a glazed surface can still be shaded as
// itself. Red 200 at alpha 128 over an opaque 100 gives (200 * 128 + 100 * 127) / 255 = 150. The
// early returns ensure that the divisor is not zero.
Pixel blend(Pixel top, Pixel bottom) {
    if (top.alpha == 255 || !bottom) return top;
    if (!top) return bottom;
    const int showing = bottom.alpha * (255 - top.alpha) / 255;
    const int alpha = top.alpha + showing;
    const auto mix = [&](int over, int under) { return std::uint8_t((over * top.alpha + under * showing) / alpha); };
    return {mix(top.red, bottom.red),
            mix(top.green, bottom.green),
            mix(top.blue, bottom.blue),
            std::uint8_t(alpha),
            bottom.ramp,
            bottom.tone};
}

Area Area::joined(Area other) const {
    // An empty area adds nothing, so Area{} can start a running join without pulling in the
    // origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Canvas::Canvas(Area area) : area_(area.empty() ? Area{} : area) {
    if (area_.width > kLongestSide || area_.height > kLongestSide) throw std::runtime_error("the drawing is too large");
    pixels_.resize(std::size_t(area_.width) * area_.height);
}

Area Canvas::visibleArea() const {
    Area visible;
    eachVisible([&](int x, int y, Pixel) {
        if (!visible.contains(x, y)) visible = visible.joined({x, y, 1, 1});
    });
    return visible;
}

void Canvas::set(int x, int y, Pixel pixel) {
    if (!area_.contains(x, y)) {
        if (!pixel) return;
        // Clearing outside the area needs no storage. Otherwise the slack saves copying the canvas
        // for each new pixel of a stroke: setting x = 20 reserves columns 12 to 28.
        reserve(Area{x, y, 1, 1}.grown(kGrowthSlack));
    }
    pixels_[index(x, y)] = pixel ? pixel : Pixel{};
}

void Canvas::reserve(Area area) {
    if (const Area both = area_.joined(area); both != area_) *this = cropped(both);
}

void Canvas::move(int dx, int dy) {
    area_.x += dx;
    area_.y += dy;
}

void Canvas::draw(const Canvas& other, int dx, int dy) {
    other.eachVisible([&](int x, int y, Pixel pixel) { set(x + dx, y + dy, blend(pixel, at(x + dx, y + dy))); });
}

// Both trims and pads, since places outside the old area read as clear.
Canvas Canvas::cropped(Area area) const {
    Canvas result(area);
    area.each([&](int x, int y) { result.pixels_[result.index(x, y)] = at(x, y); });
    return result;
}

std::vector<std::uint8_t> Canvas::bytes() const {
    std::vector<std::uint8_t> result;
    result.reserve(pixels_.size() * 4);
    for (const Pixel& pixel : pixels_)
        result.insert(result.end(), {pixel.red, pixel.green, pixel.blue, pixel.alpha});
    return result;
}

} // namespace dz::bake
