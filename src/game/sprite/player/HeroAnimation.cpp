/*
 * Turns the hero's state into the name of a sequence and brings a climb to rest on a suitable
 * frame. `chooseHeroSequence` tests conditions in order of priority and leaves punching and
 * walking to helpers, which carry the frame number over between related sequences.
 * `restClimbAnimation` pauses at once or sets `climbStopAnimation`, which
 * `restClimbAnimationIfDue` settles on a later animation event.
 */
#include "game/sprite/player/HeroAnimation.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/player/Punch.h"

#include <cmath>

namespace dz {
namespace {

// Switches, keeping the frame number when the present sequence is a form of `related`.
void switchFrom(Player& hero, std::string_view related, const std::string& name) {
    if (isSided(hero.sequence(), related)) {
        hero.switchKeepingFrame(name);
    } else {
        hero.switchTo(name);
    }
}

void showPunch(Player& hero) {
    const int direction = hero.punchDirection.value_or(-1);
    // Landing or taking off in mid-punch swaps the ground and air forms at the same frame, so the
    // arm does not start again.
    if (hero.isStanding()) {
        switchFrom(hero, "airPunch", sided("punch", direction));
    } else {
        switchFrom(hero, "punch", sided("airPunch", direction));
    }
}

void showGait(Player& hero) {
    if (hero.currentVelX == 0) {
        hero.switchTo(sided("stand", hero.directionX));
    } else if (std::abs(hero.currentVelX) < Player::maxVelX * hero.level.dt) {
        // `stepHeroMotion` sets an accelerating walker to exactly the limit, which already counts
        // as a run; the walk is for lower speeds, as when friction slows him.
        switchFrom(hero, "run", sided("walk", hero.directionX));
    } else {
        switchFrom(hero, "walk", sided("run", hero.directionX));
    }
}

bool isRestFrame(const Player& hero, int frame) {
    // The two frames are half a cycle apart: 3 of the ladder's 6 frames, 2 of the mesh's 4.
    return frame == 1 || frame == (hero.isClimbing ? 4 : 3);
}

} // namespace

void chooseHeroSequence(Player& hero) {
    if (hero.isCrushed) return hero.switchTo("crushed");
    if (hero.isBeingPushed) return hero.switchTo(hero.windSpeedX < 0 ? "pushLeft" : "pushRight");
    if (hero.isGettingHit) return hero.switchTo(sided("gettingHit", hero.gettingHitDirection));
    // An ability that is on goes before punching and climbing; a false from `updateSequence` lets
    // the tests below decide.
    if (ItemSprite* ability = hero.itemSprite(); ability != nullptr && ability->isOn && ability->updateSequence())
        return;
    if (hero.punch().isPunching) return showPunch(hero);
    if (hero.isClimbing) return hero.switchTo("climb");
    if (hero.isClimbingMesh) return hero.switchTo("climbMesh");
    if (hero.isStanding() || hero.isOnSpring) return showGait(hero);
    if (hero.jumpAttack)
        return hero.switchTo(hero.jumpAttackBounce && hero.currentVelY < 0 ? "downAttackBounce" : "downAttack");
    switchFrom(hero, "jump", sided("jump", hero.directionX));
}

bool isPunchSequence(std::string_view name) {
    return isSided(name, "punch") || isSided(name, "airPunch");
}

void restClimbAnimation(Player& hero) {
    if (!isRestFrame(hero, hero.animation().frame())) {
        hero.climbStopAnimation = true;
    } else if (!hero.isGettingHit) {
        hero.animation().pause();
    }
}

void restClimbAnimationIfDue(Player& hero, const AnimationEvent& event) {
    if (!hero.climbStopAnimation || !hero.isOnLadderOrMesh()) return;
    if (event.phase != AnimationPhase::Next && event.phase != AnimationPhase::Loop) return;
    if (event.sequence != (hero.isClimbing ? "climb" : "climbMesh") || !isRestFrame(hero, event.frame)) return;
    if (hero.accY == 0 && hero.acc == 0 && !hero.isGettingHit) hero.animation().pause();
    // Cleared on the resting frame even when he has begun to move again, so an old request does
    // not linger.
    hero.climbStopAnimation = false;
}

} // namespace dz
