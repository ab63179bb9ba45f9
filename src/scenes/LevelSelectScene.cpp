/*
 * Runs the world map as a chain of phases that onFrame() steps through: covered by black, panels
 * sliding in, shown, panels sliding out, gone. onUncovered() starts the slide in and looks up
 * whether a tip or a rating prompt is due. The way out has two halves: beginLeaving() shuts the
 * input and fades the music, and slideOut() stores what to do once the panels are away. Input has
 * two gates: isAtRest() serves the menu as a whole, and isIdle() also requires that the marker is
 * not walking.
 */
#include "scenes/LevelSelectScene.h"

#include "app/App.h"
#include "app/Config.h"
#include "app/SceneNames.h"
#include "levelSelect/InfoBox.h"
#include "levelSelect/MapCounters.h"
#include "levelSelect/MapShops.h"
#include "levelSelect/MapView.h"
#include "levelSelect/StartButton.h"
#include "model/GameData.h"
#include "network/InAppPurchases.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "scenes/LevelEntrance.h"
#include "scenes/SceneParams.h"
#include "spritesheets/Atlases.h"
#include "ui/Pictures.h"
#include "ui/YesOrNo.h"
#include "util/AlertTexts.h"
#include "util/Sfx.h"

namespace dz {
namespace {

// Distance per frame, not per second. From 160 away a panel is home in seven frames: six steps
// cover 144 and the last is cut to 16.
constexpr double kPanelSpeed = 24;
// Counted from the moment the map is uncovered, so a tip or prompt does not appear at once.
constexpr double kInterruptionDelay = 750;

} // namespace

// The panels start half a screen height out of place. The frame listener is made here but attached
// in show().
LevelSelectScene::LevelSelectScene(App& app)
    : Scene(app.runtime()), app_(app), menu_(app, scope(), [this] { return isAtRest(); }),
      frames_(scope(), runtime().enterFrame, [this] { onFrame(); }), damage_(app),
      panelOffset_(app.edges().height / 2) {}

LevelSelectScene::~LevelSelectScene() = default;

void LevelSelectScene::create() {
    // Or the art of every world that has been visited would pile up.
    app_.atlases().forgetPixels();
    after(1, [this] { app_.purchases().loadProducts(); });
    map_ = std::make_unique<MapView>(app_, view().add<Group>(), params<CompletionSummary>());
    map_->nodes().tapped.connect(scope(), [this](const LevelNode& node) { onNodeTap(node); });
    buildPanels();
    info_->show(map_->selected());
    // Run once by hand so the counters, the start button and the map are up to date before the
    // first frame. It must follow buildPanels(), which creates what it uses. The phase is still
    // Covered, so the panels do not move yet.
    onFrame();
    sceneTransition_.emplace(app_, TransitionKind::UnfillBlackFromSides, [this] { onUncovered(); });
    app_.logScreenName("LevelSelectScene");
}

void LevelSelectScene::buildPanels() {
    Node& dim = addDim(app_, view());
    // These callbacks reach through shops_, which is filled at the end of this method. That works
    // because they look it up when pressed, not now.
    counters_ = &view().add<MapCounters>(app_, map_->marker(), menu_,
                                         ShopButtons{.isEnabled = [this] { return isIdle(); },
                                                     .buyHearts = [this] { shops_->buyHearts(); },
                                                     .buyScrap = [this] { shops_->buyScrap(); }});
    Group& panels = view().add<Group>();
    info_ = &panels.add<InfoBox>(app_);
    bottomPanel_ = &panels.add<Group>();
    addBackButton();
    start_ = &bottomPanel_->add<StartButton>(
        app_, menu_, [this] { beginLeaving(); }, [this] { slideOut([this] { gotoLevel(map_->selected()); }); });
    placePanels();

    // Locks that a tip has held back break once the map is in view again, by whichever way.
    shops_.emplace(app_, map_->marker(), ShopGround{view(), dim, panels, *counters_},
                   [this] { map_->nodes().breakLocks(); });
}

void LevelSelectScene::addBackButton() {
    const Vec2 corner{app_.edges().leftX, app_.edges().bottomY};
    menu_.setBackButton(menu_.add(*bottomPanel_, {.frame = "BackButton",
                                                  .at = corner + Vec2{20, -20},
                                                  .anchor = {0, 1},
                                                  .hitArea = Rect{corner.x, corner.y - 80, 80, 80},
                                                  .sound = Sound::Cancel,
                                                  .isEnabled = [this] { return isIdle(); },
                                                  .onPress = [this] { beginLeaving(); },
                                                  .action = [this] { slideOut([this] { gotoTitle(); }); }}));
}

// The title is dropped before the map appears. The black opens and the frames start in the later
// phase.
void LevelSelectScene::show(ScenePhase phase) {
    if (phase == ScenePhase::Will) return app_.scenes().removeScene(scene::kMainMenu);
    app_.scenes().removeHidden();
    sceneTransition_->start();
    frames_.attach();
}

void LevelSelectScene::hide(ScenePhase /*phase*/) {
    phase_ = Phase::Gone;
    frames_.detach();
}

void LevelSelectScene::onDestroy() {
    shops_.reset();
    sceneTransition_.reset();
    entrance_.reset();
}

// A pending heart tip blocks input during the delay, so the player cannot wander off before it
// opens. A pending rating prompt does not block, since it waits for a free moment anyway. shops_
// is read last, when the phase is known to be Shown and create() has therefore filled it.
bool LevelSelectScene::isAtRest() const {
    const bool isTipPending =
        pendingInterruption_ == Interruption::FirstHeartTip || pendingInterruption_ == Interruption::SecondHeartTip;
    return phase_ == Phase::Shown && !isTipPending && !isLeaving_ && !shops_->isOpen();
}

bool LevelSelectScene::isIdle() const {
    return menu_.takesInput() && !map_->isWalking();
}

// The arrival timer runs before the rating check because interrupt() may set isRatingDue_ in this
// same frame. The map moves last, and its true result tells the start button that the walk is
// over.
void LevelSelectScene::onFrame() {
    damage_.check();
    arrival_.update();
    askForRatingWhenFree();
    counters_->update();
    start_->update();
    slidePanels();
    map_->setDraggable(isIdle());
    if (map_->update()) start_->onArrival();
}

void LevelSelectScene::slidePanels() {
    const double away = app_.edges().height / 2;
    if (phase_ == Phase::SlidingIn) {
        panelOffset_ = std::max(0.0, panelOffset_ - kPanelSpeed);
        if (panelOffset_ == 0) phase_ = Phase::Shown;
    } else if (phase_ == Phase::SlidingOut) {
        // std::min lands exactly on away, so the equality test below is sure to hold in the end.
        panelOffset_ = std::min(away, panelOffset_ + kPanelSpeed);
        if (panelOffset_ == away) {
            // Set before the callback runs, so the next frame does not run it again.
            phase_ = Phase::Gone;
            afterSlideOut_();
        }
    }
    placePanels();
}

// One offset serves both edges: the info box and counters leave upwards, the bottom panel
// downwards. Zero means that everything is in place.
void LevelSelectScene::placePanels() {
    info_->y = -panelOffset_;
    counters_->y = -panelOffset_;
    bottomPanel_->y = panelOffset_;
}

void LevelSelectScene::onUncovered() {
    phase_ = Phase::SlidingIn;
    sceneTransition_.reset();
    app_.sfx().playMusic(Music::Map);
    pendingInterruption_ = interruptionDue(app_);
    // With nothing due the locks break now. Otherwise they wait for the shops' callback or for the
    // answer to the rating question.
    if (pendingInterruption_ == Interruption::None) return map_->nodes().breakLocks();
    arrival_.start(kInterruptionDelay, [this] { interrupt(); });
}

// Clears the pending entry first, which also lifts the input block of a heart tip. If the player
// is already leaving, it returns before any seen flag is set, so the tip is not used up.
void LevelSelectScene::interrupt() {
    const Interruption due = std::exchange(pendingInterruption_, Interruption::None);
    if (isLeaving_) return;
    if (due == Interruption::RatingPrompt) {
        isRatingDue_ = true;
        return askForRatingWhenFree();
    }
    GameSettings& seen = app_.gameData().gameSettings;
    (due == Interruption::FirstHeartTip ? seen.heartTutorialShown : seen.heartTutorialShown2) = true;
    shops_->buyHeartTutorial();
}

// Not over a shop, nor over one that a press is about to open: the prompt waits until the map takes input again. A way
// out that has begun meanwhile keeps it for another visit.
void LevelSelectScene::askForRatingWhenFree() {
    // Called in every frame as well as from interrupt(); clearing the flag before asking keeps the
    // question from coming twice.
    if (!isRatingDue_ || !menu_.takesInput()) return;
    isRatingDue_ = false;
    askForRating();
}

// The prompt counts as shown once it is asked, whatever the answer. The locks break after a yes
// and a no alike.
void LevelSelectScene::askForRating() {
    app_.gameData().gameSettings.rateAppShown = true;
    askYesOrNo(*this, alertText::kLikeTheGame, alertText::kRateIt, [this](bool isYes) {
        if (isYes) runtime().services().showRatingPopup(app_.config().iOSAppId);
        map_->nodes().breakLocks();
    });
}

// Taps during a walk and on the stop already selected are ignored. The start button learns at once
// whether the player has the gears for the new stop, before the marker gets there.
void LevelSelectScene::onNodeTap(const LevelNode& node) {
    if (!isIdle() || node.stop == map_->selected()) return;
    app_.sfx().play(Sound::MenuClick);
    map_->walkTo(node);
    start_->onWalk(hasGearsFor(app_, node.stop));
    info_->show(node.stop);
}

// Run on the press, ahead of the action. isLeaving_ is not set back, as the scene is built anew
// for each visit.
void LevelSelectScene::beginLeaving() {
    isLeaving_ = true;
    app_.sfx().fadeMusic(Channel::BackgroundMusic, Music::Map);
}

void LevelSelectScene::slideOut(Callback afterSlideOut) {
    afterSlideOut_ = std::move(afterSlideOut);
    phase_ = Phase::SlidingOut;
}

void LevelSelectScene::gotoLevel(Stop stop) {
    app_.currentWorldNumber = stop.world;
    // The first level is always reached through the intro.
    app_.currentLevelNumber = stop == Stop{1, 1} ? 0 : stop.level;
    entrance_.emplace(app_, LevelEntrance::Build::WhileLoading);
}

// Runs after the panels have slid out, and changes the scene from the transition's callback.
void LevelSelectScene::gotoTitle() {
    const auto leave = [this] {
        app_.scenes().gotoScene(scene::kMainMenu, MainMenuParams{.showSceneTransition = true});
    };
    sceneTransition_.emplace(app_, TransitionKind::BlackFillToCenter, leave).start();
}

} // namespace dz
