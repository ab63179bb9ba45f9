#pragma once

#include "ostrel/camera/CameraMoves.h"

namespace dz::ostrel {

struct Sight;

// The edges of what the camera may show, and the pass that moves every layer by as much of its step as they allow.
class CameraLimits {
public:
    CameraLimits(MapView& view, CameraMoves& moves);

    // False when it has set no limits.
    bool constrain(const CameraConstraint& constraint);
    void remove(std::optional<int> layer);
    void align(int layer, Align x, Align y);
    std::vector<Sides> all() const;

    // Ends the slides that have run out, and with the last of them the hold.
    void endSlides();
    void moveLayers(bool hasFollowed);

private:
    // Where the centre may be on one axis.
    struct Span {
        std::optional<double> min;
        std::optional<double> max;
    };
    struct Range {
        Span x;
        Span y;
    };

    Sides edgesOf(const CameraConstraint& constraint) const;
    Range rangeOf(const Sides& limits, const Sight& sight) const;
    Vec2 wayInside(const Sides& limits, const LayerView& layer) const;
    void slide(int layer, Vec2 distance, const CameraConstraint& constraint);
    Vec2 allowedStep(const LayerView& layer, const Sight& sight) const;
    void placeAligned(LayerView& layer, const Sides& limits, const Sight& sight) const;

    MapView& view_;
    CameraState& state_;
    CameraMoves& moves_;
};

} // namespace dz::ostrel
