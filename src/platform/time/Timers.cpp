#include "platform/time/Timers.h"

#include "platform/time/Stopwatch.h"

#include <algorithm>
#include <cstdint>

namespace dz {

struct TimerState {
    Watch watch; // emptied when the timer is over
    Stopwatch stopwatch;
    double period = 0;
    int count = 1;
    Callback callback;
    std::int64_t timesFired = 0;

    double lateness() const { return stopwatch.elapsed() - period * static_cast<double>(timesFired + 1); }
    bool isDue() const { return watch.isAlive() && !stopwatch.isPaused() && lateness() > -kClockTolerance; }
};

void Timer::cancel() {
    if (const auto state = state_.lock()) state->watch = {};
}

void Timer::pause() {
    if (const auto state = state_.lock()) state->stopwatch.pause();
}

void Timer::resume() {
    if (const auto state = state_.lock()) state->stopwatch.resume();
}

bool Timer::isPending() const {
    const auto state = state_.lock();
    return state && state->watch.isAlive();
}

Timer Timers::after(const Scope& scope, double milliseconds, Callback callback) {
    return every(scope, milliseconds, std::move(callback), 1);
}

Timer Timers::every(const Scope& scope, double milliseconds, Callback callback, int count) {
    // A repeating timer without a period could never catch up, so it fires once a frame.
    const double period = milliseconds > 0 || count == 1 ? std::max(milliseconds, 0.0) : kFrameMilliseconds;
    timers_.push_back(
        std::make_shared<TimerState>(TimerState{scope.watch(), Stopwatch(now_), period, count, std::move(callback)}));
    return Timer(timers_.back());
}

void Timers::fireDue() {
    const std::size_t startingCount = timers_.size();
    while (true) {
        TimerState* first = nullptr;
        for (std::size_t i = 0; i < startingCount; ++i) {
            TimerState& timer = *timers_[i];
            if (timer.isDue() && (!first || timer.lateness() > first->lateness() + kClockTolerance)) first = &timer;
        }
        if (!first) break;
        if (++first->timesFired == first->count) first->watch = {};
        if (first->callback) first->callback();
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->watch.isAlive(); });
}

std::size_t Timers::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return timer->watch.isAlive(); }));
}

} // namespace dz
