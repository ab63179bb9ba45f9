#pragma once

#include <chrono>
#include <optional>

namespace dz {

// Measures the time gone by in milliseconds, leaving out its pauses: on somebody else's clock, or without one on the
// machine's, for reports of how long a job took while the game's own clock stands still within a frame.
class Stopwatch {
public:
    Stopwatch() : start_(read()) {}
    explicit Stopwatch(const double& clock) : clock_(&clock), start_(clock) {}

    double elapsed() const { return pausedAt_.value_or(read()) - start_; }
    bool isPaused() const { return pausedAt_.has_value(); }

    void pause() { pausedAt_ = pausedAt_.value_or(read()); }
    void resume() {
        start_ += read() - pausedAt_.value_or(read());
        pausedAt_.reset();
    }

private:
    double read() const {
        if (clock_) return *clock_;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    const double* clock_ = nullptr;
    double start_;
    std::optional<double> pausedAt_;
};

} // namespace dz
