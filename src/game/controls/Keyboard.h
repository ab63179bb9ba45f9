#pragma once

#include "game/controls/PadState.h"
#include "platform/core/Signal.h"
#include "platform/input/Events.h"

#include <vector>

namespace dz {

class ButtonPad;

// The simulator's keys: W, A, S and D steer, ' jumps, ; punches and Enter uses the ability. H and G fill hearts and
// water, and J hides the HUD.
class Keyboard {
public:
    Keyboard(PadState& state, ButtonPad& buttons) : state_(state), buttons_(buttons) {}

    Callback onHideHud;

    // A key that was let go in the meantime is released now, so that the hero does not run on by himself.
    void attach();
    void detach() { isAttached_ = false; }
    void onKey(const KeyEvent& event);

private:
    void press(Key key);
    void steer(Key key);
    void release(Key key);
    bool* flagOf(Key key) const;

    PadState& state_;
    ButtonPad& buttons_;
    bool isAttached_ = false;
    std::vector<Key> held_;
    std::vector<Key> owedReleases_;
};

} // namespace dz
