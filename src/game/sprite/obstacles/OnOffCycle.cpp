/*
 * Flips a state and reports it through a callback: a phase's timer does the flip, and update()
 * times the next phase once it finds the slot empty.
 */
#include "game/sprite/obstacles/OnOffCycle.h"

#include <utility>

namespace dz {

OnOffCycle::OnOffCycle(double onTime, double offTime, Switch onSwitch)
    : onTime_(onTime), offTime_(offTime), onSwitch_(std::move(onSwitch)) {}

void OnOffCycle::start(bool isOn) {
    switchTo(isOn);
    isRunning_ = true;
}

void OnOffCycle::startAfter(double delay, bool isOn) {
    delay_.start(delay, [this, isOn] { start(isOn); });
}

void OnOffCycle::startCountingAfter(double delay, bool isOn) {
    delay_.start(delay, [this, isOn] {
        start(isOn);
        timePhase();
    });
}

void OnOffCycle::update() {
    // delay_ goes first, so that a phase set by startCountingAfter's callback is counted by phase_
    // in this same update.
    delay_.update();
    phase_.update();
    if (isRunning_ && !phase_.holdsTimer()) timePhase();
}

void OnOffCycle::switchTo(bool isOn) {
    isOn_ = isOn;
    onSwitch_(isOn);
}

void OnOffCycle::timePhase() {
    phase_.start(isOn_ ? onTime_ : offTime_, [this] { switchTo(!isOn_); });
}

} // namespace dz
