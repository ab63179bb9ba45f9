#pragma once

#include "model/Enums.h"
#include "platform/core/Mortal.h"

#include <optional>
#include <vector>

namespace dz {

class App;
class Group;
class Player;

// Hearts, water, parts, gears and time, over the App's current level.
class Hud final : public Mortal {
public:
    Hud(App& app, Group& parent, Player& player, std::optional<double> timeRemaining,
        std::function<void(bool isSystemEvent)> onMenu);

    void updateHp(int /*hp*/, int /*maxHp*/) {}
    void updateWater(double /*stamina*/, double /*maxStamina*/) {}
    void updateScrap(int /*parts*/) {}
    void updateGears(const std::vector<GearStatus>& /*gearStatus*/) {}
    void updateTime(std::optional<double> /*seconds*/) {}

    void onSceneChange(Player& /*player*/) {}
    void show() {}
    void fadeInPlayerMeter() {}
    void hideForMenu() {}
    void bringToFront() {}
    void enableAllListeners() {}
    void removeAllListeners() {}
    void pause() {}
    void unpause() {}
};

} // namespace dz
