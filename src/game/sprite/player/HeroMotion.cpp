/*
 * Moves the hero by one frame and decides how he reacts to what he meets. `stepHeroMotion` updates
 * the speeds in `integrate`, counts the climbing distance, then has `move` add carrier and wind
 * and pass the goal to the level; gravity goes into the speed last. `heroResponseTo` tests one
 * object against the hero's state, with Ignore as the last resort. Both read the open fields of
 * `HeroState`, through which platforms and wind act on him.
 */
#include "game/sprite/player/HeroMotion.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/player/HeroAnimation.h"
#include "game/sprite/player/Punch.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kMaxCarriedClimbStep = 1.6;

// The limit must not be negative, since `std::clamp` needs its bounds in order.
double limited(double value, double limit) {
    return std::clamp(value, -limit, limit);
}

bool isRooted(const Player& hero) {
    if ((hero.isGettingHit && hero.isGrounded) || hero.isCrushed || hero.isRidingCart()) return true;
    const bool isArmBusy = (hero.punch().isPunching && hero.punch().isPunchExtended) ||
                           hero.isUsing(Ability::CircularPunch) || hero.isUsing(Ability::SteamBlast) ||
                           hero.isUsing(Ability::Grapple);
    // In the air a busy arm does not stop him, so a punch in mid-jump keeps its drift.
    return isArmBusy && hero.isStanding();
}

double slowed(double speed, double friction) {
    if (speed >= friction) return speed - friction;
    return speed <= -friction ? speed + friction : 0;
}

// Brings the speeds up to date and answers the vertical step. Only in free fall is that this frame's own: climbing and
// dashing move by the speed of the frame before.
double integrate(Player& hero, double dt) {
    const double lastVelY = hero.currentVelY;
    const bool isDashing = hero.isUsing(Ability::ThrustPunch);

    hero.currentVelX += hero.acc * dt;
    if (isRooted(hero)) hero.currentVelX = 0;
    if (!isDashing) hero.currentVelX = slowed(hero.currentVelX, hero.friction * dt);

    if (hero.isOnLadderOrMesh()) {
        hero.currentVelY = limited(hero.currentVelY + hero.accY * dt, Player::maxClimbVel * dt);
        if (!hero.isClimbing) hero.currentVelX = limited(hero.currentVelX + hero.acc * dt, Player::maxClimbVel * dt);
        return lastVelY;
    }
    if (isDashing) {
        hero.currentVelX = hero.itemSprite()->thrustSpeed;
        return limited(lastVelY, hero.maxVelY * dt);
    }
    const double walkingSpeed = Player::maxVelX * dt;
    hero.currentVelX = limited(hero.currentVelX, walkingSpeed);
    // The sign comes from the speed, not from `acc`. With `dt` 1 and no friction, a walker at 2.1
    // with `acc` -0.2 drops to 1.9 and is put back to 2.1, so turning round relies on the old
    // speed being cleared first.
    if (hero.acc != 0 && hero.currentVelX != 0) hero.currentVelX = std::copysign(walkingSpeed, hero.currentVelX);
    // The cap is on the step; the speed itself goes on growing.
    return limited(dt * (hero.currentVelY + hero.gravity * dt * 0.5), hero.maxVelY * dt);
}

void countClimb(Player& hero, double stepY) {
    hero.climbDistance += std::abs(stepY) + std::abs(hero.currentVelX);
    // A request to stop waits until more than 10 units are behind him; sideways movement counts
    // too.
    if (hero.climbDistance <= Player::minClimbDistance || !hero.climbStopRequested) return;
    hero.climbStopNow = true;
    hero.stop();
}

double goalY(const Player& hero, double stepY, double dt) {
    const double y = hero.levelPosY();
    const double own = hero.currentVelY;
    const double carrier = hero.baseSpeedY;
    // With `dt` 1, climbing at -1.1 on a carrier at -1 gives -2.1, cut to -1.6; at 1.1 against -1,
    // half the carrier counts, giving 0.6. Zero goes with the positive sign, so a still climber on
    // a rising mesh takes the carrier's full -1.
    if (hero.isClimbingMesh) {
        if ((carrier >= 0) == (own >= 0)) return y + limited(own + carrier, kMaxCarriedClimbStep * dt);
        if (carrier != 0) return own == 0 ? y + carrier : y + own + 0.5 * carrier;
    }
    return y + stepY + carrier;
}

void move(Player& hero, double stepY, double dt) {
    const bool isCarried = hero.baseSpeedX != 0 || hero.baseSpeedY != 0;
    // A climber keeps his own step, or he could not go up a mesh that moves sideways.
    if (isCarried && !hero.isJumping && !hero.isClimbingMesh && !hero.isUsing(Ability::SteamPack)) stepY = 0;
    double stepX = hero.currentVelX + hero.baseSpeedX + hero.windSpeedX;
    if (hero.isBeingPushed) {
        stepX = hero.windSpeedX;
        stepY = 0;
    }
    // On a rising platform a downward step of his own would work against the lift, so just an
    // upward one is kept.
    if (hero.isOnMovingPlatform && hero.baseSpeedY < 0) stepY = std::min(stepY, 0.0);

    // The reset comes before this frame's step is added, so that the step counts for the new
    // direction.
    if (std::exchange(hero.lastDirectionX, hero.directionX) != hero.directionX) hero.distanceTravelled = 0;
    hero.distanceTravelled += stepX;

    hero.level.moveSprite(hero, {hero.levelPosX() + stepX, goalY(hero, stepY, dt)});
}

void animateMeshClimb(Player& hero) {
    const bool isStill = hero.currentVelX == 0 && hero.currentVelY == 0;
    if (!hero.animation().isPlaying()) {
        if (!isStill) hero.animation().play();
    } else if (isStill) {
        restClimbAnimation(hero);
    }
}

Response responseToSurface(const Sprite& other) {
    if (other.isCrusher) return response::kCrusherCollision;
    if (other.isRisingSpikes) return response::kRisingSpikeCollision;
    if (other.isSpikes) return response::kSpikeCollision;
    if (other.isPlatform || other.isDisappearingPlatform) return response::kPlatform;
    if (other.isJunkyardBossBody) return response::kJunkyardBossBodyCollision;
    if (other.isFallingPlatform) return response::kFallingPlatformCollision;
    return Response::Ignore;
}

Response responseToEnabled(const Player& hero, const Sprite& other) {
    if (const Response surface = responseToSurface(other); surface != Response::Ignore) return surface;
    if (other.isSceneExit) return response::kSceneExitCollision;
    if ((other.isCollectible || other.isNonSolidCollidable || other.isPlayerFilter) && !other.isMovingPlatform)
        return Response::Cross;
    if (other.isEnemy && (hero.jumpAttack || !other.isGettingHit)) return response::kEnemyCollision;
    if (other.isWallOrSolid() || other.isSolidCameraWall)
        return hero.isUsing(Ability::Grapple) ? Response::Touch : Response::Slide;
    return Response::Ignore;
}

} // namespace

void stepHeroMotion(Player& hero) {
    const double dt = hero.level.dt;
    // Hanging from the grapple skips `integrate`, so acceleration, friction and gravity leave the
    // speeds alone.
    const double stepY = hero.isAttached ? hero.currentVelY : integrate(hero, dt);
    if (hero.isCrushed) hero.baseSpeedX = 0;
    if (hero.isMoving()) return;
    if (hero.isOnLadderOrMesh()) countClimb(hero, stepY);
    if (hero.isAttached) return;

    move(hero, stepY, dt);
    if (hero.isClimbingMesh) animateMeshClimb(hero);
    // Added after the move, because `integrate` works from the old speed plus half of this frame's
    // gravity. With `dt` 1, gravity 0.4 and speed -6.8, the step is -6.6 and the speed then
    // becomes -6.4.
    if (hero.hasGravity && !hero.isOnLadderOrMesh() && !hero.isStanding()) hero.currentVelY += hero.gravity * dt;
}

Response heroResponseTo(const Player& hero, Sprite& other) {
    const bool isEnabled = !other.collisionDisabled;
    // Must come before the enabled tests, or a crusher would answer again while he is already
    // crushed.
    if (other.isCrusher && (hero.isCrushed || other.crushedPlayer)) return Response::Ignore;
    if (hero.isClimbingMesh && other.isClimbingWall && isEnabled) return response::kClimbingWallCollision;
    if (other.isLadder && !hero.isClimbing) return response::kLadderCollision;
    if (other.isMesh && !hero.isClimbingMesh) return response::kMeshCollision;
    // A disabled object skips these tests but can still answer as an exit, a moving platform or a
    // trigger below.
    if (isEnabled) {
        if (const Response answer = responseToEnabled(hero, other); answer != Response::Ignore) return answer;
    }
    if (other.isSceneExit) return response::kSceneExitCollision;
    if (other.isMovingPlatform) return response::kMovingPlatform;
    // Being asked is enough, so a trigger fires as soon as the hero shares a grid cell with it.
    if (other.isTrigger && !other.isTriggered) {
        other.onTrigger();
        return Response::Cross;
    }
    return Response::Ignore;
}

} // namespace dz
