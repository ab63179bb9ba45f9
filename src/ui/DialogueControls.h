#pragma once

#include "platform/core/Signal.h"

namespace dz {

// What the dialogue box needs of the level's controls.
class DialogueControls {
public:
    virtual ~DialogueControls() = default;

    // Sets the jump button's override to one that calls this on each press (touch began, key down) and swallows every
    // other event. The callback replaces the override from inside, so it must be called through a copy.
    virtual void overrideJumpPress(Callback onPress) = 0;
    virtual void fadeInJump(bool withCentreTap) = 0;
    virtual void fadeOutJump() = 0;
};

} // namespace dz
