/*
 * Moves the hero into and out of climbing, and leaves the end of a climb to derived classes
 * through `endClimb`. `prepareHero` halts him, `takeHold` makes him a climber and `release` gives
 * him back to gravity. `watchHero` has to run regularly, since it drives the timer that makes the
 * zone ready again.
 */
#include "game/sprite/obstacles/Climbable.h"

#include "game/Controls.h"
#include "game/Level.h"
#include "game/sprite/Player.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kRearmTime = 300;
constexpr Ability kAbilitiesNeedingHands[] = {Ability::CircularPunch, Ability::ThrustPunch, Ability::SteamBlast,
                                              Ability::Grapple};

void endStomp(Player& hero) {
    hero.jumpAttack = hero.jumpAttackBounce = hero.jumpAttackDown = false;
}

} // namespace

Climbable::Climbable(Level& level, std::string typeName, const ObjectRecord& object)
    : Sprite(level, std::move(typeName), object) {
    isNonSolidCollidable = true;
}

bool Climbable::canStart() const {
    const Player& climber = hero();
    return climbReady_ && !climber.isGettingHit && !climber.isAttached &&
           std::none_of(std::begin(kAbilitiesNeedingHands), std::end(kAbilitiesNeedingHands),
                        [&climber](Ability ability) { return climber.isUsing(ability); });
}

void Climbable::prepareHero(Way way) {
    // Only the timer that `release` starts sets this back, so a hero who has been prepared must be
    // released in the end, or the zone will not take him again.
    climbReady_ = false;
    Player& climber = hero();
    climber.isJumping = climber.hasGravity = climber.isGrounded = climber.isOnSprite = false;
    climber.stop();
    climber.currentVelX = climber.currentVelY = climber.acc = climber.climbDistance = 0;
    climber.climbStopRequested = climber.climbStopNow = climber.climbStopAnimation = false;
    // Up gives minus `Player::Dy`, down gives plus.
    climber.accY = static_cast<int>(way) * Player::Dy;
    climber.isAboutToClimb = true;
    endStomp(climber);
}

void Climbable::takeHold() {
    if (ItemSprite* ability = hero().itemSprite()) ability->onClimb();
    isClimbing = true;
    hero().isAboutToClimb = false;
    endStomp(hero());
}

void Climbable::release() {
    isClimbing = false;
    hero().hasGravity = true;
    hero().isClimbing = hero().isAboutToClimb = false;
    climbReadyTimer_.start(kRearmTime, [this] { climbReady_ = true; });
}

void Climbable::watchHero(bool isHeroClimbing) {
    climbReadyTimer_.update();
    // The hero can stop climbing without this zone's doing; its own flag is then out of date, and
    // `endClimb` is the chance to catch up.
    if (isClimbing && !isHeroClimbing) endClimb();

    const Controls* controls = level.controls.get();
    if (controls == nullptr || (!controls->upPressed && !controls->downPressed) || !climbReady_ || isClimbing) return;
    if (level.query(hero().box(), [this](Sprite& other) { return &other == this; }).empty()) return;
    // With both keys held, up wins.
    controls->upPressed ? onKeyUp() : onKeyDown();
}

bool Climbable::isHeroBelow() const {
    return hero().box().centre().y >= levelRect().bottom();
}

} // namespace dz
