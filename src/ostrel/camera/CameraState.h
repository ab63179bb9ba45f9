#pragma once

#include "ostrel/CameraOptions.h"
#include "ostrel/MapSprite.h"

namespace dz::ostrel {

// The camera's memory. Its position is not here: that is where the layer groups stand.
struct CameraState {
    struct Layer {
        Steps x;
        Steps y;
        // That of layer 1 also serves a move of the whole map.
        std::function<void(const CameraMoveEvent&)> onComplete;
        bool usesParallax = true;
        // On the way into new limits, which do not hold meanwhile.
        bool isSliding = false;
        Sides limits;

        // Of the present frame: the step that will be taken, and the share of a whole-map move in it.
        Vec2 step;
        Vec2 moveStep;

        bool isMoving() const { return !x.isEmpty(); }
    };

    std::vector<Layer> layers;
    bool isWholeMapMove = false;
    // Sprite moves and following wait for a slide.
    bool isHeld = false;
    Handle<MapSprite> focus;

    Layer& layer(int number) { return layers[static_cast<std::size_t>(number - 1)]; }
};

// How far from the sprite the camera stays on that layer while it follows.
inline Vec2& followOffset(MapSprite& focus, int layer) {
    const auto count = static_cast<std::size_t>(layer);
    if (focus.cameraOffsets.size() < count) focus.cameraOffsets.resize(count);
    return focus.cameraOffsets[count - 1];
}

} // namespace dz::ostrel
