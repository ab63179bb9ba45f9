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
    std::uint64_t age = 0;
    // Resumed since it last took its place among the waiting, which put it there too early.
    bool isResumed = false;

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
    state->isResumed = true;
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
        TimerState{scope.watch(), resumes_, Stopwatch(now_), period, count, std::move(callback), 0, made_++}));
    started_.push_back(timers_.back());
    return Timer(timers_.back());
}

namespace {

// Among those due within the clock's tolerance of each other, the oldest first.
template <class Waiting>
bool firesLater(const Waiting& a, const Waiting& b) {
    if (a.dueAt > b.dueAt + kClockTolerance) return true;
    return !(b.dueAt > a.dueAt + kClockTolerance) && a.age > b.age;
}

} // namespace

void Timers::wait(const std::shared_ptr<TimerState>& timer) {
    if (!timer->watch.isAlive()) return;
    timer->isResumed = false;
    waiting_.push_back({now_ - timer->lateness(), timer->age, timer});
    std::push_heap(waiting_.begin(), waiting_.end(), firesLater<Waiting>);
}

// A resume moves a timer's time on; after one, every timer takes its place again.
void Timers::waitAll() {
    waiting_.clear();
    started_.clear();
    for (const auto& timer : timers_)
        wait(timer);
    resumesWaited_ = *resumes_;
}

void Timers::fireDue() {
    // The timers wait in a heap with the soonest on top, and among those equally soon the oldest. One that fires goes
    // back in, and fires again at once while it has periods to catch up on; a paused one waits aside for a callback
    // that resumes it. One started by a callback joins the heap at the next frame.
    if (*resumes_ != resumesWaited_) {
        waitAll();
    } else {
        for (const auto& timer : std::exchange(started_, {}))
            wait(timer);
    }
    std::vector<std::shared_ptr<TimerState>> paused;
    std::vector<std::shared_ptr<TimerState>> finished;
    const auto takeTop = [&] {
        std::pop_heap(waiting_.begin(), waiting_.end(), firesLater<Waiting>);
        std::shared_ptr<TimerState> timer = std::move(waiting_.back().timer);
        waiting_.pop_back();
        return timer;
    };
    while (!waiting_.empty()) {
        TimerState& top = *waiting_.front().timer;
        if (!top.watch.isAlive()) {
            takeTop();
        } else if (top.isResumed) {
            wait(takeTop());
        } else if (top.stopwatch.isPaused()) {
            // A paused one leaves the heap, and every timer takes its place again after the next resume; one that
            // was due when it stopped waits aside for a callback of this frame that resumes it.
            if (top.lateness() > -kClockTolerance)
                paused.push_back(takeTop());
            else
                takeTop();
        } else if (top.lateness() <= -kClockTolerance) {
            break;
        } else {
            const std::shared_ptr<TimerState> timer = takeTop();
            if (++timer->timesFired == timer->count) timer->watch = {};
            const std::uint64_t resumes = *resumes_;
            if (timer->callback) timer->callback();
            if (!timer->watch.isAlive()) finished.push_back(timer);
            wait(timer);
            if (*resumes_ == resumes) continue;
            for (const auto& waiting : std::exchange(paused, {}))
                wait(waiting);
        }
    }
    // What a finished timer's callback holds goes with the frame in which it fired for the last time. The finished
    // are swept out of the list once as many have come since the last sweep as it kept, and out of the heap once
    // they crowd it.
    for (const auto& timer : finished)
        timer->callback = nullptr;
    if (timers_.size() >= 2 * keptAtLastSweep_ + 64) {
        std::erase_if(timers_, [](const auto& timer) { return !timer->watch.isAlive(); });
        keptAtLastSweep_ = timers_.size();
    }
    if (waiting_.size() >= 2 * timers_.size() + 64) waitAll();
}

std::size_t Timers::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return timer->watch.isAlive(); }));
}

} // namespace dz
