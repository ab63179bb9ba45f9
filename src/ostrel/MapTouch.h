#pragma once

#include "ostrel/Cell.h"
#include "platform/input/Events.h"

#include <map>

namespace dz::ostrel {

// A touch of the map, with where it is on the reference layer.
struct MapTouch {
    TouchEvent touch;
    Vec2 levelPos;
    Cell loc;
    int numTotalTouches = 1;
    // The fingers of the gesture by their ids; empty once it has ended.
    std::map<int, Vec2> previousTouches;
};

} // namespace dz::ostrel
