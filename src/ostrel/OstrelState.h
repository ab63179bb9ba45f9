#pragma once

#include "ostrel/Diagnostics.h"
#include "ostrel/LoadedMap.h"
#include "ostrel/Ostrel.h"
#include "ostrel/camera/TouchControl.h"
#include "ostrel/map/MapCache.h"

namespace dz::ostrel {

// What stands behind the front. Only the front's own sources include this.
struct Ostrel::State {
    EngineState engine;
    MapCache cache;
    TouchControl touch;
    DiagnosticsMeter meter;
    std::string currentPath;
    std::string lastJsonPath;
    double lastScreenWidth = 0;
    Owned<LoadedMap> map;
};

} // namespace dz::ostrel
