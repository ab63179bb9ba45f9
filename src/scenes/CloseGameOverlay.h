#pragma once

#include "platform/scenes/Scene.h"
#include "ui/LabelPlace.h"
#include "ui/Menu.h"
#include "ui/SlidingPanel.h"

namespace dz {

// Asks, over the title screen, whether to close the game. Should the system refuse to end it, the question stays open.
class CloseGameOverlay final : public Scene {
public:
    explicit CloseGameOverlay(App& app);
    static LabelPlaces labelPlaces();

    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

private:
    App& app_;
    SlidingPanel& panel_;
    Menu menu_;
};

} // namespace dz
