/*
 * Pulses the button's alpha between two bounds, at most one step an update, holding at the bright
 * end only. `fadeAway` takes it down to nothing from any phase.
 */
#include "ui/ContinueButton.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kAlphaStep = 0.1;
constexpr double kDimmest = 0.25;
constexpr double kBrightest = 0.95;
constexpr double kHoldMilliseconds = 1000;

} // namespace

ContinueButton::ContinueButton(Runtime& runtime, const ImageFrame& picture) : Image(runtime, picture) {
    isVisible = false;
}

void ContinueButton::startPulsing() {
    setAlpha(0);
    isVisible = true;
    phase_ = Phase::Rising;
    hold_.cancel();
}

void ContinueButton::update() {
    hold_.update();
    switch (phase_) {
    case Phase::Still: break;
    case Phase::Rising:
        if (!approach(kBrightest)) break;
        phase_ = Phase::Still;
        hold_.start(kHoldMilliseconds, [this] {
            // fadeAway() may have come during the hold, and a button that is hiding or hidden must
            // not begin to fall.
            if (phase_ == Phase::Still && isVisible) phase_ = Phase::Falling;
        });
        break;
    case Phase::Falling:
        if (approach(kDimmest)) phase_ = Phase::Rising;
        break;
    case Phase::Hiding:
        if (!approach(0)) break;
        phase_ = Phase::Still;
        isVisible = false;
        break;
    }
}

bool ContinueButton::approach(double target) {
    // The clamp yields the target itself once it is within a step, as from 0.9 to 0.95, so the
    // comparison below can be exact.
    setAlpha(std::clamp(target, alpha() - kAlphaStep, alpha() + kAlphaStep));
    return alpha() == target;
}

} // namespace dz
