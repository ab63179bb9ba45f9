/*
 * Flies the hero in from the top of the screen to his start position, with one bounce on the way,
 * before play begins. The constructor settles and freezes the camera and places him, still
 * invisible, above and behind the start. From `execute()` on, `step()` moves him each frame while
 * animation events choose his next pose. The second touch of the ground starts the last stance,
 * and the end of that animation, not a timer, hands the level over.
 */
#include "scripts/LevelStartAnimation.h"

#include "app/App.h"
#include "game/Hud.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "ostrel/Ostrel.h"
#include "util/Sfx.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kFullSpeed = 2;
constexpr double kEntrySpeed = 5;
constexpr double kEntryDistance = 66;
constexpr int kUprightSpinFrame = 4;

} // namespace

// `start_` is read before the hero is moved, and `finish()` puts him back there. He begins 66
// behind it against his running direction: with a start at 200, that is 134 when running right and
// 266 when running left.
LevelStartAnimation::LevelStartAnimation(Level& owner, ScriptArgs arguments)
    : LevelScript(owner, std::move(arguments)), directionX_(level.runsLeft() ? -1 : 1), start_(hero().levelPos()) {
    level.dt = kFullSpeed;
    hero().view().setAlpha(0);
    // The view settles on the start position, and stays there while he flies in.
    level.ostrel.update();
    level.ostrel.update();
    const double top = level.ostrel.screenToLevelPosY(0, hero().layer());
    level.ostrel.cameraFrozen = true;

    hero().currentVelX = kEntrySpeed * directionX_;
    level.ostrel.moveSpriteTo(*hero().placement(),
                              {.levelPosX = start_.x - kEntryDistance * directionX_, .levelPosY = top, .time = 1});
    hero().animation().setSequence(sequenceOf("levelIntroSpin"));
}

std::string LevelStartAnimation::sequenceOf(std::string_view stem) const {
    return std::string(stem).append(directionX_ == 1 ? "" : "Left");
}

void LevelStartAnimation::execute() {
    hero().animation().animated.connect(scope(), [this](const AnimationEvent& event) { onHeroAnimation(event); });
    hero().animation().play();
    hero().view().setAlpha(1);
    startStepping([this] { step(); });
    app().sfx().play(Sound::LevelIntro, {.channel = Channel::Jingles});
}

void LevelStartAnimation::step() {
    Player& kelvo = hero();
    const double dt = level.dt;
    level.updateBackground();
    if (isBounce_ && kelvo.sequence() == sequenceOf("levelIntroStance")) kelvo.play(sequenceOf("levelIntroBounce"));

    // Distance under constant gravity, v·dt + g·dt²/2, capped at the fastest fall for this step.
    // Upward motion has no cap.
    const double fall = std::min(dt * (kelvo.currentVelY + kelvo.gravity * dt / 2), kelvo.maxVelY * dt);
    const double drag = kelvo.friction * dt;
    // A speed smaller than the drag is left alone, since subtracting would turn him round.
    if (kelvo.currentVelX >= drag) {
        kelvo.currentVelX -= drag;
    } else if (kelvo.currentVelX < -drag) {
        kelvo.currentVelX += drag;
    }
    // The clamp returns `start_.y` itself on contact, so the exact comparison below is reliable.
    const double y = std::min(kelvo.levelPosY() + fall, start_.y);
    if (y == start_.y) land();

    // `currentVelX` counts as distance per frame here, which is why `land()` multiplies it by `dt`
    // beforehand. `land()` has already run, so a landing changes the speed of this same frame.
    kelvo.placeAt({kelvo.levelPosX() + kelvo.currentVelX, y});
    level.ostrel.update();
    kelvo.currentVelY += kelvo.gravity * dt;
}

// The first contact sets the flag and throws him up again; later ones stop him and show the
// closing stance.
void LevelStartAnimation::land() {
    if (std::exchange(isBounce_, true)) {
        hero().currentVelX = 0;
        hero().switchTo(sequenceOf("levelIntroStance2"));
    } else {
        hero().currentVelY = -Player::jumpHeight / 2;
        hero().currentVelX = Player::maxVelX * directionX_ * level.dt;
    }
}

void LevelStartAnimation::onHeroAnimation(const AnimationEvent& event) {
    if (event.phase == AnimationPhase::Ended && event.sequence == sequenceOf("levelIntroStance2")) return finish();

    const bool isUpright = event.phase == AnimationPhase::Next && event.frame == kUprightSpinFrame &&
                           event.sequence == sequenceOf("levelIntroSpin");
    const bool isNearGround = (start_.y - hero().levelPosY()) / hero().maxVelY * level.dt <= kFramesPerSecond;
    // The spin is left only on its upright frame, so the change of pose does not jump.
    if (isUpright && isNearGround) hero().play(sequenceOf("levelIntroStance"));
}

// The hero stands on his exact start before the camera is released, and the horizontal speed is
// now set without `dt`.
void LevelStartAnimation::finish() {
    hero().currentVelX = Player::maxVelX * directionX_;
    hero().currentVelY = 0;
    level.hud->startBlink();
    level.hud->startArrow();
    hero().placeAt(start_);
    level.ostrel.cameraFrozen = false;
    hero().updateSequence();
    complete();
}

} // namespace dz
