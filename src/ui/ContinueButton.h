#pragma once

#include "platform/display/Image.h"
#include "util/FpsTimer.h"

namespace dz {

// The small jump button in the corner of the dialogue box, which pulses while a page waits for the press.
class ContinueButton final : public Image {
public:
    ContinueButton(Runtime& runtime, const ImageFrame& picture);

    void startPulsing();
    void fadeAway() { phase_ = Phase::Hiding; }
    void update();

private:
    enum class Phase { Still, Rising, Falling, Hiding };

    // Moves the alpha one step, and answers whether it has arrived.
    bool approach(double target);

    Phase phase_ = Phase::Still;
    TimerSlot hold_;
};

} // namespace dz
