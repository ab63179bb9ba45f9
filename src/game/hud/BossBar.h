#pragma once

#include "game/hud/Gauge.h"

namespace dz {

class App;

// "-BOSS-" over the boss's health, in the clock's place.
class BossBar final : public Group {
public:
    BossBar(Runtime& runtime, App& app, bool isSmall);

    void show(double hp, double maxHp) { health_->show(hp, maxHp); }

private:
    Gauge* health_;
};

} // namespace dz
