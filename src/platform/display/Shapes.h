#pragma once

#include "platform/display/Node.h"

#include <vector>

namespace dz {

// A plain figure, white unless filled otherwise.
class Shape : public Node {
public:
    using Node::Node;

    Color strokeColor;
    double strokeWidth = 0;

    Color fillColor() const { return fill_; }
    void setFillColor(Color color) override { fill_ = color; }

private:
    Color fill_;
};

class RectShape : public Shape {
public:
    RectShape(Runtime& runtime, Vec2 position, Size size, Color fill = kWhite);

    void setSize(Size size) { size_ = size; }
    Size size() const override { return size_; }
    void paint(const Painter& painter) const override;

private:
    Size size_;
};

// A rectangle that is never drawn and always touchable.
class HitRect final : public RectShape {
public:
    HitRect(Runtime& runtime, Vec2 position, Size size);
};

class CircleShape final : public Shape {
public:
    CircleShape(Runtime& runtime, Vec2 position, double radius, Color fill = kWhite);

    Size size() const override { return {2 * radius_, 2 * radius_}; }
    void paint(const Painter& painter) const override;

private:
    double radius_;
};

// Straight strokes from point to point, 1 wide at first. The points are in the parent's coordinates, and the node
// stands at the first.
class LineShape final : public Shape {
public:
    LineShape(Runtime& runtime, std::vector<Vec2> points);

    void append(Vec2 point);
    Size size() const override;
    std::optional<Rect> localBounds() const override;
    Vec2 anchorOffset() const override { return {}; }
    void paint(const Painter& painter) const override;

private:
    Vec2 origin_;
    std::vector<Vec2> points_; // relative to `origin_`
};

} // namespace dz
