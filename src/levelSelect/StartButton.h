#pragma once

#include "ui/LabelPlace.h"
#include "ui/Menu.h"
#include "util/FpsTimer.h"

namespace dz {

// The world map's START. Its label flashes while the marker stands. It fades away when he sets out, and comes back
// when he arrives or has been walking for a while, unless his goal is locked.
class StartButton final : public Group {
public:
    StartButton(Runtime& runtime, App& app, Menu& menu, Callback onPress, Callback action);
    static LabelPlaces labelPlaces();

    void onWalk(bool isGoalOpen);
    void onArrival();
    void update();

private:
    // White now, orange once the first period is over.
    void startFlashing();
    void flashNext();
    void fadeBack();

    MenuButton* button_ = nullptr;
    Node* label_ = nullptr;
    Tween fade_;
    TimerSlot fadeBack_;
    TimerSlot flash_;
    bool isFlashing_ = false;
    bool isOrange_ = false;
};

} // namespace dz
