#pragma once

#include "platform/scenes/Scene.h"
#include "scenes/DamageAlert.h"
#include "scenes/SceneParams.h"
#include "transitions/Transition.h"
#include "ui/Menu.h"

namespace dz {

class SlidingPanel;
class Tally;

// Over the Game scene after a finish; it takes TallyParams. It tells a result that the level stored as it was won, and
// ends with three ways on: the title, a restart and the world map.
class LevelCompleteOverlay final : public Scene {
public:
    explicit LevelCompleteOverlay(App& app);

    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

private:
    void onDestroy() override;
    void addButton(const char* frame, double across, Callback action);
    void leaveBehind(TransitionKind kind, Callback leave);
    void restart();

    App& app_;
    SlidingPanel* panel_ = nullptr;
    Tally* tally_ = nullptr;
    Group* buttons_ = nullptr;
    Menu menu_;
    DamageAlert damage_;
    CompletionSummary summary_;
    Owned<Transition> sceneTransition_;
    bool isRestartRequested_ = false;
};

} // namespace dz
