#include "ostrel/Steps.h"

#include "platform/time/Timers.h"

#include <algorithm>
#include <cmath>

namespace dz::ostrel {
namespace {

// A time of exactly so many frames must not gain one through rounding.
constexpr double kRoundingSlack = 1e-9;
constexpr double kMostUpdates = 1e9;

} // namespace

int updatesFor(double milliseconds) {
    const double updates = std::ceil(milliseconds * kFramesPerSecond / 1000 - kRoundingSlack);
    return updates >= 1 ? static_cast<int>(std::min(updates, kMostUpdates)) : 1;
}

Steps::Steps(double distance, Timing timing)
    : distance_(distance), curve_(timing.transition ? timing.transition : easing::linear),
      count_(updatesFor(timing.time)) {}

double Steps::take() {
    if (isEmpty()) return 0;
    const double before = covered_;
    if (++taken_ == count_) {
        covered_ = distance_;
    } else {
        // Some curves do not start at zero; what they skip is spread over the whole move.
        const double skipped = curve_(0, count_, 0, 1);
        covered_ = (curve_(taken_, count_, 0, distance_) - skipped * distance_) / (1 - skipped);
    }
    return covered_ - before;
}

double Ramp::advance() {
    value_ += steps_.take();
    if (steps_.isEmpty()) value_ = target_;
    return value_;
}

} // namespace dz::ostrel
