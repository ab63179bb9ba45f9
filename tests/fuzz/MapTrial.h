#pragma once

#include "ostrel/Ostrel.h"
#include "platform/Runtime.h"
#include "platform/core/FunctionRef.h"
#include "platform/display/Screen.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/sdl/PngCodec.h"

#include <string_view>

namespace dz::ostrel {

// Puts any bytes through all that a map file can set off: loading, lights, bodies, objects, a few frames, drawing and
// saving. Refusing the file is fine; anything else that goes wrong is a finding.
class MapTrial {
public:
    MapTrial();

    // The file's name chooses the reader. True when the map was loaded. What a user of the map does with it, before
    // its first frame, goes in `onLoaded`.
    bool run(const std::string& fileName, std::string_view bytes,
             FunctionRef<void(const Ostrel& ostrel)> onLoaded = {});

private:
    TemporaryFolder folder_;
    DeviceInfo device_;
    Files files_;
    PngCodec codec_;
    Runtime runtime_;
};

} // namespace dz::ostrel
