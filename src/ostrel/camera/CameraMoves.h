#pragma once

#include "ostrel/camera/CameraState.h"

namespace dz::ostrel {

class MapView;
struct LayerView;

// The camera's queued moves, of the whole map or of single layers.
class CameraMoves {
public:
    explicit CameraMoves(MapView& view);

    void moveTo(CameraMoveRequest request);
    void moveBy(Vec2 distance, const LayerView& measuredOn);
    void cancel(std::optional<int> layer);
    // Starts the frame: sets each layer's step to its queued one, and calls the handlers of moves that run out.
    void takeSteps();

private:
    void queue(LayerView& layer, const CameraMoveRequest& request);
    // The way to the target. On a layer that wraps, the layer may first jump to the copy that is nearer to it.
    Vec2 wayTo(LayerView& layer, Vec2 target);
    void stop(int layer);
    void stepWholeMap();
    void stepLayer(int layer);
    Vec2 share(int layer, Vec2 step);
    void finishWholeMap(const CameraMoveEvent& event);

    MapView& view_;
    CameraState& state_;
};

} // namespace dz::ostrel
