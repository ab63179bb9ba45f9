#pragma once

#include "ostrel/Cell.h"
#include "platform/core/Geometry.h"
#include "platform/time/Easing.h"

#include <functional>
#include <optional>

namespace dz {
class Group;
}

namespace dz::ostrel {

class MapSprite;

// What a game's own camera tells `Ostrel::update`, to be followed in place of the focus sprite. There must still be a
// focus sprite: it gives the offsets, and the axis that a moving camera leaves alone.
struct CameraHook {
    enum class Type { FollowPlayer, MovingCamera, Custom };
    enum class Direction { LeftRight, UpDown };

    // A custom camera gives both coordinates; a moving one gives that of its direction, and only while it is on.
    Type cameraType = Type::FollowPlayer;
    bool isOn = false;
    Direction direction = Direction::UpDown;
    double cameraFocusX = 0;
    double cameraFocusY = 0;
};

// Four edges, any of which may be left out.
struct Sides {
    std::optional<double> left;
    std::optional<double> top;
    std::optional<double> right;
    std::optional<double> bottom;

    friend bool operator==(const Sides&, const Sides&) = default;
};

// The level point at the centre of the screen, and its cell.
struct CameraPoint {
    Vec2 levelPos;
    Cell loc;
};

// A sprite wins over a level position, and that over a cell. Of the scales, the later wins.
struct CameraPlacement {
    std::optional<double> levelPosX;
    std::optional<double> levelPosY;
    std::optional<int> locX;
    std::optional<int> locY;
    const MapSprite* sprite = nullptr;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    // The size of a cell on the screen.
    std::optional<double> blockScale;
    std::optional<double> blockScaleX;
    std::optional<double> blockScaleY;
    std::optional<double> overDraw;
    Group* parentGroup = nullptr;
    Sides cullingMargin;
};

struct CameraMoveEvent {
    // A cancelled move reports as a layer move, and has no position.
    enum class Name { CameraMoveComplete, CameraLayerMoveComplete };

    Name name = Name::CameraMoveComplete;
    std::optional<int> layer;
    std::optional<CameraPoint> position; // one step short of the target
};

// A cell wins over a sprite, and that over a level position. An axis without a target does not move.
struct CameraMoveRequest {
    std::optional<double> levelPosX;
    std::optional<double> levelPosY;
    const MapSprite* sprite = nullptr;
    std::optional<int> locX;
    std::optional<int> locY;
    double time = 0;
    easing::Curve transition = easing::linear;
    std::optional<int> layer; // the whole map without one
    std::function<void(const CameraMoveEvent&)> onComplete;
    bool disableParallax = false;
};

// Start is left or top, End is right or bottom.
enum class Align { Center, Start, End };

// The edges of what the camera may show: in cells, else in level units, else those of the map.
struct CameraConstraint {
    std::optional<Sides> loc;
    std::optional<Sides> levelPos;
    std::optional<int> layer; // the whole map without one
    // Of the slide that brings the camera inside.
    double time = 0;
    easing::Curve transition = easing::linear;
    // Sprite moves and following wait for the slide.
    bool holdSprite = true;
    Align xAlign = Align::Center;
    Align yAlign = Align::Center;
};

} // namespace dz::ostrel
