#pragma once

#include "ostrel/BodyDefaults.h"
#include "ostrel/Settings.h"
#include "ostrel/camera/CameraState.h"

#include <map>
#include <string>

namespace dz::ostrel {

struct TileSetOverride {
    std::string image;
    std::optional<std::string> propertiesFile;
};

// What an instance keeps from one map to the next. The collaborators of each loaded map work on it.
struct EngineState {
    Runtime& runtime;
    Settings& settings;
    CameraReport& report;

    Rect screen;
    Sides cullingMargin;
    Wrap worldWrap;
    bool tileFlipAndRotation = false;
    bool heightMapsEnabled = false;
    PhysicsMode physicsMode = PhysicsMode::None;
    BodyDefaults physicsData;
    std::map<std::string, TileSetOverride> tileSetOverrides;
    int nextLightId = 0;
    CameraState camera;
    Ramp zoom;
};

} // namespace dz::ostrel
