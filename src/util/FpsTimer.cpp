#include "util/FpsTimer.h"

#include "platform/time/Timers.h"

#include <algorithm>
#include <cmath>

namespace dz {

int framesIn(double milliseconds) {
    constexpr double kLongest = 1e9;
    // Multiplying first keeps a whole number of frames exact, so that it is not rounded up.
    const double frames = std::ceil(milliseconds * kFramesPerSecond / 1000);
    return frames > 0 ? static_cast<int>(std::min(frames, kLongest)) : 0;
}

FpsTimer::FpsTimer(double milliseconds, Callback onComplete, Mode mode)
    : FpsTimer(Frames{framesIn(milliseconds)}, std::move(onComplete), mode) {}

FpsTimer::FpsTimer(Frames frames, Callback onComplete, Mode mode)
    : onComplete_(std::move(onComplete)), totalFrames_(frames.count), mode_(mode) {}

void FpsTimer::update() {
    if (isSilenced_ || ++currentFrame_ < totalFrames_) return;
    if (mode_ == Mode::Once) {
        complete();
        return;
    }
    if (onComplete_) onComplete_();
    currentFrame_ = 0;
}

void FpsTimer::complete() {
    if (isSilenced_) return;
    isSilenced_ = true;
    if (onComplete_) onComplete_();
    isCompleted_ = true;
}

void TimerSlot::start(double milliseconds, Callback onComplete) {
    timer_ = std::make_shared<FpsTimer>(milliseconds, std::move(onComplete));
}

void TimerSlot::startRepeating(double milliseconds, Callback onComplete) {
    timer_ = std::make_shared<FpsTimer>(milliseconds, std::move(onComplete), FpsTimer::Mode::Repeating);
}

// Here and in `advance`, a second reference keeps the timer whole while its callback refills or empties the slot.
void TimerSlot::complete() {
    if (const auto timer = timer_) timer->complete();
}

void TimerSlot::cancel() {
    timer_.reset();
}

void TimerSlot::advance() {
    const auto timer = timer_;
    if (timer->isCompleted()) {
        timer_.reset();
    } else {
        timer->update();
    }
}

} // namespace dz
