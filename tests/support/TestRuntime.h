#pragma once

#include "platform/Runtime.h"
#include "platform/audio/SoundLog.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/sdl/PngCodec.h"
#include "platform/services/Devices.h"
#include "support/FakeHost.h"

#include <string>
#include <vector>

namespace dz {

// A runtime with no window, on the virtual clock, over the baked resources and a documents folder of its own. What a
// test writes to Folder::Resource is its own too, and hides the baked file of that name.
struct TestRuntime {
    explicit TestRuntime(std::string_view deviceName = kDefaultDevice);

    void step(int frames = 1);
    // Whole frames, until at least so much time has passed.
    void wait(double milliseconds);
    // Presses and lets go, a frame each.
    void tap(Vec2 position);
    void press(Key key);
    void shot(const std::filesystem::path& pngFile);

    TemporaryFolder folder;
    DeviceInfo device;
    Files files;
    PngCodec codec;
    SoundLog sounds;
    FakeHost host;
    std::vector<std::string> reported;
    std::vector<std::string> printed; // while `runtime.log.isPrinting`
    Runtime runtime;
};

// A file of the source tree, such as "tests/routes/1-1.txt".
std::filesystem::path sourcePath(std::string_view relativePath);

} // namespace dz
