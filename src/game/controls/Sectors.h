#pragma once

#include "game/ControlTarget.h"
#include "platform/core/Geometry.h"

namespace dz {

struct Directions {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;

    friend bool operator==(const Directions&, const Directions&) = default;
};

// The directions meant by a finger at that offset from the d-pad's centre.
Directions directionsOf(Vec2 offset, Grip grip);

} // namespace dz
