/*
 * Turns keys and touches into one choice on a painted alert. A press is remembered in `heldKey_`
 * or `heldTouch_`, and the callback runs only when that same key or finger is released. Both paths
 * go through `show`, which keeps the selection and the picture in step.
 */
#include "platform/services/dialogs/AlertDialog.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Textures.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kDimming = 0.65;

} // namespace

// `panel_` must stay declared before `picture_`, which is painted from it. The first picture
// matches the initial `selected_` and `isPressed_`, as `show` assumes.
AlertDialog::AlertDialog(Runtime& runtime, const Alert& alert, AlertCallback onChoice)
    : Dialog(runtime, kDimming), panel_(alert, runtime.display().screen().content), onChoice_(std::move(onChoice)),
      picture_(add<Image>(frameOf(panel_.paint(0, false)))) {}

void AlertDialog::onKey(const KeyEvent& event) {
    if (event.phase == KeyPhase::Up) {
        if (event.key == heldKey_) onChoice_(event.key == Key::Back ? std::nullopt : std::optional(selected_ + 1));
        return;
    }
    // Another key going down cancels a pending press: Enter, then Left, then releasing Enter
    // chooses nothing.
    heldKey_.reset();
    heldTouch_.reset();
    switch (event.key) {
    case Key::Left:
    case Key::A: show(std::max(selected_ - 1, 0), false); break;
    case Key::Right:
    case Key::D: show(std::min(selected_ + 1, panel_.buttonCount() - 1), false); break;
    // Tab wraps round, from button 2 of three back to 0, while the arrows stop at the ends.
    case Key::Tab: show((selected_ + 1) % panel_.buttonCount(), false); break;
    case Key::Enter:
    case Key::Space:
    case Key::Back:
        heldKey_ = event.key;
        show(selected_, event.key != Key::Back);
        break;
    default: show(selected_, false); break;
    }
}

void AlertDialog::onTouch(const TouchEvent& event) {
    const std::optional<int> button = panel_.buttonAt(event.position - picture_.contentBounds().topLeft());
    if (event.phase == TouchPhase::Began && button) {
        heldKey_.reset();
        heldTouch_ = event.id;
        show(*button, true);
    } else if (event.id == heldTouch_) {
        // Sliding off the button lifts it and sliding back presses it again; only a finger that
        // ends over it chooses.
        const bool isOver = button == selected_;
        const bool continues = event.phase == TouchPhase::Moved;
        show(selected_, isOver && continues);
        if (!continues) heldTouch_.reset();
        if (isOver && event.phase == TouchPhase::Ended) onChoice_(selected_ + 1);
    }
}

void AlertDialog::show(int selectedButton, bool isPressed) {
    // Each change repaints the whole panel, so finger moves that alter nothing stop here.
    if (selectedButton == selected_ && isPressed == isPressed_) return;
    selected_ = selectedButton;
    isPressed_ = isPressed;
    picture_.setPicture(frameOf(panel_.paint(selected_, isPressed_)));
}

} // namespace dz
