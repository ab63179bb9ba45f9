#pragma once

#include "game/ControlTarget.h"

#include <functional>

namespace dz {

// What the player holds at the moment, and which parts of the pad react. The hero, the grapple, ladders and meshes read
// it; scripts also write it.
struct PadState {
    bool upPressed = false;
    bool downPressed = false;
    bool leftPressed = false;
    bool rightPressed = false;
    bool itemPressed = false;
    // A finger is steering.
    bool dpadActive = false;

    // A disabled d-pad ignores the lift of its finger too: follow with `releaseDpad`.
    bool dpadEnabled = false;
    bool jumpButtonEnabled = false;
    bool punchButtonEnabled = false;
    bool itemButtonEnabled = false;

    // The ring shows no direction, whatever is held.
    bool alwaysDpadNone = false;
    // Gets the jump button's events in place of the target. It may replace or clear itself.
    std::function<void(ButtonPhase)> jumpButtonOverride;

    // Never null.
    ControlTarget* target = nullptr;
};

} // namespace dz
