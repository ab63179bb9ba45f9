/*
 * Maps key events onto the pad's buttons and the control target. Buttons go through
 * ButtonPad::feed, while directions call the target directly and set flags in the shared PadState.
 * A direction let go while detached is queued and released by the next attach; held_ keeps a
 * button key from being fed twice during one press.
 */
#include "game/controls/Keyboard.h"

#include "game/controls/ButtonPad.h"

#include <algorithm>
#include <utility>

namespace dz {

void Keyboard::attach() {
    isAttached_ = true;
    for (const Key key : std::exchange(owedReleases_, {}))
        release(key);
}

void Keyboard::onKey(const KeyEvent& event) {
    if (event.phase == KeyPhase::Down) {
        if (isAttached_) press(event.key);
        return;
    }
    std::erase(held_, event.key);
    if (isAttached_) {
        release(event.key);
    } else if (const bool* isHeld = flagOf(event.key); isHeld != nullptr && *isHeld) {
        owedReleases_.push_back(event.key);
    }
}

void Keyboard::press(Key key) {
    const auto pressOnce = [&](PadButton& button) {
        if (std::find(held_.begin(), held_.end(), key) != held_.end()) return;
        // Only an accepted press is remembered, so a key refused by a disabled button can try
        // again on its next Down event.
        if (buttons_.feed(button, ButtonPhase::Pressed)) held_.push_back(key);
    };
    // steer writes through the pointer from flagOf, so only the four direction keys may reach it.
    if (flagOf(key) != nullptr && state_.dpadEnabled) steer(key);
    if (key == Key::Apostrophe) pressOnce(buttons_.jump);
    if (key == Key::Semicolon) pressOnce(buttons_.punch);
    if (key == Key::Enter) pressOnce(buttons_.item);
    if (key == Key::J && onHideHud) onHideHud();
    if (key == Key::H && state_.itemButtonEnabled) state_.target->fillHearts();
    if (key == Key::G && state_.itemButtonEnabled) state_.target->fillWater();
}

void Keyboard::steer(Key key) {
    ControlTarget& target = *state_.target;
    if (key == Key::A) target.left();
    if (key == Key::D) target.right();
    if (key == Key::S) target.down(false);
    if (key == Key::W) target.up(false);
    *flagOf(key) = true;
}

// Letting go of any direction stops the target, even while another is held.
void Keyboard::release(Key key) {
    // Only the item button is told of its release; the other two just get their normal picture
    // back below.
    if (key == Key::Enter) buttons_.feed(buttons_.item, ButtonPhase::Released);
    if (bool* isHeld = flagOf(key)) {
        state_.target->stop();
        *isHeld = false;
    }
    if (key == Key::S) state_.target->onDownReleased();
    buttons_.showAllNormal();
}

bool* Keyboard::flagOf(Key key) const {
    switch (key) {
    case Key::A: return &state_.leftPressed;
    case Key::D: return &state_.rightPressed;
    case Key::S: return &state_.downPressed;
    case Key::W: return &state_.upPressed;
    default: return nullptr;
    }
}

} // namespace dz
