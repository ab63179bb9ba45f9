/*
 * Plays the ending as a chain of callbacks: the hero walks in, the cast talks, the camera rises,
 * the credits roll, and an end title leads to the splash scene. A skip may come before or during
 * the talk, and joins the same chain at `raiseCamera()`. `isTalkOver_` keeps what was already
 * under way from reviving the conversation after that. When an actor is missing, the scene goes
 * straight to the credits.
 */
#include "scripts/RebelBaseFinale.h"

#include "app/App.h"
#include "app/Config.h"
#include "app/SceneNames.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/sprite/Player.h"
#include "modals/CreditsModal.h"
#include "ostrel/Ostrel.h"
#include "platform/Runtime.h"
#include "platform/scenes/SceneManager.h"
#include "ui/Pictures.h"
#include "util/Sfx.h"

namespace dz {
namespace {

constexpr double kHeroStep = 3;
constexpr double kStopMark = 1044;
constexpr double kRiseSpeed = 1.85;
constexpr double kSkyCameraY = 240;

constexpr double kAwkwardPause = 1500;
constexpr double kDelayBeforeFade = 500;
constexpr double kBlackTime = 1500;
constexpr double kEndTitleTime = 4500;

// The world map has no place for the finale, so the marker is left on the last fight.
constexpr int kLastWorld = 3;
constexpr int kLastFight = 9;

} // namespace

RebelBaseFinale::RebelBaseFinale(Level& owner, ScriptArgs arguments)
    : SceneScript(owner, std::move(arguments), "RebelBaseFinale"), maelis_(actor("programmerMaelis")),
      dovrin_(actor("programmerDovrin")), torvek_(actor("programmerTorvek")), quillon_(actor("programmerQuillon")),
      console_(actor("console")), fireBarrel_(actor("fireBarrel")) {
    level.ostrel.cameraFrozen = false;
    redraw();
    app().currentWorldNumber = kLastWorld;
    app().currentLevelNumber = kLastFight;
    controls().disableDpad();
    // Waking uses every actor's handle, so it is left out when one was not found; `execute()` then
    // calls `giveUp()`.
    if (hasCast()) wakeActors();
}

// Defaulted here, where `CreditsModal` is a complete type; the header only declares its name.
RebelBaseFinale::~RebelBaseFinale() = default;

void RebelBaseFinale::onDestroy() {
    endTitle_.destroy();
    credits_.reset();
    SceneScript::onDestroy();
}

void RebelBaseFinale::wakeActors() {
    // No main loop runs to mark who is in view, and only those move again after a pause.
    for (const Handle<Sprite>& each :
         {maelis_, dovrin_, torvek_, quillon_, console_, fireBarrel_, Handle<Sprite>(hero())}) {
        each->isNearScreen = true;
        each->unpauseAnimation();
    }
    // Connected before any turn is played, so that each turn ends in standing on the side it
    // turned to.
    maelis_->animation().animated.connect(scope(), [this](const AnimationEvent& event) {
        if (endsSided(event, "turn")) maelis_->play(event.sequence == "turnRight" ? "standRight" : "standLeft");
    });
    maelis_->play("standRight");
    torvek_->play("stand");
    quillon_->play("QuillonCheerLeft");
    console_->play("animation");
}

// The homecoming

void RebelBaseFinale::begin() {
    freezeHero();
    hero().disableItem();
    takeControl();
    offerSkipKey();
    hero().play("runRight");
    everyFrame([this] {
        step(hero(), kHeroStep);
        if (hero().levelPosX() > kStopMark) arrive();
    });
}

// A skip by key can come while the hero is still walking, and his beat runs on until the camera
// starts to rise. He may therefore arrive with the talk already over; then no skip button is
// offered and `speak()` does nothing.
void RebelBaseFinale::arrive() {
    rest();
    hero().play("idleRight");
    maelis_->play("turnLeft");
    if (!isTalkOver_) offerSkipButton();
    speak(Speaker::Maelis, speech("startText"),
          [this] { speak(Speaker::Dovrin, speech("text3_dovrin"), [this] { askAboutFreeTime(); }); });
}

void RebelBaseFinale::askAboutFreeTime() {
    LocalizedDialogue question = speech("text5_kelvo");
    question.onLineStart(LocalizedDialogue::kLastPage, 1, [this] { quillon_->play("standLeft"); });
    speak(Speaker::Kelvo, std::move(question), [this] {
        dovrin_->animation().pause();
        pauseThen([this] { fallSilent(); });
    });
}

void RebelBaseFinale::fallSilent() {
    // Copied into the callbacks below, because they run long after this function has returned.
    const auto dawnsOnDovrin = [this] {
        speak(Speaker::Dovrin, speech("text10_dovrin"), [this] {
            endTalk();
            raiseCamera();
        });
    };
    speak(Speaker::Dovrin, speech("text8_dovrin"), [this, dawnsOnDovrin] {
        maelis_->play("turnRight");
        quillon_->animation().pause();
        pauseThen([this, dawnsOnDovrin] {
            speak(Speaker::Maelis, speech("text9_maelis"), [this, dawnsOnDovrin] {
                pauseThen(dawnsOnDovrin);
                maelis_->play("turnLeft");
            });
        });
    });
}

void RebelBaseFinale::speak(Speaker speaker, LocalizedDialogue dialogue, Callback then) {
    if (isTalkOver_) return;
    say(speaker, dialogue.onComplete([this, then = std::move(then)] {
        if (!isTalkOver_) then();
    }));
}

// The box closes first, so the pause passes without text on the screen.
void RebelBaseFinale::pauseThen(Callback then) {
    closeBox();
    wait(kAwkwardPause, std::move(then));
}

void RebelBaseFinale::endTalk() {
    isTalkOver_ = true;
    hud().removeAllListeners();
    withdrawSkip();
}

void RebelBaseFinale::onSkip() {
    controls().fadeOutJump();
    // A page left typing would end by showing the jump button again, over the credits.
    closeBox();
    // Before the hero arrives, SKIP has not yet taken the pause button's corner.
    hud().hideMenuButton();
    // Ends the talk before the wait, since the walking beat can still call `arrive()` in the
    // meantime.
    endTalk();
    waitOnClock(app().config().buttonRolloverTimeInMs, [this] {
        hud().afterSkipClick();
        raiseCamera();
    });
}

// The credits

void RebelBaseFinale::raiseCamera() {
    closeBox();
    level.ostrel.setCameraFocus(nullptr);
    everyFrame([this] {
        if (panToY(kSkyCameraY, kRiseSpeed)) rollCredits();
    });
}

void RebelBaseFinale::rollCredits() {
    rest();
    // When reached through `giveUp()`, no frames are running yet, and the waits that follow the
    // credits need them.
    resumeScene();
    credits_.emplace(app(), runtime().stage(), [this] { isDoneScrolling(); }).start();
}

// Waits 500, fades the end text, then hides the credits and leaves the screen for another 1500
// before the title. The credits object itself is kept until `onDestroy()`.
void RebelBaseFinale::isDoneScrolling() {
    wait(kDelayBeforeFade, [this] {
        level.host.fadeOutEndText(scope().guard([this] {
            credits_->hide();
            app().sfx().fadeOut(Channel::BackgroundMusic);
            wait(kBlackTime, [this] { showEndTitle(); });
        }));
    });
}

void RebelBaseFinale::showEndTitle() {
    app().sfx().play(Sound::LevelComplete, {.channel = Channel::Jingles});
    endTitle_ =
        addPicture(runtime().stage(), app().atlas(AtlasId::MenuTitle).frame("EndTitle"), app().edges().center());
    wait(kEndTitleTime, [this] {
        endTitle_.destroy();
        app().scenes().gotoScene(scene::kSplash);
    });
}

} // namespace dz
