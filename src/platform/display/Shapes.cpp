/*
 * Draws rectangles, circles and open lines as convex polygons handed to the painter. Rectangles
 * and circles share one routine, which asks the figure for its outline at three sizes: as it is
 * for the fill, and shrunk and grown for the two edges of the stroke. Their corners lie around the
 * node's own zero point, a line's are relative to its first point.
 */
#include "platform/display/Shapes.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dz {
namespace {

// One side spans 7.5 degrees, so at radius 100 the middle of a side lies about 0.2 inside the true
// circle.
constexpr int kCircleSides = 48;

// `outlineOf(margin)` answers the corners of the figure grown by that much. The stroke straddles the figure's edge.
template <class OutlineOf>
void paintFigure(const Painter& painter, const Shape& shape, OutlineOf outlineOf) {
    painter.fillConvex(outlineOf(0), shape.fillColor());
    if (shape.strokeWidth <= 0) return;
    // A rectangle 10 wide with a stroke of 2 has its inner edge at 4 from the centre and its outer
    // at 6.
    const auto inner = outlineOf(-shape.strokeWidth / 2);
    const auto outer = outlineOf(shape.strokeWidth / 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // The remainder joins the last corner to the first. Both outlines must list as many
        // corners in the same order.
        const std::size_t next = (i + 1) % inner.size();
        painter.fillConvex(std::array{outer[i], outer[next], inner[next], inner[i]}, shape.strokeColor);
    }
}

} // namespace

RectShape::RectShape(Runtime& runtime, Vec2 position, Size size, Color fill) : Shape(runtime), size_(size) {
    setPosition(position);
    Shape::setFillColor(fill);
}

void RectShape::paint(const Painter& painter) const {
    paintFigure(painter, *this, [this](double margin) {
        // A stroke wider than the figure would turn the inner outline inside out, so it stops at
        // the centre: width 2 and stroke 6 give 1 - 3, taken as 0.
        const double across = std::max(std::abs(size_.width) / 2 + margin, 0.0);
        const double down = std::max(std::abs(size_.height) / 2 + margin, 0.0);
        return std::array<Vec2, 4>{{{-across, -down}, {across, -down}, {across, down}, {-across, down}}};
    });
}

HitRect::HitRect(Runtime& runtime, Vec2 position, Size size) : RectShape(runtime, position, size) {
    isVisible = false;
    isHitTestable = true;
}

CircleShape::CircleShape(Runtime& runtime, Vec2 position, double radius, Color fill) : Shape(runtime), radius_(radius) {
    setPosition(position);
    Shape::setFillColor(fill);
}

void CircleShape::paint(const Painter& painter) const {
    paintFigure(painter, *this, [this](double margin) {
        std::array<Vec2, kCircleSides> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const double angle = 2 * std::numbers::pi * static_cast<double>(i) / kCircleSides;
            corners[i] = Vec2{std::cos(angle), std::sin(angle)} * std::max(radius_ + margin, 0.0);
        }
        return corners;
    });
}

// `origin_` is declared before `points_`, so it is read before the vector is moved from.
LineShape::LineShape(Runtime& runtime, std::vector<Vec2> points)
    : Shape(runtime), origin_(points.empty() ? Vec2{} : points.front()), points_(std::move(points)) {
    strokeWidth = 1;
    setPosition(origin_);
    for (Vec2& point : points_)
        point = point - origin_;
}

void LineShape::append(Vec2 point) {
    // The origin stays as the constructor set it, so a line begun without points keeps its node at
    // zero.
    points_.push_back(point - origin_);
}

Size LineShape::size() const {
    return localBounds().value_or(Rect{}).size();
}

std::optional<Rect> LineShape::localBounds() const {
    // Starts from the first point, not from a zero rectangle, which would draw the node's origin
    // in. No points give no bounds, and the stroke's width is not counted.
    std::optional<Rect> all;
    for (const Vec2 point : points_) {
        const Rect dot{point.x, point.y, 0, 0};
        all = unite(all.value_or(dot), dot);
    }
    return all;
}

// Each stroke overshoots its ends by half its width, which closes the corners.
void LineShape::paint(const Painter& painter) const {
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec2 step = points_[i] - points_[i - 1];
        // A repeated point has no direction, and its zero length would be divided by.
        if (step == Vec2{}) continue;
        // For a step of (10, 0) and a width of 4, `along` is (2, 0) and `aside` (0, 2): the stroke
        // runs from -2 to 12 and is 4 high.
        const Vec2 along = step * (strokeWidth / 2 / std::hypot(step.x, step.y));
        const Vec2 aside{-along.y, along.x};
        const Vec2 from = points_[i - 1] - along;
        const Vec2 to = points_[i] + along;
        painter.fillConvex(std::array{from - aside, to - aside, to + aside, from + aside}, strokeColor);
    }
}

} // namespace dz
