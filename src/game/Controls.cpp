/*
 * Runs the on-screen pad by handing itself, as the shared `PadState`, to the buttons, the d-pad
 * and the keyboard. Scripts show and hide parts through fades, and most parts become enabled or
 * attached only in the callback at a fade's end. All fades share one tween, so a sequence of them
 * must leave each time to finish if its callback matters.
 */
#include "game/Controls.h"

#include "app/App.h"
#include "app/Device.h"
#include "game/controls/ButtonPad.h"
#include "game/controls/Dpad.h"
#include "model/GameData.h"
#include "platform/display/Image.h"
#include "platform/input/Input.h"

namespace dz {
namespace {

constexpr double kFadeTime = 200;

bool isFullyShown(const Node& node) {
    return node.isVisible && node.alpha() == 1;
}

} // namespace

Controls::Controls(App& app, Group& parent, ControlTarget& steered)
    : Mortal(app.runtime()), PadState{.target = &steered}, app_(app), root_(parent.add<Group>()),
      master_(root_->add<Group>()), buttons_(master_.add<ButtonPad>(app, *this)), dpad_(root_->add<Dpad>(app, *this)),
      keyboard_(*this, buttons_) {
    app.log().print("Controls: new");
    buttons_.isVisible = false;
    showAfterMenu();
    if (app.device().isSimulator)
        runtime().input().keyed.connect(scope(), [this](const KeyEvent& event) { keyboard_.onKey(event); });
}

void Controls::onSceneChange(ControlTarget& steered) {
    enableControls();
    target = &steered;
    changeEquippedItem();
    bringToFront();
}

void Controls::changeEquippedItem() {
    buttons_.showNormal(buttons_.item);
}

// Fades

void Controls::fade(Node& node, double alpha, Callback onComplete) {
    // There is one tween for every node, so fading one button also stops the fade of another,
    // along with whatever that fade would have enabled.
    fade_.cancel();
    fade_ = tween(node, {.time = kFadeTime, .alpha = alpha, .onComplete = std::move(onComplete)});
}

// The alpha drops to 0 before the node becomes visible, otherwise it could show at its old opacity
// first.
void Controls::reveal(Node& node, Callback onComplete) {
    node.setAlpha(0);
    node.isVisible = true;
    fade(node, 1, std::move(onComplete));
}

void Controls::showOnlyJump(bool isAlone) {
    buttons_.punch.conceal(isAlone);
    buttons_.item.conceal(isAlone);
    dpad_.showPictures(!isAlone);
}

void Controls::fadeIn(bool hideItemButton) {
    if (buttons_.isVisible) return;
    // Hides the layer itself, so the button stays away until `fadeInItemButton` reveals it.
    if (hideItemButton) buttons_.item.layer.isVisible = false;
    reveal(buttons_, [this, hideItemButton] { enableControls(hideItemButton); });
}

void Controls::fadeOut() {
    if (!buttons_.isVisible) return;
    disableControls();
    // With no callback the buttons stay visible at alpha 0. That makes a later `fadeIn` return
    // early, while `fadeInJump` still works because its test looks at the alpha too.
    fade(buttons_, 0);
}

void Controls::fadeInControls() {
    showOnlyJump(false);
    buttons_.showAllNormal();
    reveal(buttons_, [this] {
        enableControls();
        buttons_.jump.isAttached = buttons_.punch.isAttached = buttons_.item.isAttached = true;
        dpad_.blink();
    });
}

void Controls::fadeInItemButton() {
    // During a fade the alpha is below 1, so a second call then starts over from 0.
    if (isFullyShown(buttons_.item.layer)) return;
    reveal(buttons_.item.layer, [this] {
        itemButtonEnabled = true;
        buttons_.flashOver(buttons_.item);
    });
}

void Controls::fadeInJump(bool withCentreTap) {
    if (isFullyShown(buttons_)) return;
    showOnlyJump(true);
    buttons_.showNormal(buttons_.jump);
    reveal(buttons_, [this, withCentreTap] {
        jumpButtonEnabled = buttons_.jump.isAttached = true;
        // Only ever switched on here; `fadeOutJump` switches it off again.
        if (withCentreTap) buttons_.isCentreAttached = true;
        keyboard_.attach(); // a level that is only a scene has never attached it
    });
}

void Controls::fadeOutJump() {
    if (!buttons_.isVisible) return;
    // Input stops at once, while the picture takes the length of the fade to go. The callback then
    // hides the buttons, so that `fadeIn` works again.
    jumpButtonEnabled = buttons_.jump.isAttached = buttons_.isCentreAttached = false;
    showOnlyJump(true);
    fade(buttons_, 0, [this] { buttons_.isVisible = false; });
}

void Controls::fadeInJump2() {
    if (isFullyShown(buttons_)) return;
    showOnlyJump(true);
    buttons_.isVisible = true;
    buttons_.setAlpha(1);
    // The group is already at full opacity, so only the jump picture fades in.
    introduce(buttons_.jump, jumpButtonEnabled);
}

// Relies on `fadeInJump2` having shown the group. It must also wait for that fade to end, or the
// jump button is never enabled.
void Controls::fadeInPunch2() {
    introduce(buttons_.punch, punchButtonEnabled);
}

// `isEnabled` has to be a member flag and not a local, because the callback writes to it when the
// fade ends, long after this method has returned.
void Controls::introduce(PadButton& button, bool& isEnabled) {
    buttons_.showNormal(buttons_.jump);
    button.conceal(false);
    reveal(button.picture, [this, &button, &isEnabled] {
        isEnabled = button.isAttached = true;
        buttons_.flashOver(button);
    });
}

// Enabling and attaching

void Controls::enableControls(bool skipItemButton) {
    // The item flag is left as it was when skipped, not cleared.
    dpadEnabled = jumpButtonEnabled = punchButtonEnabled = true;
    if (!skipItemButton) itemButtonEnabled = true;
}

void Controls::disableControls() {
    jumpButtonEnabled = punchButtonEnabled = itemButtonEnabled = false;
}

void Controls::overrideJumpPress(Callback onPress) {
    // Moves and releases are swallowed, so the callback runs once per press. An empty callback
    // still installs an override, one that does nothing.
    jumpButtonOverride = [onPress = std::move(onPress)](ButtonPhase phase) {
        if (phase == ButtonPhase::Pressed && onPress) onPress();
    };
}

void Controls::releaseDpad() {
    dpad_.release();
}

void Controls::releaseItemButton() {
    // Clearing the flag also keeps a later `pause` from sending the target a release.
    itemPressed = false;
    buttons_.showNormal(buttons_.item);
}

void Controls::enableAllListeners() {
    buttons_.jump.isAttached = buttons_.punch.isAttached = buttons_.item.isAttached = true;
    buttons_.isCentreAttached = false;
    keyboard_.attach();
}

void Controls::removeAllListeners() {
    buttons_.jump.isAttached = buttons_.punch.isAttached = buttons_.item.isAttached = false;
    buttons_.isCentreAttached = false;
    keyboard_.detach();
}

void Controls::enableDpadListeners() {
    dpadEnabled = true;
    dpad_.attach();
}

void Controls::removeDpadListeners() {
    dpad_.detach();
}

// Menus

void Controls::showAfterMenu() {
    // The constructor comes through here too, so the first placing and the return from a menu
    // follow the same path.
    buttons_.place(keptOnScreen(app_.gameData().controls, app_.edges().size()));
    master_.isVisible = true;
}

// Nobody would hear a finger lift during the pause.
void Controls::pause() {
    fade_.pause();
    buttons_.showAllNormal();
    // The flag is cleared before the target is told, so a press gets one release here even if
    // `pause` is called twice.
    if (std::exchange(itemPressed, false)) target->onItemButton(ButtonPhase::Released, false);
}

} // namespace dz
