/*
 * Builds the pause menu on a sliding panel and carries out what the player picks there. show()
 * puts the level's HUD, controls and script out of the way, and hide() either brings them back or
 * restarts the run. close() ties the two ends together: it stores a reason and then hides the
 * overlay, and hide() reads that reason. The two modals borrow the screen in between, sending the
 * panel up until onModalClosed() calls it back. Leaving for the map goes round close(), so the
 * reason stays None and hide() neither resumes nor restarts.
 */
#include "scenes/InGameMenuOverlay.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/LevelDetails.h"
#include "modals/BuyScrapModal.h"
#include "modals/ControlsModal.h"
#include "network/InAppPurchases.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"
#include "scenes/pauseMenu/AbilityShop.h"
#include "ui/PartsCounter.h"
#include "ui/Pictures.h"
#include "util/Sfx.h"

namespace dz {

// The Game scene must be loaded, since game_ is dereferenced here to find the level. The input
// test reads panel_, which is null until create() sets it.
InGameMenuOverlay::InGameMenuOverlay(App& app)
    : Scene(app.runtime()), app_(app), game_(Game::of(app)), level_(game_->level()),
      menu_(app, scope(), [this] { return level_ && panel_->isAtRest() && !modal_ && !sceneTransition_; }) {}

void InGameMenuOverlay::create() {
    after(1, [this] { app_.purchases().loadProducts(); });
    addDim(app_, view());
    panel_ = &view().add<SlidingPanel>(app_);
    panel_->add<AbilityShop>(app_, menu_, game_->level()->player(), [this] { openPartsShop(); });
    addButtons();
    addPurse();
    // Only the player's own request makes an entrance.
    if (const auto* given = params<InGameMenuParams>(); given == nullptr || given->isSystemEvent) panel_->y = 0;
    app_.log().print("InGameMenu: Menu Created");
    app_.logScreenName("InGameMenuOverlay");
}

// Places are offsets from the screen centre, and areaShift moves the touch area off the picture.
// The Reset button at {200, -70} with a shift of {6, 0} gets an area around {206, -70}.
void InGameMenuOverlay::addButtons() {
    const auto add = [this](Vec2 place, Vec2 areaShift, Size area, ButtonOptions button) -> MenuButton& {
        button.at = app_.edges().center() + place;
        button.hitArea = rectAround(button.at + areaShift, area);
        return menu_.add(*panel_, std::move(button));
    };
    // The close is handed to the slide as its callback rather than made on the press, so the panel
    // can leave before the overlay is hidden.
    const auto slideOut = [this] { panel_->slideDown([this] { close(CloseReason::Continue); }); };
    const auto fadeMusic = [this] { app_.sfx().fadeMusic(Channel::BackgroundMusic, levelMusic()); };

    menu_.setBackButton(add({140, 0}, {-5, 0}, {70, 70}, {.frame = "MapButton", .action = slideOut}));
    add({200, -70}, {6, 0}, {70, 60},
        {.frame = "Reset", .sound = Sound::Cancel, .onPress = fadeMusic, .action = [this] { restart(); }});
    add({200, 0}, {6, 0}, {70, 70},
        {.frame = "MapScreenButton", .onPress = fadeMusic, .action = [this] { goToMap(); }});
    add({200, 70}, {6, 0}, {70, 60}, {.frame = "ControlsButton", .action = [this] { openControls(); }});
}

void InGameMenuOverlay::addPurse() {
    const ScreenEdges& edges = app_.edges();
    const Handle<Player> player = game_->level()->player();
    counter_ = &view().add<PartsCounter>(app_, player->scrap);
    // The scrap is read anew in every frame, so parts bought while the menu is open count up in
    // view. The handle is tested first because the player may go before this scene does.
    runtime().enterFrame.connect(scope(), [this, player] {
        if (player) counter_->countTowards(player->scrap);
    });
    plus_ = &menu_.add(view(), {.frame = "ToolsPlus",
                                .at = {edges.rightX - 30, edges.topY + 20},
                                .anchor = kTopRight,
                                .hitArea = Rect{edges.rightX - 60, 0, 60, 45},
                                .action = [this] { openPartsShop(); }});
}

void InGameMenuOverlay::show(ScenePhase phase) {
    if (phase != ScenePhase::Did) return;
    app_.log().print("InGameMenu: Menu did show");
    Level& level = *game_->level();
    level.hud->hideForMenu();
    level.controls->hideForMenu();
    if (LevelScript* script = level.currentScript()) script->hideForMenu();
    panel_->slideIn();
}

// Waits for Did, so the game resumes or restarts after the overlay has gone. Nothing is done if
// the level that the menu was opened over no longer exists.
void InGameMenuOverlay::hide(ScenePhase phase) {
    if (phase != ScenePhase::Did) return;
    app_.log().print("InGameMenu: did hide game menu view");
    if (!level_) return;
    if (closeReason_ == CloseReason::Continue) resumeGame();
    if (closeReason_ == CloseReason::Restart) game_->restart();
}

void InGameMenuOverlay::onDestroy() {
    app_.log().print("InGameMenu: Killing Game Menu");
    modal_.reset();
    sceneTransition_.reset();
}

void InGameMenuOverlay::close(CloseReason reason) {
    closeReason_ = reason;
    app_.scenes().hideOverlay();
}

// Gives back the Menu hold, then refreshes the HUD's scrap, which the shops may have changed
// during the pause. A level may have no script running, hence the test.
void InGameMenuOverlay::resumeGame() {
    game_->releasePause(PauseHolder::Menu);
    const Level& level = *game_->level();
    level.hud->updateScrap(level.player().scrap);
    game_->enableHud();
    level.hud->showAfterMenu();
    level.controls->showAfterMenu();
    if (LevelScript* script = level.currentScript()) script->showAfterMenu();
}

// The track is stopped and rewound so that the new run hears it from the start. The restart itself
// takes three steps: the black closes, its callback calls close(), and hide() then asks the Game
// scene for it. While sceneTransition_ is set the menu takes no input, so a second choice cannot
// cut in.
void InGameMenuOverlay::restart() {
    app_.sfx().stop(Channel::BackgroundMusic);
    if (const auto music = levelMusic()) app_.sfx().rewind(*music);
    sceneTransition_.emplace(app_, TransitionKind::BlackFillFromSides, [this] { close(CloseReason::Restart); }).start();
}

void InGameMenuOverlay::goToMap() {
    const auto leave = [this] { app_.scenes().gotoScene(scene::kLevelSelect); };
    sceneTransition_.emplace(app_, TransitionKind::BlackFillToCenter, leave).start();
}

void InGameMenuOverlay::openControls() {
    const Ability equipped = game_->level()->player().equippedAbility();
    modal_
        .emplace<ControlsModal>(
            app_, view(), [this] { onModalClosed(); }, equipped)
        .start();
    // Both the counter and its plus button go for this modal, while the parts shop hides just the
    // plus. onModalClosed() shows both again, whichever modal it was.
    panel_->slideUp();
    counter_->isVisible = plus_->isVisible = false;
}

// The counter stays, to count up in view.
void InGameMenuOverlay::openPartsShop() {
    modal_.emplace<BuyScrapModal>(app_, view(), [this] { onModalClosed(); }).start();
    panel_->slideUp();
    plus_->isVisible = false;
}

void InGameMenuOverlay::onModalClosed() {
    // The input test needs modal_ to be empty and the panel at rest, so the buttons work again
    // when the panel has settled.
    modal_.reset();
    panel_->slideIn();
    counter_->isVisible = plus_->isVisible = true;
}

// Empty when the level has no track of its own; restart() then skips the rewind.
std::optional<Music> InGameMenuOverlay::levelMusic() const {
    return LevelDetails(app_).getBackgroundMusicAsset(app_.currentWorldNumber, app_.currentLevelNumber);
}

} // namespace dz
