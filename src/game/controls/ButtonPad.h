#pragma once

#include "game/controls/PadButton.h"
#include "game/controls/PadState.h"

namespace dz {

struct ControlLayout;

// The jump, punch and item buttons, and the wide area over a dialogue that counts as jump. A finger belongs to the
// button it landed on until it slides off; sliding onto a button does not press it.
class ButtonPad final : public Group {
public:
    ButtonPad(Runtime& runtime, App& app, PadState& state);

    PadButton jump;
    PadButton punch;
    PadButton item;
    bool isCentreAttached = false;

    // False when the button is disabled, and so ignores it.
    bool feed(PadButton& button, ButtonPhase phase, bool slidOff = false);
    // The item button takes the icon of the target's ability.
    void showNormal(PadButton& button);
    void showAllNormal();
    void place(const ControlLayout& layout);
    void flashOver(const PadButton& button);

private:
    void onTouch(PadButton& button, TouchEvent& event);
    bool isEnabled(const PadButton& button) const;

    App& app_;
    PadState& state_;
    Image& flash_;
    Timer flashTimer_;
};

} // namespace dz
