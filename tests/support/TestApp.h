#pragma once

#include "app/App.h"
#include "support/TestRuntime.h"

namespace dz {

// The shell on a TestRuntime, with a new game loaded and its services started, and no scene.
struct TestApp : TestRuntime {
    explicit TestApp(std::string_view deviceName = kDefaultDevice) : TestRuntime(deviceName) { app.startServices(); }

    App app{runtime};
};

} // namespace dz
