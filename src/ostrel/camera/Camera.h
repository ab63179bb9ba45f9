#pragma once

#include "ostrel/camera/CameraLimits.h"

namespace dz::ostrel {

// The camera of the loaded map. It is no object of its own, only the placing of the layer groups under the master
// group.
class Camera {
public:
    explicit Camera(MapView& view);

    CameraMoves moves;
    CameraLimits limits;

    // At once, heedless of limits and moves.
    void place(const CameraPlacement& placement) const;
    void setFocus(MapSprite* sprite, Vec2 offset) const;
    // The camera phase of an update: queued steps, following, limits.
    void update(const CameraHook* hook);

private:
    // True when some layer has had to move for it.
    bool follow(MapSprite& focus, const CameraHook* hook) const;

    MapView& view_;
    CameraState& state_;
};

} // namespace dz::ostrel
