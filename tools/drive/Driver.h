#pragma once

#include "launch/Session.h"
#include "platform/audio/SoundLog.h"
#include "platform/core/FunctionRef.h"
#include "platform/core/Properties.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dz::drive {

struct LevelId {
    int world = 1;
    int level = 1;
};

struct DriverOptions {
    LaunchOptions launch;
    // Straight into this level, instead of the splash.
    std::optional<LevelId> level;
    // The levels are a test's few rows, which need neither fill the screen nor hold the level's gears.
    bool isSketch = false;
    // Reported lines go to stderr, instead of into `reported`.
    bool reportsAloud = false;
    // What the levels ask of their objects' properties and of their scenes' dialogue goes here.
    AskLedger* asks = nullptr;
    // The levels start at once, without the start scripts of their maps, as a test of their objects wants.
    bool skipsStartScripts = false;
};

// The whole game with no window, sound or network, on the virtual clock. It has started once it is made, and draws only
// for a shot. The same options and input give the same game.
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});

    App& app() { return session_.app(); }
    Runtime& runtime() { return session_.runtime(); }

    void step(int frames = 1);
    // Answers whether the condition came true in time.
    bool stepUntil(FunctionRef<bool()> condition, int mostFrames);

    // These arrive with the next step.
    void key(Key key, KeyPhase phase);
    void touch(int id, TouchPhase phase, Vec2 position);
    // Press and let go, a frame each.
    void press(Key key);
    void tap(Vec2 position);
    // By its label, or by its number from 1. No alert, or no such button, is a Failure.
    void pressAlertButton(std::string_view button);

    void shot(const std::filesystem::path& pngFile);

    const std::vector<std::string>& reported() const { return reported_; }
    // The stems of the sound files that were started, in order.
    const std::vector<std::string>& soundsPlayed() const { return sounds_.played; }

private:
    SoundLog sounds_;
    std::vector<std::string> reported_;
    Session session_;
};

} // namespace dz::drive
