/*
 * Plays the hero's death either on the spot or as a fall out of view. takeOver() first switches
 * off his own update hooks, so that the script drives him; the first kind completes with its
 * animation, the second when he has left the screen.
 */
#include "scripts/DeathAnimations.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "ostrel/Ostrel.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kFallAcceleration = 0.11;
constexpr double kSpeedLimit = 5;

void takeOver(Player& hero, std::string_view sequence) {
    hero.switchOff(Hook::Update);
    hero.switchOff(Hook::UpdateSequence);
    hero.view().setAlpha(1);
    hero.play(sequence);
}

} // namespace

void DeathAnimation::execute() {
    // Connected before the animation starts, so its end cannot be missed.
    hero().animation().animated.connect(scope(), [this](const AnimationEvent& event) {
        if (event.phase == AnimationPhase::Ended && event.sequence == "death") complete();
    });
    takeOver(hero(), "death");
}

void AirDeathAnimation::execute() {
    takeOver(hero(), "airDeath");
    level.ostrel.cameraFrozen = true;
    startStepping([this] { step(); });
}

void AirDeathAnimation::step() {
    // With the screen's bottom at 600 and a box 40 high, he is done once his y exceeds 640.
    if (level.screenRect().bottom() < hero().levelPosY() - hero().getBoundingBox().height) return complete();

    const double dt = level.dt;
    // From speed 0 with dt 1 he falls 0.055, then 0.165. The limit caps the distance, not speed_
    // itself.
    const double fall = std::clamp(dt * (speed_ + kFallAcceleration * dt / 2), -kSpeedLimit * dt, kSpeedLimit * dt);
    level.moveSprite(hero(), {hero().levelPosX(), hero().levelPosY() + fall}, kIgnoreAll);
    speed_ += kFallAcceleration * dt;
}

} // namespace dz
