// These tests need an X server of their own, and send it real events with xdotool.
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/sdl/MixerOutput.h"
#include "platform/sdl/WindowLoop.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace dz {
namespace {

using namespace std::chrono_literals;

// Sends events from a thread of its own, each only once the one before has been heard, so that a busy machine cannot
// merge or reorder them.
class Conversation {
public:
    void hear(std::string what) {
        const std::lock_guard lock(mutex_);
        heard_.push_back(std::move(what));
        changed_.notify_one();
    }

    void send(std::string_view command, const std::string& answer) {
        if (testing::Test::HasFailure()) return;
        const std::string line =
            fmt::format("window=$(xdotool search --sync --name '^events$') && xdotool {}", command);
        ASSERT_EQ(std::system(line.c_str()), 0) << command;
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 60s, [this] { return !heard_.empty(); });
        EXPECT_THAT(std::exchange(heard_, {}), testing::ElementsAre(answer)) << command;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> heard_;
};

TEST(Desktop, RealEventsReachTheRuntimeInContentCoordinates) {
    TestRuntime test;
    Runtime& runtime = test.runtime;
    Conversation talk;
    const Scope scope;
    runtime.input().keyed.connect(scope, [&](KeyEvent& event) {
        event.isHandled = true;
        if (event.phase == KeyPhase::Down) talk.hear(std::string(nameOf(event.key)));
    });
    runtime.input().tapped.connect(
        scope, [&](TapEvent& tap) { talk.hear(fmt::format("tap {} {}", tap.position.x, tap.position.y)); });
    runtime.system.connect(
        scope, [&](SystemEvent event) { talk.hear(event == SystemEvent::ApplicationSuspend ? "suspend" : "resume"); });

    const auto play = [&] {
        talk.send("windowmove $window 0 0 windowsize --sync $window 320 320 windowfocus --sync $window key a", "a");
        talk.send("key Escape", "back");
        // A square window has bars of 70 above and below the picture, which is at half size. SDL ignores a click that
        // comes right after the focus.
        talk.send("sleep 0.1 mousemove 100 120 click 1", "tap 200 100");
        talk.send("click 3", "back");
        talk.send("windowunmap --sync $window", "suspend");
        talk.send("windowmap --sync $window windowfocus --sync $window", "resume");
        talk.send("key Left", "left");
        std::raise(SIGTERM);
    };
    std::jthread player;
    runInWindow(runtime, "events", [&](double now) {
        // Not sooner: a shell started while SDL starts would inherit a pipe whose closing SDL waits for.
        if (!player.joinable()) player = std::jthread(play);
        runtime.step(now);
    });
}

// A hang-up, when the terminal is closed or the session ends, ends the loop as a termination does, and the game then
// saves as it ends.
TEST(Desktop, AHangUpEndsTheLoopAsATerminationDoes) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        TestRuntime test;
        int steps = 0;
        runInWindow(test.runtime, "signals", [&](double now) {
            if (++steps == 2) std::raise(signal);
            test.runtime.step(now);
        });
        EXPECT_LE(steps, 3) << signal;
    }
    EXPECT_EQ(std::signal(SIGHUP, SIG_DFL), SIG_DFL) << "the game's handler outlived the window";
}

bool hasLoadedOpenGl() {
    return readFileIfPresent("/proc/self/maps").value_or("").find("/libGL") != std::string::npos;
}

TEST(Desktop, WithoutAGraphicsCardTheWindowIsDrawnWithoutOpenGl) {
    // As a player starts the game, who names no renderer. This X server has no graphics card, so OpenGL would rasterise
    // in software, at several times the cost.
    const std::string renderer = std::getenv("SDL_RENDER_DRIVER") ? std::getenv("SDL_RENDER_DRIVER") : "";
    const std::string acceleration =
        std::getenv("SDL_FRAMEBUFFER_ACCELERATION") ? std::getenv("SDL_FRAMEBUFFER_ACCELERATION") : "";
    ::unsetenv("SDL_RENDER_DRIVER");
    ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    TestRuntime test;
    int steps = 0;
    runInWindow(test.runtime, "present", [&](double now) {
        test.runtime.step(now);
        if (++steps == 3) test.runtime.requestExit();
    });
    ::setenv("SDL_RENDER_DRIVER", renderer.c_str(), 1);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", acceleration.c_str(), 1);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(hasLoadedOpenGl());
}

// Plays into a file, until that holds something other than silence.
bool isHeard(const char* path, bool isStream) {
    const TestRuntime test;
    const std::filesystem::path recording = test.folder.path() / "recording.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const std::unique_ptr<AudioOutput> output = openMixerOutput();
    Audio audio(test.files, test.runtime.log, output.get());
    audio.play(isStream ? audio.loadStream(path) : audio.loadSound(path), {.channel = kAudioChannels});
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (readFileIfPresent(recording).value_or("").find_first_not_of('\0') != std::string::npos) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST(Desktop, SoundsAndStreamsReachTheSoundCard) {
    EXPECT_TRUE(isHeard("audio/sfx/jump.ogg", false));
    EXPECT_TRUE(isHeard("audio/music/theme.m4a", true));

    ::setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_EQ(openMixerOutput(), nullptr);
}

} // namespace
} // namespace dz
