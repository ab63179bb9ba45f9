#pragma once

#include "model/Sounds.h"
#include "platform/scenes/Scene.h"
#include "transitions/Transition.h"
#include "ui/Modal.h"

namespace dz {

class Game;
class Level;
class PartsCounter;

// The pause menu, over the paused Game scene: continue, restart, the world map, the button layout, and the shops for
// abilities and parts. It takes InGameMenuParams. It holds the level still while it is open, and takes no input once
// the level that it was opened over has gone.
class InGameMenuOverlay final : public Scene {
public:
    explicit InGameMenuOverlay(App& app);

    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

private:
    enum class CloseReason { None, Continue, Restart };

    void onDestroy() override;
    void addButtons();
    void addPurse();
    void close(CloseReason reason);
    void resumeGame();
    void restart();
    void goToMap();
    void openControls();
    void openPartsShop();
    void onModalClosed();
    std::optional<Music> levelMusic() const;

    App& app_;
    Handle<Game> game_;
    Handle<Level> level_;
    SlidingPanel* panel_ = nullptr;
    PartsCounter* counter_ = nullptr;
    MenuButton* plus_ = nullptr;
    Menu menu_;
    Owned<Modal> modal_;
    Owned<Transition> sceneTransition_;
    CloseReason closeReason_ = CloseReason::None;
};

} // namespace dz
