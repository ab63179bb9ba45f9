#include "platform/time/Timers.h"

#include "platform/time/Stopwatch.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace dz {

struct TimerState {
    Watch watch;                            // emptied when the timer is over
    std::shared_ptr<std::uint64_t> resumes; // of all timers of its clock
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
    const auto state = state_.lock();
    if (!state || !state->stopwatch.isPaused()) return;
    state->stopwatch.resume();
    ++*state->resumes;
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
    timers_.push_back(std::make_shared<TimerState>(
        TimerState{scope.watch(), resumes_, Stopwatch(now_), period, count, std::move(callback)}));
    return Timer(timers_.back());
}

void Timers::fireDue() {
    // The timers that are due wait in a heap with the latest on top, and among those equally late the oldest. One
    // that fires goes back in while it has periods to catch up on; a paused one waits aside for a callback that
    // resumes it.
    struct Due {
        double lateness;
        std::size_t index;
    };
    const auto firesLater = [](const Due& a, const Due& b) {
        if (b.lateness > a.lateness + kClockTolerance) return true;
        return !(a.lateness > b.lateness + kClockTolerance) && a.index > b.index;
    };
    std::vector<Due> due;
    std::vector<std::size_t> paused;
    const auto offer = [&](std::size_t index) {
        const TimerState& timer = *timers_[index];
        if (!timer.watch.isAlive() || timer.lateness() <= -kClockTolerance) return;
        if (timer.stopwatch.isPaused()) {
            paused.push_back(index);
            return;
        }
        due.push_back({timer.lateness(), index});
        std::push_heap(due.begin(), due.end(), firesLater);
    };
    const std::size_t startingCount = timers_.size();
    for (std::size_t i = 0; i < startingCount; ++i)
        offer(i);
    while (!due.empty()) {
        std::pop_heap(due.begin(), due.end(), firesLater);
        const std::size_t index = due.back().index;
        due.pop_back();
        TimerState& timer = *timers_[index];
        if (!timer.isDue()) {
            offer(index);
            continue;
        }
        if (++timer.timesFired == timer.count) timer.watch = {};
        const std::uint64_t resumes = *resumes_;
        if (timer.callback) timer.callback();
        offer(index);
        if (*resumes_ == resumes) continue;
        for (const std::size_t waiting : std::exchange(paused, {}))
            offer(waiting);
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->watch.isAlive(); });
}

std::size_t Timers::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return timer->watch.isAlive(); }));
}

} // namespace dz
