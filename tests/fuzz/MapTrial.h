#pragma once

#include "platform/Runtime.h"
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

    // The file's name chooses the reader. True when the map was loaded.
    bool run(const std::string& fileName, std::string_view bytes);

private:
    TemporaryFolder folder_;
    DeviceInfo device_;
    Files files_;
    PngCodec codec_;
    Runtime runtime_;
};

} // namespace dz::ostrel
