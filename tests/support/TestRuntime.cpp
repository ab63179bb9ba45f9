/*
 * Wires a runtime to fakes and a temporary folder, and moves it on only by whole frames. Input is
 * posted first and the frame stepped after it.
 */
#include "support/TestRuntime.h"

#include "platform/display/Display.h"
#include "platform/files/StandardFolders.h"
#include "platform/input/Input.h"
#include "platform/time/Timers.h"

#include <cmath>

namespace dz {

TestRuntime::TestRuntime(std::string_view deviceName)
    : device(deviceNamed(deviceName)), files({{folder.path() / "resources", bakedResourcesFolder()},
                                              folder.path() / "documents",
                                              folder.path() / "temporary"}),
      runtime({device, files, codec, &sounds, &host}) {
    // The hooks are set once the runtime is built, so lines logged during its construction are not
    // collected. Each line is copied, since a view need not outlast the call.
    runtime.log.onReport = [this](std::string_view line) { reported.emplace_back(line); };
    runtime.log.onPrint = [this](std::string_view line) { printed.emplace_back(line); };
}

void TestRuntime::step(int frames) {
    for (int i = 0; i < frames; ++i)
        runtime.step();
}

void TestRuntime::wait(double milliseconds) {
    // Rounds up: at 60 frames a second, 110 ms is 6.6 frames and so takes 7.
    step(static_cast<int>(std::ceil(milliseconds * kFramesPerSecond / 1000)));
}

void TestRuntime::tap(Vec2 position) {
    // A step after each phase keeps the press and the release from falling into the same frame.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        runtime.input().postTouch(1, phase, position);
        step();
    }
}

void TestRuntime::press(Key key) {
    for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up}) {
        runtime.input().postKey(key, phase);
        step();
    }
}

void TestRuntime::shot(const std::filesystem::path& pngFile) {
    codec.savePng(runtime.display().draw(), pngFile);
}

std::filesystem::path sourcePath(std::string_view relativePath) {
    return std::filesystem::path(DZ_SOURCE_DIR) / relativePath;
}

} // namespace dz
