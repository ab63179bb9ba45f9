#pragma once

#include "levelSelect/MapRules.h"
#include "platform/scenes/Scene.h"
#include "scenes/DamageAlert.h"
#include "ui/Menu.h"
#include "util/FpsTimer.h"

namespace dz {

class InfoBox;
class LevelEntrance;
class MapCounters;
class MapShops;
class MapView;
class StartButton;
class Transition;
struct LevelNode;

// The world map, where the player picks a level, shops, or goes back to the title. It is built anew for each visit.
class LevelSelectScene final : public Scene {
public:
    explicit LevelSelectScene(App& app);
    ~LevelSelectScene() override;

    const MapView& map() const { return *map_; }
    // Everything takes input. During a walk only START may.
    bool isIdle() const;

    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

private:
    enum class Phase { Covered, SlidingIn, Shown, SlidingOut, Gone };

    void onDestroy() override;
    void buildPanels();
    void addBackButton();
    bool isAtRest() const;

    void onFrame();
    void slidePanels();
    void placePanels();
    void onUncovered();
    void interrupt();
    void askForRatingWhenFree();
    void askForRating();
    void onNodeTap(const LevelNode& node);

    void beginLeaving();
    void slideOut(Callback afterSlideOut);
    void gotoLevel(Stop stop);
    void gotoTitle();

    App& app_;
    Menu menu_;
    FrameListener frames_;
    DamageAlert damage_;
    std::unique_ptr<MapView> map_;
    Group* bottomPanel_ = nullptr;
    InfoBox* info_ = nullptr;
    MapCounters* counters_ = nullptr;
    StartButton* start_ = nullptr;
    Owned<MapShops> shops_;
    Owned<Transition> sceneTransition_;
    Owned<LevelEntrance> entrance_;

    Phase phase_ = Phase::Covered;
    // How far the panels are from their places.
    double panelOffset_ = 0;
    Callback afterSlideOut_;
    Interruption pendingInterruption_ = Interruption::None;
    TimerSlot arrival_;
    bool isRatingDue_ = false;
    bool isLeaving_ = false;
};

} // namespace dz
