#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <variant>

namespace dz {

class Level;

// What a CameraChange zone asks of the camera's height. Every "bottom" is the level y of the view's bottom edge.
struct CameraRest {
    double bottom = 0;
};
// The view rises and falls with the hero, between two heights.
struct CameraBand {
    double minBottom = 0;
    double maxBottom = 0;
};
// The view goes from one height to another as the hero crosses the zone.
struct CameraSlide {
    double leftX = 0;
    double rightX = 0;
    double leftBottom = 0;
    double rightBottom = 0;
};
using CameraTarget = std::variant<CameraRest, CameraBand, CameraSlide>;

// The focus of the "custom" camera: level with the hero sideways, and at the height that the latest zone asked for.
class ZoneFollower {
public:
    explicit ZoneFollower(const Level& level) : level_(level) {}

    void setDestination(const CameraTarget& target);
    // Answers the focus for this frame.
    Vec2 step();

private:
    double focusYFor(double bottom) const;
    void slide(CameraSlide zone);
    void approachDestination();

    const Level& level_;
    std::optional<Vec2> focus_;
    std::optional<double> cameraDestY_;
    std::optional<CameraBand> band_;
    std::optional<CameraSlide> slide_;
    double previousHeroY_ = 0;
};

} // namespace dz
