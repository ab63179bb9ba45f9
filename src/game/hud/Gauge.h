#pragma once

#include "platform/display/Group.h"
#include "platform/display/ImageFrame.h"

namespace dz {

// A picture that fills an area from the left or from the bottom. It slides rather than stretches, so its leading edge
// keeps its look at every level. It starts full.
class Gauge final : public Container {
public:
    enum class Filling { Rightwards, Upwards };

    Gauge(Runtime& runtime, const ImageFrame& picture, Rect area, Filling filling);

    void show(double amount, double most);

private:
    Node& picture_;
    Filling filling_;
};

} // namespace dz
