#pragma once

#include "platform/scenes/Scene.h"
#include "scenes/DamageAlert.h"
#include "ui/Blink.h"
#include "ui/LabelPlace.h"
#include "ui/Menu.h"

namespace dz {

class BitmapFont;
class LevelEntrance;
class TitlePicture;
class Transition;

// The title screen, from which the player starts playing, or opens the options, the achievements or the way out.
class MainMenuScene final : public Scene {
public:
    explicit MainMenuScene(App& app);
    ~MainMenuScene() override;

    static LabelPlaces labelPlaces();
    // For the options and the quit overlay, once they have gone: the title slides back in.
    static void onOptionsClose(const App& app);

    bool isIdle() const { return menu_.takesInput(); }

    void create() override;
    void show(ScenePhase phase) override;

private:
    // Away: the pieces have slid out, or stand under the fade into the intro.
    enum class Phase { SlidingIn, Shown, SlidingOut, Away };

    void onDestroy() override;
    void addPlayArea();
    void addCornerButtons();
    void checkMusic();
    void onFrame();
    void slideOut(Callback pendingAction);
    void openOverlay(const char* name);
    void play();
    void showAchievements();

    App& app_;
    Menu menu_;
    TitlePicture& picture_;
    BitmapFont& prompt_;
    Blink blink_;
    FrameListener frames_;
    DamageAlert damage_;
    Phase phase_ = Phase::SlidingIn;
    Callback pendingAction_;
    Owned<Transition> sceneTransition_;
    Owned<LevelEntrance> entrance_;
};

} // namespace dz
