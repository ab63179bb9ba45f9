#pragma once

#include "platform/display/Group.h"

namespace dz {

// The base of native dialogs: it dims the game, takes all new input from it, and has its origin at the screen's centre.
class Dialog : public Group {
protected:
    Dialog(Runtime& runtime, double dimming);

    virtual void onKey(const KeyEvent&) {}
    virtual void onTouch(const TouchEvent&) {}
};

} // namespace dz
