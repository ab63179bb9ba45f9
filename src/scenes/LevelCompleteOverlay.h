#pragma once

#include "platform/scenes/Scene.h"
#include "scenes/SceneParams.h"
#include "transitions/Transition.h"
#include "ui/Menu.h"

namespace dz {

class SlidingPanel;
class Tally;
struct LevelResult;

// Over the Game scene after a finish; it takes the LevelResult. It stores the result as it opens, so that closing the
// game during the tally loses nothing, and ends with three ways on: the title, a restart and the world map.
class LevelCompleteOverlay final : public Scene {
public:
    explicit LevelCompleteOverlay(App& app);

    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

    // Stores a won run as the tally does, and tells what the world map needs to know of it. A win that goes straight
    // on to another level is stored this way too.
    static CompletionSummary store(App& app, const LevelResult& result);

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
    CompletionSummary summary_;
    Owned<Transition> sceneTransition_;
    bool isRestartRequested_ = false;
};

} // namespace dz
