/*
 * Turns touches on three buttons and a central area into phases for the control target, and keeps
 * the buttons' pictures in step. A touch passes through onTouch, which settles the finger's focus,
 * into feed, which picks the receiver; a caller with no finger can enter at feed directly. Both
 * consult the enabled flags in the shared PadState. The target must be set in that state before
 * construction, since the item button's first picture comes from its ability.
 */
#include "game/controls/ButtonPad.h"

#include "app/App.h"
#include "app/Config.h"
#include "model/ControlLayout.h"
#include "platform/input/Input.h"
#include "ui/Pictures.h"

namespace dz {
namespace {

// A cancelled touch counts as released, like an ended one, so a press does not stay open.
ButtonPhase phaseOf(TouchPhase phase) {
    if (phase == TouchPhase::Began) return ButtonPhase::Pressed;
    return phase == TouchPhase::Moved ? ButtonPhase::Moved : ButtonPhase::Released;
}

bool isStrictlyInside(Vec2 point, const Rect& area) {
    return point.x > area.left() && point.x < area.right() && point.y > area.top() && point.y < area.bottom();
}

} // namespace

ButtonPad::ButtonPad(Runtime& runtime, App& app, PadState& state)
    : Group(runtime), jump(app, *this, kJumpButtonFrame), punch(app, *this, kPunchButtonFrame),
      item(app, *this, itemButtonFrame(state.target->equippedAbility())), app_(app), state_(state),
      flash_(addPicture(item.layer, app.atlas(AtlasId::UISprites).frame("ItemButtonFlash"), {})) {
    flash_.isVisible = false;
    for (PadButton* button : {&jump, &punch, &item}) {
        button->touchArea.touched().connect(scope(), [this, button](TouchEvent& event) {
            if (button->isAttached) onTouch(*button, event);
        });
    }
    auto& centre = add<HitRect>(app.edges().center() + Vec2{-3, -45}, Size{470, 100});
    centre.touched().connect(scope(), [this](TouchEvent& event) {
        if (isCentreAttached) onTouch(jump, event);
    });
}

void ButtonPad::onTouch(PadButton& button, TouchEvent& event) {
    // Asked before the focus is taken, so that a disabled button does not claim a finger.
    if (!isEnabled(button)) return;
    const bool slidOff =
        event.phase == TouchPhase::Moved && !isStrictlyInside(event.position, event.target->contentBounds());
    if (event.phase == TouchPhase::Began) runtime().input().setFocus(*event.target, event.id);
    if (slidOff) runtime().input().clearFocus(event.id);
    event.isHandled = feed(button, phaseOf(event.phase), slidOff);
}

bool ButtonPad::isEnabled(const PadButton& button) const {
    // The item button also needs a visible picture, so it is dead while concealed or while its
    // frame is empty.
    if (&button == &item) return state_.itemButtonEnabled && item.picture.isVisible;
    return &button == &jump ? state_.jumpButtonEnabled : state_.punchButtonEnabled;
}

bool ButtonPad::feed(PadButton& button, ButtonPhase phase, bool slidOff) {
    if (!isEnabled(button)) return false;
    const bool isPress = phase == ButtonPhase::Pressed;
    const bool isLetGo = phase == ButtonPhase::Released || slidOff;
    // A press or a move resets the other two buttons; a release or a slide-off resets this one
    // alone. If punch is pressed while jump looks pressed, jump goes back to normal.
    for (PadButton* each : {&jump, &punch, &item}) {
        if ((each == &button) == isLetGo) showNormal(*each);
    }
    if (isPress) button.showPressed(true);

    if (&button == &item) {
        // A move that stays on the button leaves the flag as it was.
        if (isPress || isLetGo) state_.itemPressed = isPress;
        state_.target->onItemButton(phase, slidOff);
    } else if (&button == &punch) {
        state_.target->onPunchButton(phase);
    } else if (const auto takeOver = state_.jumpButtonOverride) { // a copy, since it may replace itself
        takeOver(phase);
    } else {
        state_.target->onJumpButton(phase);
    }
    return true;
}

void ButtonPad::showNormal(PadButton& button) {
    // The frame must be set first, because showPressed builds the picture's name from it.
    if (&button == &item) item.setFrame(itemButtonFrame(state_.target->equippedAbility()));
    button.showPressed(false);
}

void ButtonPad::showAllNormal() {
    for (PadButton* button : {&jump, &punch, &item})
        showNormal(*button);
}

void ButtonPad::place(const ControlLayout& layout) {
    jump.moveTo(layout.jumpButton);
    punch.moveTo(layout.punchButton);
    item.moveTo(layout.itemButton);
}

void ButtonPad::flashOver(const PadButton& button) {
    flash_.setPosition(button.picture.position());
    flash_.isVisible = true;
    // Otherwise the timer of an earlier flash could hide this one too soon.
    flashTimer_.cancel();
    flashTimer_ = after(app_.config().buttonRolloverTimeInMs, [this] { flash_.isVisible = false; });
}

} // namespace dz
