/*
 * Shows the tally of a won level, then fades in the buttons that lead on from it. Each button
 * first covers the screen with a transition and does its real work in that transition's callback.
 * A restart takes one step more: the callback sets a flag and hides the overlay, and hide() passes
 * the request to the Game scene.
 */
#include "scenes/LevelCompleteOverlay.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "game/LevelDetails.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"
#include "scenes/tally/Tally.h"
#include "ui/Pictures.h"
#include "ui/SlidingPanel.h"
#include "util/Sfx.h"

namespace dz {

// The alpha must be exactly 1, so the buttons are dead during the tally and during their own fade.
// A transition under way shuts them too, which keeps a second press from replacing it.
LevelCompleteOverlay::LevelCompleteOverlay(App& app)
    : Scene(app.runtime()), app_(app),
      menu_(app, scope(), [this] { return buttons_->alpha() == 1 && !sceneTransition_; }), damage_(app) {}

void LevelCompleteOverlay::create() {
    // TallyParams must be given, as the pointer is used untested.
    const TallyParams& tally = *params<TallyParams>();
    const LevelResult& result = tally.result;
    // Kept in a member because the map and restart buttons need it long after create() has
    // returned.
    summary_ = tally.summary;

    addDim(app_, view());
    panel_ = &view().add<SlidingPanel>(app_);
    tally_ = &panel_->add<Tally>(app_, result, [this] { tween(*buttons_, {.time = 300, .alpha = 1}); });
    buttons_ = &panel_->add<Group>();
    buttons_->setAlpha(0);
    addButton("HomeButton", -80, [this] {
        leaveBehind(TransitionKind::BlackFillFromSides,
                    [this] { app_.scenes().gotoScene(scene::kMainMenu, MainMenuParams{.showSceneTransition = true}); });
    });
    addButton("Reset", 0, [this] { restart(); });
    addButton("MapScreenButton", 80, [this] {
        leaveBehind(TransitionKind::BlackFillToCenter,
                    [this] { app_.scenes().gotoScene(scene::kLevelSelect, summary_); });
    });
    app_.log().print("LevelCompleteOverlay: Menu Created");
    app_.logScreenName("LevelCompleteOverlay");
}

// With offsets of -80, 0 and 80 and areas 70 wide, neighbouring areas stay 10 apart: the left one
// ends at -45 and the middle one starts at -35.
void LevelCompleteOverlay::addButton(const char* frame, double across, Callback action) {
    const Vec2 at = app_.edges().center() + Vec2{across, 98};
    menu_.add(*buttons_, {.frame = frame, .at = at, .hitArea = rectAround(at, {70, 70}), .action = std::move(action)});
}

void LevelCompleteOverlay::show(ScenePhase phase) {
    if (phase != ScenePhase::Did) return;
    app_.log().print("LevelCompleteOverlay: Menu did show");
    // The level is won and kept, so a picture of the tally that cannot be shown is told rather than refusing it.
    runtime().enterFrame.connect(scope(), [this] {
        damage_.check();
        tally_->update();
    });
    panel_->slideIn();
}

// Restarts once the overlay has gone, and just when the restart button asked for it; leaving for
// another scene keeps the flag false.
void LevelCompleteOverlay::hide(ScenePhase phase) {
    if (phase == ScenePhase::Did && isRestartRequested_) Game::of(app_)->restart();
}

void LevelCompleteOverlay::onDestroy() {
    app_.log().print("LevelCompleteOverlay: Killing Game Menu");
    sceneTransition_.reset();
}

void LevelCompleteOverlay::leaveBehind(TransitionKind kind, Callback leave) {
    sceneTransition_.emplace(app_, kind, std::move(leave)).start();
}

void LevelCompleteOverlay::restart() {
    app_.sfx().stop(Channel::BackgroundMusic);
    if (const auto music = LevelDetails(app_).getBackgroundMusicAsset(summary_.worldNumber, summary_.levelNumber))
        app_.sfx().rewind(*music);
    leaveBehind(TransitionKind::BlackFillFromSides, [this] {
        isRestartRequested_ = true;
        app_.scenes().hideOverlay();
    });
}

} // namespace dz
