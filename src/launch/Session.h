#pragma once

#include "platform/Runtime.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/sdl/PngCodec.h"
#include "platform/services/Devices.h"

#include <memory>
#include <optional>
#include <string>

namespace dz {

class App;

inline constexpr const char* kGameTitle = "DuzizOza";

struct LaunchOptions {
    std::string device{kDefaultDevice};
    std::optional<std::string> documents; // else a fresh folder that goes with the session
    std::optional<std::string> resources; // searched before the baked ones
    std::uint64_t seed = 1;
    AudioOutput* audio = nullptr;
    Host* host = nullptr;
    bool decodesOnLoad = false;        // see Textures::setDecodesOnLoad
    bool checksPicturesOnLoad = false; // see Textures::setChecksOnLoad
};

// One run of the whole game, from the start event to the exit event. Whoever holds it steps the runtime.
class Session {
public:
    explicit Session(const LaunchOptions& options);
    // Announces the exit, so that progress is saved even when a failure ends the run.
    ~Session();

    Runtime& runtime() { return runtime_; }
    // Good once the session has started.
    App& app() { return *app_; }

    // Without the splash no scene is shown; that is then up to the caller.
    void start(bool showsSplash = true);

private:
    DeviceInfo device_;
    TemporaryFolder scratch_;
    Files files_;
    DocumentsLock documentsLock_;
    PngCodec codec_;
    Runtime runtime_;
    std::unique_ptr<App> app_;
    bool hasStarted_ = false;
};

} // namespace dz
