/*
 * Runs the title screen: the picture slides in, the prompt blinks, and a choice slides the picture
 * out before it takes effect. slideOut() stores the choice as a pending action, and onFrame() runs
 * it once the picture is away. The menu takes input in the Shown phase alone, so changing phase_
 * is what opens and shuts it. An overlay opened from here leaves the title in Away until
 * onOptionsClose() sends it sliding in again.
 */
#include "scenes/MainMenuScene.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "game/LevelDetails.h"
#include "network/GameServices.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/LevelEntrance.h"
#include "scenes/SceneParams.h"
#include "scenes/title/TitlePicture.h"
#include "ui/BitmapFont.h"
#include "util/Sfx.h"

namespace dz {
namespace {

// Serves both as the key for translate() and as the key reported by labelPlaces(), so the two
// cannot drift apart.
constexpr std::string_view kPrompt = "TAP TO START";
// The prompt stands between the round buttons in the corners, as far right of the middle as it is placed.
constexpr double kPromptShift = 6;
constexpr double kCornerButtonInset = 220;
constexpr double kCornerButtonWidth = 46;
constexpr double kPromptMargin = 8;
constexpr int kBlinkFrames = 10;
constexpr double kBlinkRest = 1000;

} // namespace

// prompt_ is placed in picture_'s lower bar and blink_ works on prompt_, so the members must be
// declared in that order.
MainMenuScene::MainMenuScene(App& app)
    : Scene(app.runtime()), app_(app), menu_(app, scope(), [this] { return phase_ == Phase::Shown; }),
      picture_(view().add<TitlePicture>(app)),
      prompt_(addText(app, picture_.lowerBar(),
                      {.x = app.edges().centerX + 6, .y = app.edges().centerY + 119, .font = Font::Px16})),
      blink_(prompt_, kBlinkFrames, kBlinkRest), frames_(scope(), runtime().enterFrame, [this] { onFrame(); }),
      damage_(app) {}

MainMenuScene::~MainMenuScene() = default;

// The right-hand button sets the limit, since the prompt is shifted towards it. Half the width is
// 220 - 46 - 6 - 8 = 160, so a translation may be 320 wide.
LabelPlaces MainMenuScene::labelPlaces() {
    const double halfWidth = kCornerButtonInset - kCornerButtonWidth - kPromptShift - kPromptMargin;
    return {{.key = std::string(kPrompt), .font = Font::Px16, .width = 2 * halfWidth}};
}

void MainMenuScene::create() {
    addPlayArea();
    addCornerButtons();
    menu_.onBackKey([this] { openOverlay(scene::kCloseGame); });
    if (!app_.gameServices().isLoggedIn()) app_.gameServices().initialize();

    // When the title opens out of black, the frames are attached in the transition's callback, so
    // the slide in does not play unseen. Without it, show() attaches them.
    if (const auto* given = params<MainMenuParams>(); given && given->showSceneTransition) {
        sceneTransition_.emplace(app_, TransitionKind::UnfadeBlack, [this] {
            frames_.attach();
            checkMusic();
        });
    } else {
        checkMusic();
    }
    app_.logScreenName("MainMenuScene");
}

void MainMenuScene::addPlayArea() {
    // The blink may have left the prompt faint, so its alpha is put back to full before it turns
    // orange.
    const auto onPress = [this] {
        blink_.stop();
        prompt_.setAlpha(1);
        prompt_.setFillColor(textColor::kOrange);
        app_.sfx().fadeMusic(Channel::BackgroundMusic, Music::MenuBackground);
    };
    menu_.add(view(), {.hitArea = rectAround(app_.edges().center() + Vec2{0, 19}, {300, 300}),
                       .onPress = onPress,
                       .action = [this] { play(); }});
}

void MainMenuScene::addCornerButtons() {
    const Vec2 centre = app_.edges().center();
    menu_.add(picture_.lowerBar(), {.frame = "OptionButton",
                                    .at = centre + Vec2{-kCornerButtonInset, 140},
                                    .anchor = {0, 1},
                                    .hitArea = rectAround(centre + Vec2{-200, 110}, {80, 80}),
                                    .action = [this] { openOverlay(scene::kOptionsMenu); }});
    // Unlike the options button, this one does not slide the title out: phase_ stays Shown and the
    // menu stays open to input.
    menu_.add(picture_.lowerBar(), {.frame = "AchievementButton",
                                    .at = centre + Vec2{kCornerButtonInset, 140},
                                    .anchor = {1, 1},
                                    .hitArea = rectAround(centre + Vec2{200, 110}, {80, 80}),
                                    .keepsInput = true,
                                    .action = [this] { showAchievements(); }});
}

void MainMenuScene::show(ScenePhase phase) {
    if (phase != ScenePhase::Did) return;
    app_.scenes().removeHidden();
    if (sceneTransition_) return sceneTransition_->start();
    frames_.attach();
}

void MainMenuScene::onDestroy() {
    sceneTransition_.reset();
    entrance_.reset();
}

// Music that plays at exactly the full background volume is left alone. Any other volume, such as
// one left by a fade, is put right before the title track is started.
void MainMenuScene::checkMusic() {
    Sfx& sfx = app_.sfx();
    constexpr Channel kChannel = Channel::BackgroundMusic;
    if (sfx.isChannelPlaying(kChannel) && sfx.getVolume(kChannel) == Sfx::kBackgroundMusicVolume) return;
    sfx.setVolume(Sfx::kBackgroundMusicVolume, kChannel);
    sfx.playMusic(Music::MenuBackground);
}

void MainMenuScene::onFrame() {
    damage_.check();
    picture_.update();
    blink_.update();
    // The picture moves just in the matching phase, as && skips the call otherwise, and a true
    // result ends the phase.
    if (phase_ == Phase::SlidingIn && picture_.slideIn()) {
        phase_ = Phase::Shown;
        // Translated at each slide in rather than once, so the prompt follows a language changed
        // in the meantime.
        prompt_.setText(app_.translate(kPrompt));
        prompt_.isVisible = true;
        blink_.start(kBlinkRest);
    } else if (phase_ == Phase::SlidingOut && picture_.slideOut()) {
        phase_ = Phase::Away;
        // The member is emptied before the action runs, so the action may store a new one without
        // losing it.
        std::exchange(pendingAction_, {})();
    }
}

// The prompt goes at once, while the picture takes some frames to leave.
void MainMenuScene::slideOut(Callback pendingAction) {
    phase_ = Phase::SlidingOut;
    pendingAction_ = std::move(pendingAction);
    prompt_.isVisible = false;
    blink_.stop();
}

void MainMenuScene::openOverlay(const char* name) {
    slideOut([this, name] { app_.scenes().showOverlay(name); });
}

// Static, so the caller needs no title scene at hand. If none is loaded, nothing happens.
void MainMenuScene::onOptionsClose(const App& app) {
    auto* title = static_cast<MainMenuScene*>(app.scenes().find(scene::kMainMenu));
    if (!title) return;
    title->phase_ = Phase::SlidingIn;
    title->picture_.shineSoon();
}

// A player who has completed level 1 of world 1 goes to the map. Anyone else goes straight into
// level 0 of world 1, without a slide out.
void MainMenuScene::play() {
    if (LevelDetails(app_).isCompleted(1, 1)) {
        const auto gotoMap = [this] { app_.scenes().gotoScene(scene::kLevelSelect); };
        slideOut(
            [this, gotoMap] { sceneTransition_.emplace(app_, TransitionKind::BlackFillFromSides, gotoMap).start(); });
        return;
    }
    // Shuts the menu at once, so a second tap cannot start another entrance.
    phase_ = Phase::Away;
    app_.currentWorldNumber = 1;
    app_.currentLevelNumber = 0;
    // Afterwards means that the loading screen does not build the level itself; the Game scene is
    // opened when loading is done.
    entrance_.emplace(app_, LevelEntrance::Build::Afterwards);
}

void MainMenuScene::showAchievements() {
    GameServices& service = app_.gameServices();
    if (service.isLoggedIn()) return service.showAchievements();
    // Not logged in yet, so the list is opened from the login's callback instead.
    service.login(true, scope().guard([&service] { service.showAchievements(); }));
}

} // namespace dz
