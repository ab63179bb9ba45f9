/*
 * Runs the game under a caller's control, frame by frame. The constructor starts a session, passes
 * on the options and may jump straight into a level; after that, input is posted and frames are
 * stepped. press and tap step by themselves, one frame for each phase, while key and touch leave
 * that to the caller.
 */
#include "drive/Driver.h"

#include "app/App.h"
#include "drive/EnterLevel.h"
#include "platform/core/Failure.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cctype>

namespace dz::drive {
namespace {

LaunchOptions withOutput(LaunchOptions options, AudioOutput& output) {
    if (!options.audio) options.audio = &output;
    return options;
}

bool isSameButForCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

} // namespace

// sounds_ and reported_ are declared before session_, so they exist while it is built and outlive
// it.
Driver::Driver(const DriverOptions& options) : session_(withOutput(options.launch, sounds_)) {
    // Set before the start, so that lines reported during it are caught too. The callback holds
    // this driver's address, so the driver must stay where it is.
    if (!options.reportsAloud) runtime().log.onReport = [this](std::string_view line) { reported_.emplace_back(line); };
    session_.start(!options.level);
    app().isSketch = options.isSketch;
    app().asks = options.asks;
    app().skipsStartScripts = options.skipsStartScripts;
    if (options.level) enterLevel(app(), *options.level);
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i)
        runtime().step();
}

bool Driver::stepUntil(FunctionRef<bool()> condition, int mostFrames) {
    // The condition is tested before the first step and after the last, so a limit of 0 tests once
    // without stepping.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == mostFrames) return false;
        step();
    }
    return true;
}

void Driver::key(Key key, KeyPhase phase) {
    runtime().input().postKey(key, phase);
}

void Driver::touch(int id, TouchPhase phase, Vec2 position) {
    runtime().input().postTouch(id, phase, position);
}

void Driver::press(Key key) {
    for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up}) {
        // `this->` is needed because the parameter hides the method.
        this->key(key, phase);
        step();
    }
}

void Driver::tap(Vec2 position) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        touch(1, phase, position);
        step();
    }
}

void Driver::pressAlertButton(std::string_view button) {
    Services& services = runtime().services();
    const Alert* alert = services.alert();
    if (!alert) throw Failure("no alert is showing");
    int number = 0;
    for (const std::string& label : alert->buttons) {
        // With the buttons No and Yes, both "yes" and "2" close the alert with 2. The first match
        // wins.
        if (button == std::to_string(++number) || isSameButForCase(button, label)) return services.closeAlert(number);
    }
    throw Failure(fmt::format("the alert \"{}\" has no button \"{}\"", alert->title, button));
}

void Driver::shot(const std::filesystem::path& pngFile) {
    runtime().display().codec().savePng(runtime().display().draw(), pngFile);
}

} // namespace dz::drive
