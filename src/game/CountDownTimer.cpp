/*
 * Counts a level's limit down in whole ticks and calls back once at the end; disabling keeps the
 * remaining ticks for the next `enable`.
 */
#include "game/CountDownTimer.h"

namespace dz {
namespace {

// A tick is 50 ms: 90 seconds make 1800 ticks, and 1790 left read as 89.5 seconds.
constexpr int kTicksPerSecond = 20;

} // namespace

CountDownTimer::CountDownTimer(Runtime& runtime, std::optional<int> seconds, Callback onEnd)
    : Mortal(runtime), onEnd_(std::move(onEnd)) {
    if (seconds) ticksLeft_ = *seconds * kTicksPerSecond;
}

std::optional<double> CountDownTimer::getTimeRemaining() const {
    if (!ticksLeft_) return {};
    return static_cast<double>(*ticksLeft_) / kTicksPerSecond;
}

bool CountDownTimer::enable() {
    if (timer_.isPending() || !ticksLeft_ || *ticksLeft_ < 0 || !onEnd_) return false;
    timer_ = every(1000.0 / kTicksPerSecond, [this] { tick(); });
    return true;
}

void CountDownTimer::tick() {
    // A limit of 0 seconds ends on the first tick without going negative.
    if (*ticksLeft_ > 0 && --*ticksLeft_ > 0) return;
    disable();
    // Emptied before the call, so `enable` refuses from then on, even from inside the callback.
    std::exchange(onEnd_, {})();
}

} // namespace dz
