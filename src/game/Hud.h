#pragma once

#include "model/Enums.h"
#include "ui/LabelPlace.h"
#include "ui/Menu.h"

#include <optional>
#include <string_view>
#include <vector>

namespace dz {

class BitmapFont;
class BossBar;
class Clock;
class Hints;
class IconRow;
class PartsCounter;
class Player;
class WaterTank;

// The head-up display. Its meter shows water, hearts, gears, parts, and the time or the boss's health; a tap on the
// tank equips the next ability. The top-right corner holds the pause button, or "SKIP" while a scene has borrowed it.
// It is made hidden and deaf, and stays through a change of sub-scene.
class Hud final : public Mortal {
public:
    Hud(App& app, Group& parent, Player& player, std::optional<double> timeRemaining,
        std::function<void(bool isSystemEvent)> onMenu);

    // While a scene has the back key, it does not open the pause menu.
    bool isBackKeyLent = false;

    // The pause button's look, place and sound, also for whoever draws a copy of it.
    static ButtonOptions pauseButton(const App& app);
    static LabelPlaces labelPlaces(const App& app);

    void updateHp(int hp, int maxHp);
    void updateWater(double stamina, double maxStamina);
    void updateScrap(int parts);
    // Only the gears found in this run show filled.
    void updateGears(const std::vector<GearStatus>& gearStatus);
    // Near the end each call changes the colour, so call it at the pace of the blink.
    void updateTime(std::optional<double> seconds);
    void updateBossHp(double hp, double maxHp);
    void showBossHealthBar();

    // The corner.
    void show() { corner_.isVisible = true; }
    // The meter's first appearance. After `hidePlayerMeter` only `fadeInAllAfterScript` brings it back.
    void fadeInPlayerMeter();
    void hidePlayerMeter();
    // The meter and the pause button, with their taps but not the back key.
    void fadeInAllAfterScript();
    // All but the hints.
    void hideForMenu() { master_.isVisible = false; }
    void showAfterMenu() { master_.isVisible = true; }
    void hideMenuButton();
    void showMenuButton();
    void bringToFront() { root_->toFront(); }

    // The back key, and the taps of whatever the corner shows.
    void enableAllListeners();
    void removeAllListeners();

    // "SKIP" takes the pause button's place.
    void enableSkipButton(Callback onSkip);
    // Leaves the corner empty.
    void disableSkipButton();
    // Gives the corner back to the pause button.
    void hideSkipButton();
    // "SKIP" is gold from the one to the other.
    void onSkipClick();
    void afterSkipClick();

    // "RUN!" and the arrow, in the levels that have them.
    void startBlink();
    void startArrow();
    void restartRunText();

    // The hints stand still in between.
    void pause();
    void unpause();
    void onSceneChange(Player& player);
    // Three lines at the foot of the screen, in debug mode.
    void debug(std::string_view middle, std::string_view top, std::string_view bottom);

private:
    struct Listening {
        bool pause = false;
        bool tank = false;
        bool skip = false;
        bool backKey = false;
    };

    void onDestroy() override;
    void buildCorner(std::function<void(bool)> onMenu);
    void buildMeter(std::optional<double> timeRemaining);
    void onKey(KeyEvent& event);
    void onTankTap();
    void fadeMeterIn();
    void showSkip(bool isShown);
    bool isLevelOver() const;

    App& app_;
    Handle<Player> player_;
    ScopedNode<Group> root_;
    Group& master_;
    Group& corner_;
    Group& meter_;
    Hints& hints_;
    Menu menu_;
    Listening listening_;
    Callback onSkip_;
    Tween meterFade_;

    MenuButton* pauseButton_ = nullptr;
    BitmapFont* skip_ = nullptr;
    WaterTank* tank_ = nullptr;
    IconRow* hearts_ = nullptr;
    IconRow* gears_ = nullptr;
    PartsCounter* parts_ = nullptr;
    // A level has one of these two.
    Clock* clock_ = nullptr;
    BossBar* bossBar_ = nullptr;
    ScopedNode<Node> debugLines_;
};

} // namespace dz
