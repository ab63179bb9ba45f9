#include "platform/display/Shapes.h"

namespace dz {

RectShape::RectShape(Runtime& runtime, Vec2 position, Size size, Color fill) : Shape(runtime), size_(size) {
    setPosition(position);
    Shape::setFillColor(fill);
}

HitRect::HitRect(Runtime& runtime, Vec2 position, Size size) : RectShape(runtime, position, size) {
    isVisible = false;
    isHitTestable = true;
}

CircleShape::CircleShape(Runtime& runtime, Vec2 position, double radius, Color fill) : Shape(runtime), radius_(radius) {
    setPosition(position);
    Shape::setFillColor(fill);
}

LineShape::LineShape(Runtime& runtime, std::vector<Vec2> points)
    : Shape(runtime), origin_(points.empty() ? Vec2{} : points.front()), points_(std::move(points)) {
    strokeWidth = 1;
    setPosition(origin_);
    for (Vec2& point : points_)
        point = point - origin_;
}

void LineShape::append(Vec2 point) {
    points_.push_back(point - origin_);
}

Size LineShape::size() const {
    return localBounds().value_or(Rect{}).size();
}

std::optional<Rect> LineShape::localBounds() const {
    std::optional<Rect> all;
    for (const Vec2 point : points_) {
        const Rect dot{point.x, point.y, 0, 0};
        all = unite(all.value_or(dot), dot);
    }
    return all;
}

} // namespace dz
