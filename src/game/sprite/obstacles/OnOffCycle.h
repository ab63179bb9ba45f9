#pragma once

#include "util/FpsTimer.h"

#include <functional>

namespace dz {

// Switches something on and off in turn, counting its owner's updates. Each phase lasts its time and one update more,
// since a phase's timer is set in the update after the last one fired.
class OnOffCycle {
public:
    using Switch = std::function<void(bool isOn)>;

    OnOffCycle(double onTime, double offTime, Switch onSwitch);

    // Switches to the first phase, now or after a delay.
    void start(bool isOn);
    void startAfter(double delay, bool isOn);
    // The same, but the update that ends the delay already counts towards the first phase.
    void startCountingAfter(double delay, bool isOn);
    void update();

    // Still false during the very first switch.
    bool isRunning() const { return isRunning_; }

private:
    void switchTo(bool isOn);
    void timePhase();

    double onTime_;
    double offTime_;
    Switch onSwitch_;
    TimerSlot delay_;
    TimerSlot phase_;
    bool isOn_ = false;
    bool isRunning_ = false;
};

} // namespace dz
