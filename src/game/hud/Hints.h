#pragma once

#include "platform/display/Group.h"
#include "util/FpsTimer.h"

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
    void restArrow();
    void pulseArrow();

    App& app_;
    int worldNumber_;
    int levelNumber_;
    Node* prompt_ = nullptr;
    Node* arrow_ = nullptr;
    int ticks_ = 0;
    // Frames left of the arrow's fade out and back in.
    int pulseFrames_ = 0;
    TimerSlot start_;
    TimerSlot stop_;
    TimerSlot blink_;
    FrameListener frames_;
};

} // namespace dz
