// What the hero does when the player presses something. A verb only sets speeds and flags; his update moves him.

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/player/HeroAnimation.h"
#include "game/sprite/player/Punch.h"
#include "platform/Runtime.h"

namespace dz {
namespace {

constexpr double kWeakJumpFactor = 0.75;

} // namespace

// Expects 1 or -1: for the grapple anything but 1 counts as left, and the speeds below are
// multiplied by it.
void Player::steer(int direction) {
    directionX = direction;
    if (isUsing(Ability::Grapple)) direction == 1 ? itemSprite_->onRightPressed() : itemSprite_->onLeftPressed();

    if (isClimbingMesh) {
        if (currentVelX * direction < 0) currentVelX = 0;
        acc = direction * Dy;
        climbStopRequested = false;
        animation().play();
    } else if (isClimbing || isAboutToClimb) {
        currentVelX = acc = 0;
    } else if (!isAttached) {
        // A standing or turning hero gets full speed at once; one already moving that way keeps
        // his speed. At velocity -2 with direction 1 the product is negative, so he turns at
        // maxVelX.
        if (currentVelX * direction <= 0) currentVelX = direction * maxVelX;
        acc = direction * Dx;
    }
}

// `direction` is that of the y axis.
void Player::climb(int direction) {
    if (currentVelY * direction < 0) currentVelY = 0;
    accY = direction * Dy;
    climbStopRequested = false;
    animation().play();
}

void Player::up(bool horizToo) {
    if (isGettingHit || punch_->isPunching || isCrushed || isBeingPushed) return;
    directionY = 1;
    // The y axis points down, so climbing up is -1 here although directionY is 1.
    if (isOnLadderOrMesh()) return climb(-1);
    if (isAttached) return;
    if (isStanding() && !horizToo) stop();
    level.onKeyUp();
}

void Player::down(bool horizToo) {
    if (!jumpAttackDown && isUsing(Ability::SteamPack)) itemSprite_->stop();
    // Read after the stop above, so a pack that has just ended no longer counts as flying.
    const bool isFlying = isUsing(Ability::SteamPack);
    if (!isBeingPushed && !isAttached && !isOnLadderOrMesh() && !isFlying) jumpAttackDown = true;
    if (isGettingHit || punch_->isPunching || isCrushed || isFlying) return;

    directionY = -1;
    if (isOnLadderOrMesh()) return climb(1);
    if (isAttached) return;
    level.onKeyDown();
    const bool canStomp = !isBeingPushed && !jumpAttack && !isStanding() && !isOnLadderOrMesh() && !isAboutToClimb;
    if (canStomp) startStomp();
    // A stomp begun while rising keeps its sideways speed; one begun while falling loses it unless
    // `horizToo` is set.
    const bool keepsSpeed = horizToo || (canStomp && currentVelY < 0);
    if (!keepsSpeed) stop();
}

void Player::stop() {
    if (stopOverride) return stopOverride();
    // On a ladder or mesh a plain call only leaves a request. The climb ends when a call comes
    // with climbStopNow set, and that call clears both flags for the next climb.
    if (isOnLadderOrMesh() && !climbStopNow) {
        climbStopRequested = true;
        return;
    }
    runtime().log.print("Player: stop");
    acc = currentVelX = 0;
    if (isUsing(Ability::Grapple)) itemSprite_->onPlayerStop();
    // Off a ladder or mesh the vertical speed stays, so a jump or fall goes on.
    if (!isOnLadderOrMesh()) return;

    if (isClimbing) restClimbAnimation(*this);
    currentVelY = accY = climbDistance = 0;
    climbStopNow = climbStopRequested = false;
}

void Player::jump() {
    if (isCrushed || isBeingPushed || isGettingHit) return;
    if (!isStanding() && !isAttached && !isOnLadderOrMesh() && !isUsing(Ability::ThrustPunch)) return;

    double speed = -jumpHeight;
    if (isUsing(Ability::ThrustPunch) || isUsing(Ability::Grapple)) {
        itemSprite_->stop();
        speed *= kWeakJumpFactor;
    }
    // The factors multiply: with jumpHeight 8 a ladder jump starts at -6, and one that also ends a
    // grapple at -4.5.
    if (isClimbing) speed *= kWeakJumpFactor;
    playFx(Sound::Jump);

    currentVelY = speed;
    setJumping(true);
    isGrounded = isOnSprite = false;
    baseSpeedY = 0;
    if (jumpAttackDown && !jumpAttack) startStomp();
    // Comes after the speed is worked out: letGo() clears isClimbing, and a ladder jump would then
    // miss its weaker factor.
    if (isOnLadderOrMesh()) letGo();
    level.sprites.forEach([this](Sprite& sprite) {
        if (sprite.playerIsOnTop == true) level.offCollision(sprite, true);
    });
}

void Player::startStomp() {
    jumpAttack = true;
    jumpAttackBounce = false;
}

void Player::letGo() {
    hasGravity = true;
    isClimbing = isClimbingMesh = false;
}

void Player::endPunch() {
    punch_->endPunch();
    punchDirection.reset();
}

void Player::onJumpButton(ButtonPhase phase) {
    if (phase == ButtonPhase::Pressed) jump();
}

void Player::onPunchButton(ButtonPhase phase) {
    if (isCrushed || isGettingHit || isRidingCart() || isBeingPushed || punch_->isPunching) return;
    if (phase != ButtonPhase::Pressed) return;
    // An item hears of the punch even on a ladder, where the basic punch below is refused.
    if (itemSprite_) itemSprite_->onPunch();
    if (isUsing(Ability::CircularPunch) || isUsing(Ability::ThrustPunch) || isUsing(Ability::SteamBlast)) return;
    if (isOnLadderOrMesh()) return;

    punchDirection = directionX;
    jumpAttack = jumpAttackBounce = false;
    punch_->onPunch();
    // Must follow punch_->onPunch(), which reads currentVelX to tell a standing hero from a
    // running one.
    if (isGrounded) currentVelX = 0;
}

void Player::onItemButton(ButtonPhase phase, bool slidOff) {
    if (!itemSprite_ || isCrushed || isBeingPushed) return;
    const bool isShield = holds(Ability::Invincibility);
    const bool isJet = holds(Ability::SteamPack);
    // A hit blocks everything but the jet, a punch everything but the shield, and a cart lets both
    // work.
    if ((isGettingHit && !isJet) || (punch_->isPunching && !isShield) || (isRidingCart() && !isShield && !isJet))
        return;

    if (isOnLadderOrMesh() && !isShield) {
        letGo();
        isAboutToClimb = false;
    }
    itemSprite_->onItemButton(phase, slidOff);
}

} // namespace dz
