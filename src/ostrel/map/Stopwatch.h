#pragma once

#include <chrono>

namespace dz::ostrel {

// Real time, for the log alone: the game's clock stands still within a frame.
class Stopwatch {
public:
    long long milliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

} // namespace dz::ostrel
