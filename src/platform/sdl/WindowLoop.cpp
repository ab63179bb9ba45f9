#include "platform/sdl/WindowLoop.h"

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/display/Display.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowInput.h"
#include "platform/time/Timers.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace dz {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Any further behind, and the missed frames are dropped instead of being run in a rush.
constexpr int kMostFramesBehind = 2;
constexpr int kSuspendedWaitMilliseconds = 250;

// Set by a hang-up: the terminal was closed, or the session ended. A signal handler can reach nothing but a flag.
volatile std::sig_atomic_t hasHungUp = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void onHangUp(int /*signal*/) {
    hasHungUp = 1;
}

// While it lives, a hang-up requests an exit, as SIGINT and SIGTERM do through SDL, so that the game saves before it
// ends. A hang-up that was ignored when the game started, as under nohup, stays ignored.
class HangUpWatch {
public:
    HangUpWatch() {
        hasHungUp = 0;
        struct sigaction action {};
        action.sa_handler = onHangUp;
        sigemptyset(&action.sa_mask);
        if (sigaction(SIGHUP, nullptr, &previous_) == 0 && previous_.sa_handler != SIG_IGN)
            isWatching_ = sigaction(SIGHUP, &action, nullptr) == 0;
    }
    HangUpWatch(const HangUpWatch&) = delete;
    HangUpWatch& operator=(const HangUpWatch&) = delete;
    ~HangUpWatch() {
        if (isWatching_) sigaction(SIGHUP, &previous_, nullptr);
    }

    bool hasHappened() const { return hasHungUp != 0; }

private:
    struct sigaction previous_ {};
    bool isWatching_ = false;
};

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
        if (hangUp_.hasHappened()) runtime_.requestExit();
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
    HangUpWatch hangUp_;
    bool isSuspended_ = false;
};

} // namespace

void runInWindow(Runtime& runtime, const char* title, FunctionRef<void(double)> step) {
    WindowLoop(runtime, title).run(step);
}

} // namespace dz
