#pragma once

#include "game/ControlTarget.h"
#include "platform/core/Mortal.h"

namespace dz {

class App;
class Group;

// The on-screen d-pad and buttons.
class Controls final : public Mortal {
public:
    Controls(App& app, Group& parent, ControlTarget& target);

    bool itemPressed = false;

    void onSceneChange(ControlTarget& /*target*/) {}
    void fadeIn(bool /*hideItemButton*/) {}
    void changeEquippedItem() {}
    // Lets go of the d-pad, if it is held, as though the finger had lifted.
    void releaseDpad() {}
    void enableAllListeners() {}
    void removeAllListeners() {}
    void enableDpadListeners() {}
    void removeDpadListeners() {}
    void hideForMenu() {}
    void bringToFront() {}
    void pause() {}
    void unpause() {}
};

} // namespace dz
