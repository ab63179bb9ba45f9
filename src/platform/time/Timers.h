#pragma once

#include "platform/core/Signal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace dz {

inline constexpr int kFramesPerSecond = 30;
inline constexpr double kFrameMilliseconds = 1000.0 / kFramesPerSecond;
// The period is no exact binary fraction. Times this close count as equal, so that 1000 ms is always 30 frames.
inline constexpr double kClockTolerance = 1e-4;

struct TimerState;

// Refers to a wall-clock timer. Dropping it leaves the timer running; on an empty or finished one every call does
// nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

    void cancel();
    void pause();
    void resume();
    // True until it has fired for the last time or was cancelled.
    bool isPending() const;

private:
    std::weak_ptr<TimerState> state_;
};

// Wall-clock timers. They fire between frames, in order of their due time and then of their age; one that was started
// by another's callback waits for the next frame, and a repeating one catches up on every period it missed.
class Timers {
public:
    static constexpr int kEndless = 0;

    Timer after(const Scope& scope, double milliseconds, Callback callback);
    Timer every(const Scope& scope, double milliseconds, Callback callback, int count = kEndless);

    // Moves the clock without firing anything, so that input handlers already start their timers from the new time.
    void setTime(double nowMilliseconds) { now_ = nowMilliseconds; }
    void fireDue();
    std::size_t pendingCount() const;

private:
    // A timer waiting for its time, by the clock's time at which it falls due.
    struct Waiting {
        double dueAt;
        std::uint64_t age;
        std::shared_ptr<TimerState> timer;
    };

    void wait(const std::shared_ptr<TimerState>& timer);
    void waitAll();

    std::vector<std::shared_ptr<TimerState>> timers_; // oldest first
    // The soonest on top: a frame looks at the timers that fall due in it, not at all of them.
    std::vector<Waiting> waiting_;
    // Started since the last firing, to wait from the next.
    std::vector<std::shared_ptr<TimerState>> started_;
    std::shared_ptr<std::uint64_t> resumes_ = std::make_shared<std::uint64_t>(0);
    std::uint64_t resumesWaited_ = 0;
    std::uint64_t made_ = 0;
    std::size_t keptAtLastSweep_ = 0;
    double now_ = 0;
};

} // namespace dz
