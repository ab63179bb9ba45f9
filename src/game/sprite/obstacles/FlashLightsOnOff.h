#pragma once

#include "game/sprite/Sprite.h"

#include <span>

namespace dz {

// Switches the level's lights off or on for a script, with a short flicker. In the dark everything that can be touched
// is a silhouette against the greyed background.
class FlashLightsOnOff final : public Sprite {
public:
    FlashLightsOnOff(Level& level, const ObjectRecord& object);

    // Either abandons a flicker that is under way.
    void turnOffByScript();
    void turnOnByScript();

    void update() override { flicker_.update(); }

private:
    // Waits each of the times in turn, and switches after each: first to `isLit`, then back, and so on.
    void flicker(std::span<const double> waits, bool isLit);
    void off();
    void on();
    void paint(bool isLit);

    TimerSlot flicker_;
};

} // namespace dz
