#pragma once

#include <optional>

namespace dz {

// Measures the time gone by on somebody else's clock, leaving out its pauses.
class Stopwatch {
public:
    explicit Stopwatch(const double& clock) : clock_(clock), start_(clock) {}

    double elapsed() const { return pausedAt_.value_or(clock_) - start_; }
    bool isPaused() const { return pausedAt_.has_value(); }

    void pause() { pausedAt_ = pausedAt_.value_or(clock_); }
    void resume() {
        start_ += clock_ - pausedAt_.value_or(clock_);
        pausedAt_.reset();
    }

private:
    const double& clock_;
    double start_;
    std::optional<double> pausedAt_;
};

} // namespace dz
