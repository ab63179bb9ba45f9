/*
 * Runs a small hero by simple physics of its own, without a level. The control methods only set
 * speeds and flags and pass on reports, and update() turns these into movement. It adds gravity,
 * picks the sequence and then moves him, so a landing shows in the picture one update later. A
 * punch lasts until its animation ends, and that event is what makes the next one possible.
 */
#include "game/sprite/npc/TutorialPlayer.h"

#include "app/App.h"
#include "game/sprite/Sprite.h"
#include "game/sprite/player/HeroAnimation.h"
#include "util/Sfx.h"

#include <algorithm>

namespace dz {
namespace {

// He has only the one speed, so he never gathers or loses it, and never walks.
constexpr double kRunSpeed = 2.1;
// Gravity is added before each move, so a jump's first step is -4.55. He rises for 11 updates to
// about 25.3 above his starting height and lands in the 22nd.
constexpr double kJumpSpeed = -5;
constexpr double kGravity = 0.45;
constexpr double kRange = 75;

Sequences puppetSequences(const Atlas& atlas) {
    Sequences sequences{{"stand", {atlas.frame("KelvoLevelFinish01")}, 0, kOnce},
                        {"victory", atlas.frames("KelvoLevelFinish", 1, 3), 450, kOnce}};
    for (const Side& side : bothSides()) {
        const std::string& s = side.name;
        sequences.push_back({"stand" + s, atlas.frames("KelvoWalking" + s, {1}), 0, kOnce});
        sequences.push_back({"jump" + s, atlas.frames("KelvoJump" + s, {3, 1, 2}), 250, kOnce});
        sequences.push_back({"run" + s, atlas.frames("KelvoRun" + s, 1, 8), 800});
        sequences.push_back({"punch" + s, heroPunchFrames(atlas, "KelvoPunch" + s), 400, kOnce});
        sequences.push_back({"airPunch" + s, heroPunchFrames(atlas, "KelvoAirPunch" + s), 400, kOnce});
    }
    return sequences;
}

} // namespace

TutorialPlayer::TutorialPlayer(Runtime& runtime, App& app, Vec2 home, Reports reports)
    : AnimatedImage(runtime, puppetSequences(app.atlas(AtlasId::DuzizozaSheet))), app_(app), home_(home),
      reports_(std::move(reports)) {
    app.log().print("TutorialPlayer: new");
    setPosition(home);
    play("stand");
    // isPunching_ is cleared nowhere else. The sequence is chosen again at once, without waiting
    // for the next update.
    animated.connect(scope(), [this](const AnimationEvent& event) {
        if (event.phase != AnimationPhase::Ended || !isPunchSequence(event.sequence)) return;
        isPunching_ = false;
        updateSequence();
    });
}

void TutorialPlayer::onDestroy() {
    runtime().log.print("TutorialPlayer: destroy");
}

void TutorialPlayer::enableMovement() {
    movementEnabled_ = true;
    directionX_ = 1;
}

void TutorialPlayer::celebrate() {
    isCelebrating_ = true;
    play("victory");
}

void TutorialPlayer::update() {
    combo_.update();
    if (!isGrounded_) currentVelY_ += kGravity;
    updateSequence();
    move();
}

void TutorialPlayer::move() {
    // A punch on the ground holds him in place, while one in the air lets him drift on. The clamp
    // stops him 75 to either side of home, which he reaches from the middle in 36 updates.
    if (!isGrounded_ || !isPunching_) x = std::clamp(x + currentVelX_, home_.x - kRange, home_.x + kRange);
    y += currentVelY_;
    // y grows downwards, so a smaller value means he is still in the air. On the ground he passes
    // this test every time and is merely set to the same values again.
    if (y < home_.y) return;
    y = home_.y;
    currentVelY_ = 0;
    isGrounded_ = true;
}

void TutorialPlayer::run(int direction) {
    if (!movementEnabled_) return;
    directionX_ = direction;
    currentVelX_ = direction * kRunSpeed;
}

void TutorialPlayer::up(bool horizToo) {
    // A diagonal push keeps him running, and a jump or a punch keeps its speed. down() differs in
    // that it stops him in the air too.
    if (!isPunching_ && isGrounded_ && !horizToo) stop();
}

void TutorialPlayer::down(bool /*horizToo*/) {
    if (!isPunching_) stop();
}

void TutorialPlayer::onJumpButton(ButtonPhase /*phase*/) {
    // Reading and clearing the flag in one step rules out a second jump in the air.
    if (std::exchange(isGrounded_, false)) {
        currentVelY_ = kJumpSpeed;
        playFx(Sound::Jump);
    }
    reports_.onJumpButton();
}

void TutorialPlayer::onPunchButton(ButtonPhase /*phase*/) {
    if (!std::exchange(isPunching_, true)) {
        app_.log().print("PunchSound:{}", combo_.count());
        playFx(combo_.next());
        playFx(Sound::Jump);
    }
    // This is set even during a punch. If he has turned since, the punch starts over on the new
    // side, whereas turning without the button leaves it as it was.
    punchDirection_ = directionX_;
    reports_.onPunchButton();
}

void TutorialPlayer::updateSequence() {
    const std::string wanted = chooseSequence();
    if (isCelebrating_ || wanted == sequence()) return;
    // A punch goes on through a take-off or a landing.
    const bool goesOn = isPunching_ && isSided(sequence(), isGrounded_ ? "airPunch" : "punch");
    const int reached = frame();
    play(wanted);
    if (goesOn) setFrame(reached);
}

std::string TutorialPlayer::chooseSequence() const {
    if (isPunching_) return sided(isGrounded_ ? "punch" : "airPunch", punchDirection_);
    if (!isGrounded_) return sided("jump", directionX_);
    if (directionX_ == 0) return "stand";
    return sided(currentVelX_ == 0 ? "stand" : "run", directionX_);
}

void TutorialPlayer::playFx(Sound sound) const {
    app_.sfx().play(sound, {.isPlayerFx = true});
}

} // namespace dz
