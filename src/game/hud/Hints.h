#pragma once

#include "platform/display/Group.h"
#include "ui/Blink.h"
#include "util/FpsTimer.h"

#include <optional>

namespace dz {

class App;

// What a few levels show at their start: a blinking "RUN!", or a pulsing arrow that points the way. No level has both.
class Hints final : public Group {
public:
    Hints(Runtime& runtime, App& app, int worldNumber, int levelNumber);

    bool isPaused = false;

    // Each acts once, and only in its own levels.
    void startBlink();
    void startArrow();
    void restartRunText();

private:
    bool isLevel(int world, int level) const { return worldNumber_ == world && levelNumber_ == level; }
    void step();
    void tickPrompt();

    App& app_;
    int worldNumber_;
    int levelNumber_;
    Node* prompt_ = nullptr;
    int ticks_ = 0;
    std::optional<Blink> arrowPulse_;
    TimerSlot start_;
    TimerSlot stop_;
    TimerSlot blink_;
    FrameListener frames_;
};

} // namespace dz
