#pragma once

#include "platform/core/Mortal.h"

#include <optional>

namespace dz {

// The level's time limit. It runs on the wall clock, between `enable` and `disable`, and ends once, at zero.
class CountDownTimer final : public Mortal {
public:
    // Without seconds there is no limit.
    CountDownTimer(Runtime& runtime, std::optional<int> seconds, Callback onEnd);

    std::optional<double> getTimeRemaining() const;
    // False if it is running already or has nothing to count.
    bool enable();
    void disable() { timer_.cancel(); }

private:
    void tick();

    std::optional<int> ticksLeft_;
    Callback onEnd_;
    Timer timer_;
};

} // namespace dz
