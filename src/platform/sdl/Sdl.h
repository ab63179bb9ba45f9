#pragma once

#include "platform/core/Failure.h"
#include "platform/sdl/QuietStderr.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>

namespace dz {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

// Owns an object of SDL's, given the function that frees it.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

[[noreturn]] inline void failInSdl(std::string_view action) {
    throw Failure(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, std::string_view action) : flag_(flag) {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(flag) != 0) failInSdl(action);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        SDL_QuitSubSystem(flag_);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }

private:
    Uint32 flag_;
};

} // namespace dz
