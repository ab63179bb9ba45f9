/*
 * Gives scripted scenes their shared tools: a frame loop, dialogue boxes, camera pans, control of
 * the hero and a way to skip. `execute()` starts the loop and then calls the scene's `begin()`;
 * from there `runFrame()` drives the boxes, the current delay and a single beat that scenes swap
 * to move on. Taking control and handing it back form a pair, as do offering and withdrawing the
 * skip. Both the skip button and the back key end in `skip()`, which clears pending delays before
 * the scene's own `onSkip()` runs.
 */
#include "scripts/SceneScript.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/sprite/Player.h"
#include "game/sprite/player/Punch.h"
#include "game/sprite/util/Camera.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"
#include "platform/input/Input.h"
#include "transitions/Transition.h"
#include "util/Localization.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

// A move may wait a frame behind one that is queued already, so one still frame does not yet mean a limit.
constexpr int kStalledFramesOfHeldPan = 2;
constexpr double kStillDistance = 1e-6;

// Returns the target itself once it is within reach, so callers may compare for equality. At speed
// 3 towards 20, 10 gives 13 and 18 gives 20.
double stepTowards(double from, double to, double speed) {
    return std::abs(to - from) <= speed ? to : from + std::copysign(speed, to - from);
}

} // namespace

SceneScript::SceneScript(Level& owner, ScriptArgs arguments, std::string dialogueFile)
    : LevelScript(owner, std::move(arguments)), dialogueFile_(std::move(dialogueFile)) {}

SceneScript::~SceneScript() = default;

void SceneScript::execute() {
    if (!hasCast_) return giveUp();
    resumeScene();
    begin();
}

void SceneScript::resumeScene() {
    // Stopping first means a second call replaces the running loop instead of adding another.
    stopStepping();
    startStepping([this] { runFrame(); });
}

void SceneScript::giveUp() {
    handOver();
    complete();
}

void SceneScript::onDestroy() {
    dropBox();
    fade_.reset();
    skipKey_.clear();
    clockDelays_.clear();
    // The HUD may be absent by the time the script is destroyed.
    if (level.hud) hud().isBackKeyLent = false;
}

void SceneScript::onPause() {
    LevelScript::onPause();
    if (textBox_) textBox_->onPause();
}

void SceneScript::onUnpause() {
    LevelScript::onUnpause();
    if (textBox_) textBox_->onUnpause();
}

void SceneScript::hideForMenu() {
    // A box that is still shrinking is on the screen too, so both are handled.
    for (TextBox* box : {textBox_.get(), closingBox_.get()}) {
        if (box != nullptr) box->hideForMenu();
    }
}

void SceneScript::showAfterMenu() {
    for (TextBox* box : {textBox_.get(), closingBox_.get()}) {
        if (box != nullptr) box->showAfterMenu();
    }
}

// Any of these steps may end the level, and the script with it.
void SceneScript::runFrame() {
    if (closingBox_) closingBox_->update();
    if (textBox_) textBox_->update();
    if (!isDestroyed()) delay_.update();
    if (isDestroyed()) return;

    level.sprites.forEachBackward([this](Sprite& sprite) {
        if (updatesEffects && sprite.isEffect && sprite.has(Hook::Update)) sprite.update();
    });
    onFrame();
    // The beat may install another one while it runs. The local copy keeps the callback being
    // executed alive until it returns.
    if (const auto beat = beat_; beat && !isDestroyed()) (*beat)();
    if (!isDestroyed()) redraw();
}

// Notes the absence without stopping, so each missing name is reported; `execute()` then gives up
// instead of beginning.
void SceneScript::reportMissing(std::string_view name) {
    hasCast_ = false;
    level.host.notice(fmt::format("{}: the scene {} needs \"{}\"", level.mapFileName(), dialogueFile_, name));
}

// The hero's filter is applied whichever sprite is moved.
void SceneScript::step(Sprite& sprite, double dx, double dy) {
    level.moveSprite(sprite, sprite.levelPos() + Vec2{dx, dy}, [this](Sprite& other) { return hero().filter(other); });
}

// There is one beat at a time, and a new one replaces the old. The stall count restarts so that a
// new pan does not inherit still frames from the last.
void SceneScript::everyFrame(Callback beat) {
    beat_ = std::make_shared<const Callback>(std::move(beat));
    stalledPanFrames_ = 0;
}

// These delays belong to the runtime's timers, whereas `delay_` advances only in `runFrame()`.
void SceneScript::waitOnClock(double milliseconds, Callback then) {
    runtime().timers().after(clockDelays_, milliseconds, std::move(then));
}

LocalizedDialogue SceneScript::speech(std::string_view id) const {
    if (app().asks != nullptr) (*app().asks)["dialogue " + dialogueFile_].asked.emplace(id);
    try {
        return app().localization().dialogue(dialogueFile_, id);
    } catch (const Failure& failure) {
        level.host.refuse(failure.what());
        // `say()` ignores a dialogue without pages, so a refused text opens no box.
        return {};
    }
}

// An open box is reused for the next speaker. The text is written only when `show()` calls back,
// and by then the box may have been closed, hence the second test.
void SceneScript::say(Speaker speaker, LocalizedDialogue dialogue) {
    if (dialogue.pages.empty()) return;
    if (textBox_) {
        textBox_->clear();
        textBox_->setSpeaker(speaker);
    } else {
        textBox_.emplace(app(), TextBoxOptions{.speaker = speaker});
    }
    textBox_->show([this, dialogue = std::move(dialogue)] {
        if (textBox_) textBox_->write(dialogue, controls());
    });
}

void SceneScript::say(Speaker speaker, std::string_view id, const Callback& then) {
    say(speaker, speech(id).onComplete(then));
}

// Says the first speech and passes the rest on to its completion, so three speeches shrink to two,
// one and none, and then `then` runs. The first is copied because the erase would invalidate a
// reference to it.
void SceneScript::converse(std::vector<Speech> speeches, Callback then) {
    if (speeches.empty()) return then();
    const Speech first = speeches.front();
    speeches.erase(speeches.begin());
    say(first.speaker, first.id, [this, speeches, then] { converse(speeches, then); });
}

void SceneScript::closeBox(Callback then) {
    if (textBox_ && !textBox_->isOpen()) textBox_.reset(); // one that is still growing cannot shrink
    if (!textBox_) {
        if (then) then();
        return;
    }
    // Moved aside so that a speech starting during the shrinking gets a box of its own.
    closingBox_ = std::move(textBox_);
    closingBox_->hide([this, then = std::move(then)] {
        closingBox_.reset();
        if (then) then();
    });
}

void SceneScript::dropBox() {
    textBox_.reset();
    closingBox_.reset();
}

Vec2 SceneScript::cameraPosition() const {
    return {level.ostrel.cameraX, level.ostrel.cameraY};
}

void SceneScript::moveCameraTo(Vec2 target) {
    level.ostrel.moveCameraTo({.levelPosX = target.x, .levelPosY = target.y});
    redraw();
}

// Moves one step and tells whether the pan is over. From 100 to 110 at speed 3 it asks for 103,
// 106, 109 and 110, and the fourth call returns true. If the camera does not move for two calls in
// a row, it also returns true, so a target beyond the camera's limits cannot hold up the scene.
bool SceneScript::panTo(Vec2 target, double speed) {
    const Vec2 from = cameraPosition();
    const Vec2 next{stepTowards(from.x, target.x, speed), stepTowards(from.y, target.y, speed)};
    moveCameraTo(next);

    const Vec2 moved = cameraPosition() - from;
    const bool isStill = std::abs(moved.x) + std::abs(moved.y) < kStillDistance;
    stalledPanFrames_ = isStill ? stalledPanFrames_ + 1 : 0;
    return next == target || stalledPanFrames_ >= kStalledFramesOfHeldPan;
}

void SceneScript::redraw() {
    level.ostrel.update(level.camera.get());
    level.updateBackground();
}

// Held buttons are released as well as disabled, so that a press from before the scene does not
// last through it. `handOver()` gives control back.
void SceneScript::takeControl() {
    level.systemEventsDisabledDuringScript = true;
    hero().directionX = 1;
    controls().disableControls();
    controls().disableDpad();
    controls().releaseDpad();
    controls().releaseItemButton();
    controls().fadeOut();
    hud().hidePlayerMeter();
    hud().isBackKeyLent = true;
}

void SceneScript::disarmHero() {
    if (ItemSprite* ability = hero().itemSprite()) ability->onLevelEnd();
    hero().punch().isPunching = false;
}

// From here the hero moves only as the scene moves him, until `handOver()` switches both hooks on
// again.
void SceneScript::freezeHero() {
    hero().switchOff(Hook::Update);
    hero().switchOff(Hook::UpdateSequence);
}

void SceneScript::handOver() {
    withdrawSkip();
    controls().jumpButtonOverride = {};
    controls().fadeInControls();
    hero().switchOn(Hook::Update);
    hero().switchOn(Hook::UpdateSequence);
    hud().isBackKeyLent = false;
    hud().hideSkipButton();
    hud().enableAllListeners();
    level.systemEventsDisabledDuringScript = false;
}

Controls& SceneScript::controls() const {
    return *level.controls;
}

Hud& SceneScript::hud() const {
    return *level.hud;
}

void SceneScript::offerSkipButton() {
    isSkipOffered_ = true;
    hud().enableSkipButton(scope().guard([this] { skip(); }));
}

void SceneScript::offerSkipKey() {
    isSkipOffered_ = true;
    hud().isBackKeyLent = true;
    // Drops an earlier connection, so offering the key twice does not handle one press twice.
    skipKey_.clear();
    runtime().input().keyed.connect(skipKey_, [this](KeyEvent& event) {
        // In the pause menu the key is the menu's.
        if (event.key != Key::Back || event.phase != KeyPhase::Up || gamePaused) return;
        event.isHandled = true;
        skip();
    });
}

void SceneScript::withdrawSkip() {
    isSkipOffered_ = false;
    skipKey_.clear();
    hud().disableSkipButton();
}

// Does nothing unless a skip is on offer and no fade is running. The offer is withdrawn first, so
// a second press has no effect, and the delays are cleared before `onSkip()`, which may start new
// ones. The beat is left running for `onSkip()` to deal with.
void SceneScript::skip() {
    if (!isSkipOffered_ || fade_) return;
    hud().onSkipClick();
    withdrawSkip();
    delay_.cancel();
    clockDelays_.clear();
    onSkip();
}

// `fade_` stays set from the first transition to the end of the second, which blocks `skip()`
// throughout. The clean-up comes before `atBlack()`, so that whatever `atBlack()` starts is kept.
void SceneScript::fadeThroughBlack(Callback atBlack, Callback afterwards) {
    const auto lift = [this, atBlack = std::move(atBlack), afterwards = std::move(afterwards)] {
        // The scene has gone on under the fade; whatever it has started meanwhile ends here.
        dropBox();
        rest();
        withdrawSkip();
        delay_.cancel();
        clockDelays_.clear();
        const auto onLifted = [this, afterwards] {
            fade_.reset();
            afterwards();
        };
        fade_.emplace(app(), TransitionKind::UnfadeBlack, onLifted).start();
        atBlack();
    };
    fade_.emplace(app(), TransitionKind::FadeToBlack, lift).start();
}

} // namespace dz
