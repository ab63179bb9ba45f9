#pragma once

#include "game/controls/Keyboard.h"
#include "game/controls/PadState.h"
#include "platform/display/Group.h"
#include "ui/DialogueControls.h"

namespace dz {

class App;
class ButtonPad;
class Dpad;
class PadButton;

// The game pad on the screen: a floating d-pad and three buttons where the player has put them, with keys for all of it
// in the simulator. It is made hidden, disabled and deaf. To react, a part must be both attached (the scene's business:
// pausing detaches) and enabled (the scripts').
//
// Fades take 200 ms, and each replaces the one under way, whose end then never comes.
class Controls final : public Mortal, public PadState, public DialogueControls {
public:
    Controls(App& app, Group& parent, ControlTarget& steered);

    // What the J key does.
    void onHideHudKey(Callback action) { keyboard_.onHideHud = std::move(action); }
    void onSceneChange(ControlTarget& steered);
    void changeEquippedItem();

    // Enables all it shows. Does nothing once the buttons have been shown, even if `fadeOut` has since faded them.
    void fadeIn(bool hideItemButton = false);
    // Disables the buttons at once.
    void fadeOut();
    // Brings the whole pad back after a scene: shown, attached and enabled, with a blink of the d-pad.
    void fadeInControls();
    void fadeInItemButton();
    // For a dialogue: jump alone. Does nothing while the pad is fully shown.
    void fadeInJump(bool withCentreTap) override;
    void fadeOutJump() override;
    // For the tutorial: one button after the other, at full opacity and with a flash.
    void fadeInJump2();
    void fadeInPunch2();

    void enableControls(bool skipItemButton = false);
    // The three buttons; the d-pad is left alone.
    void disableControls();
    void disableDpad() { dpadEnabled = false; }
    void overrideJumpPress(Callback onPress) override;

    // Stops the target and puts the d-pad away, as though its finger had lifted.
    void releaseDpad();
    // Without a word to the target.
    void releaseItemButton();

    // The buttons and the keys.
    void enableAllListeners();
    void removeAllListeners();
    // Also enables the d-pad.
    void enableDpadListeners();
    void removeDpadListeners();

    void hideForMenu() { master_.isVisible = false; }
    // The buttons come back at their saved places.
    void showAfterMenu();
    void bringToFront() { root_->toFront(); }
    // Holds the running fade, and lets go of the item button.
    void pause();
    void unpause() { fade_.resume(); }

private:
    void onDestroy() override { root_.destroy(); }
    void fade(Node& node, double alpha, Callback onComplete = {});
    void reveal(Node& node, Callback onComplete);
    void showOnlyJump(bool isAlone);
    void introduce(PadButton& button, bool& isEnabled);

    App& app_;
    ScopedNode<Group> root_;
    Group& master_;
    ButtonPad& buttons_;
    Dpad& dpad_;
    Keyboard keyboard_;
    Tween fade_;
};

} // namespace dz
