#pragma once

#include "platform/core/Geometry.h"

namespace dz {

// The visible area, in content units.
struct ScreenEdges {
    double leftX = 0;
    double topY = 0;
    double rightX = 0;
    double bottomY = 0;
    double width = 0;
    double height = 0;
    double centerX = 0;
    double centerY = 0;

    // The content is aligned left and top, so its origin is the screen's.
    static constexpr ScreenEdges of(Size content) {
        const auto [w, h] = content;
        return {.rightX = w, .bottomY = h, .width = w, .height = h, .centerX = w / 2, .centerY = h / 2};
    }

    constexpr Vec2 center() const { return {centerX, centerY}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Rect rect() const { return {leftX, topY, width, height}; }
};

} // namespace dz
