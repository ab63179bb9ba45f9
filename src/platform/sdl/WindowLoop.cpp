#include "platform/sdl/WindowLoop.h"

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/display/Display.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowInput.h"
#include "platform/time/Timers.h"

#include <chrono>
#include <thread>

namespace dz {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Any further behind, and the missed frames are dropped instead of being run in a rush.
constexpr int kMostFramesBehind = 2;
constexpr int kSuspendedWaitMilliseconds = 250;

// Frame n is due n periods after the origin, so late frames do not add up to a drift.
class Pacer {
public:
    // Sleeps until the next frame is due, and answers that time.
    double awaitFrame() {
        const auto present =
            static_cast<std::int64_t>(Milliseconds(Clock::now() - origin_).count() / kFrameMilliseconds);
        frame_ = present - frame_ > kMostFramesBehind ? present : frame_ + 1;
        std::this_thread::sleep_until(origin_ + elapsed());
        return elapsed().count();
    }

    // Goes on from the last frame as if no time had passed since.
    void resume() { origin_ = Clock::now() - elapsed(); }

private:
    Milliseconds elapsed() const { return Milliseconds(static_cast<double>(frame_) * 1000 / kFramesPerSecond); }

    std::chrono::time_point<Clock, Milliseconds> origin_ = Clock::now();
    std::int64_t frame_ = -1; // the first is due at once
};

class WindowLoop {
public:
    WindowLoop(Runtime& runtime, const char* title)
        : runtime_(runtime), window_(title, runtime.display().screen().content), input_(window_, runtime.input()) {}

    void run(FunctionRef<void(double)> step) {
        while (!runtime_.isExitRequested()) {
            if (isSuspended_) {
                SDL_WaitEventTimeout(nullptr, kSuspendedWaitMilliseconds);
                handleEvents();
            } else {
                const double now = pacer_.awaitFrame();
                handleEvents();
                step(now);
            }
            window_.present(runtime_.display().draw());
        }
    }

private:
    void handleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                runtime_.requestExit();
            } else if (event.type == SDL_WINDOWEVENT) {
                onWindowEvent(event.window);
            } else {
                input_.translate(event);
            }
        }
    }

    void onWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: runtime_.resized.emit(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setSuspended(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setSuspended(false); break;
        default: break;
        }
    }

    void setSuspended(bool isSuspended) {
        if (isSuspended == isSuspended_) return;
        isSuspended_ = isSuspended;
        if (isSuspended) {
            input_.cancelTouches();
        } else {
            pacer_.resume();
        }
        runtime_.audio().setSuspended(isSuspended);
        runtime_.system.emit(isSuspended ? SystemEvent::ApplicationSuspend : SystemEvent::ApplicationResume);
    }

    Runtime& runtime_;
    Window window_;
    WindowInput input_;
    Pacer pacer_;
    bool isSuspended_ = false;
};

} // namespace

void runInWindow(Runtime& runtime, const char* title, FunctionRef<void(double)> step) {
    WindowLoop(runtime, title).run(step);
}

} // namespace dz
