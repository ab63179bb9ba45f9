#pragma once

#include "platform/core/Signal.h"

#include <memory>

namespace dz {

// The frames that a delay lasts, rounded up: 1000 ms are 30, 1001 ms are 31.
int framesIn(double milliseconds);

// The clock of game time. It counts its owner's `update` calls, so it stands still whenever its owner does. Most owners
// hold one through a TimerSlot.
class FpsTimer {
public:
    enum class Mode { Once, Repeating };

    // A count of frames in place of a delay.
    struct Frames {
        int count = 0;
    };

    FpsTimer(double milliseconds, Callback onComplete, Mode mode = Mode::Once);
    // A count of 0 or less fires at the first update, as one of 1 does.
    FpsTimer(Frames frames, Callback onComplete, Mode mode = Mode::Once);

    void update();
    // Fires at once and finishes.
    void complete();
    // Silences the timer without completing it. Safe from inside its callback.
    void destroy() { isSilenced_ = true; }

    // Still false inside a one-shot timer's own callback.
    bool isCompleted() const { return isCompleted_; }
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }

private:
    Callback onComplete_;
    int totalFrames_;
    int currentFrame_ = 0;
    Mode mode_;
    bool isCompleted_ = false;
    bool isSilenced_ = false;
};

// The place where an object keeps one frame timer. Every call is safe on an empty slot and from inside the timer's own
// callback; a timer started there is first advanced by the next `update`.
class TimerSlot {
public:
    // Both replace the timer held, which then never fires.
    void start(double milliseconds, Callback onComplete = {});
    void startRepeating(double milliseconds, Callback onComplete);

    // Counts one frame. A timer that has completed is held until the following call, which drops it.
    void update() {
        if (timer_) advance();
    }
    // Fires a running timer at once.
    void complete();
    // Empties the slot.
    void cancel();

    bool isRunning() const { return timer_ && !timer_->isCompleted(); }
    // Also true for a completed timer that has not been dropped yet.
    bool holdsTimer() const { return timer_ != nullptr; }
    // Null when the slot is empty.
    const FpsTimer* timer() const { return timer_.get(); }

private:
    void advance();

    std::shared_ptr<FpsTimer> timer_;
};

} // namespace dz
