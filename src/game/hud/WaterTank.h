#pragma once

#include "game/hud/Gauge.h"
#include "ui/Menu.h"

namespace dz {

// The water meter in the top-left corner. Its frame is a button.
class WaterTank final : public Group {
public:
    // The tank gives the button its look, its place and its sound.
    WaterTank(Runtime& runtime, const App& app, Menu& menu, ButtonOptions button);

    void show(double stamina, double maxStamina) { water_->show(stamina, maxStamina); }

private:
    Gauge* water_;
};

} // namespace dz
