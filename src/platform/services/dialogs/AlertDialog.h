#pragma once

#include "platform/services/dialogs/AlertPanel.h"
#include "platform/services/dialogs/Dialog.h"

namespace dz {

class Image;

// An alert on the screen. A button acts when the finger or key that pressed it lets go; the arrows, A, D and Tab
// choose, Enter and Space press, and Back dismisses.
class AlertDialog final : public Dialog {
public:
    AlertDialog(Runtime& runtime, const Alert& alert, AlertCallback onChoice);

private:
    void onKey(const KeyEvent& event) override;
    void onTouch(const TouchEvent& event) override;
    void show(int selectedButton, bool isPressed);

    AlertPanel panel_;
    AlertCallback onChoice_;
    Image& picture_;
    int selected_ = 0;
    bool isPressed_ = false;
    std::optional<Key> heldKey_;
    std::optional<int> heldTouch_;
};

} // namespace dz
