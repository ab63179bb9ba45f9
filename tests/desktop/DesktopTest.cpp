// These tests need an X server of their own, and send it real events with xdotool.
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/sdl/MixerOutput.h"
#include "platform/sdl/WindowLoop.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace dz {
namespace {

using namespace std::chrono_literals;

TEST(Desktop, RealEventsReachTheRuntimeInContentCoordinates) {
    TestRuntime test;
    Runtime& runtime = test.runtime;
    std::vector<std::string> heard;
    const Scope scope;
    runtime.input().keyed.connect(scope, [&](KeyEvent& event) {
        event.isHandled = true;
        if (event.phase == KeyPhase::Down) heard.emplace_back(nameOf(event.key));
    });
    runtime.input().tapped.connect(
        scope, [&](TapEvent& tap) { heard.push_back(fmt::format("tap {} {}", tap.position.x, tap.position.y)); });
    runtime.system.connect(scope, [&](SystemEvent event) {
        heard.emplace_back(event == SystemEvent::ApplicationSuspend ? "suspend" : "resume");
    });

    // A square window has bars of 70 above and below the picture, which is at half size.
    const auto play = [] {
        const int status = std::system(R"(
            window=$(xdotool search --sync --onlyvisible --name '^events$')
            xdotool windowmove $window 0 0 windowsize --sync $window 320 320 windowfocus --sync $window sleep 1 \
                    key a Escape mousemove 100 120 click 1 click 3 sleep 1
            xdotool windowunmap --sync $window sleep 1 windowmap --sync $window windowfocus --sync $window sleep 1 \
                    key Left sleep 1)");
        EXPECT_EQ(status, 0);
        std::raise(SIGTERM);
    };
    std::jthread player;
    runInWindow(runtime, "events", [&](double now) {
        // Not sooner: a shell started while SDL starts would inherit a pipe whose closing SDL waits for.
        if (!player.joinable()) player = std::jthread(play);
        runtime.step(now);
    });

    EXPECT_THAT(heard, testing::ElementsAre("a", "back", "tap 200 100", "suspend", "resume", "left"));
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
    for (int attempt = 0; attempt < 100; ++attempt) {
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
