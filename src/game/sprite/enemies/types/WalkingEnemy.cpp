/*
 * Moves an enemy on foot: each update takes one of four ways, for a dead, a not yet started, a
 * far-off or a walking enemy. A walker is first tested for a ledge and is moved only if there is
 * none. Contacts met on the move are sorted by `filter`. A turn is a flag, `isTurning`, which
 * stays set until the turning sequence ends and `onAnimation` reverses the enemy.
 */
#include "game/sprite/enemies/types/WalkingEnemy.h"

#include "game/Level.h"

namespace dz {
namespace {

constexpr double kGravityFactor = 1.2;

} // namespace

WalkingEnemy::WalkingEnemy(Enemy& enemy) : enemy_(enemy) {
    enemy.spoilLevel = enemy.properties.integer("spoilLevel", enemy.spoilLevel);
    enemy.isAttacking = false;
    enemy.currentVelY = enemy.gravity;
    // Read before `head` is called, so that an enemy starting rightward with a nonzero speed gets
    // that speed back; one starting leftward keeps what `head` leaves.
    const double ownSpeed = enemy.currentVelX;
    enemy.head(enemy.properties.integer("directionX") == 1 ? 1 : -1);
    if (enemy.directionX == 1 && ownSpeed != 0) enemy.currentVelX = ownSpeed;
}

void WalkingEnemy::update() {
    if (enemy_.isDead) {
        enemy_.spriteDeadUpdate();
        enemy_.enemyDeadUpdate();
    } else if (!enemy_.isStarted) {
        // The step that starts the enemy does nothing else; walking begins with the next update.
        enemy_.isStarted = enemy_.isNearScreen && canStart;
    } else if (enemy_.isFarOffScreen && !enemy_.movesFarOffScreen) {
        enemy_.isStarted = false;
    } else {
        enemy_.spriteUpdate();
        enemy_.enemyUpdate();
        // In a step that finds a ledge `walk` is skipped, so the enemy is neither moved nor pulled
        // down.
        if (isAtLedge()) {
            enemy_.onWallCollision({.isLedge = true});
        } else {
            walk();
        }
        enemy_.updateSequence();
    }
}

// The fall has no cap, and its step is not scaled by `dt`.
void WalkingEnemy::walk() {
    const double dt = enemy_.level.dt;
    if (enemy_.isTurning) enemy_.currentVelX = 0;
    if (enemy_.hasGravity) enemy_.currentVelY += enemy_.gravity * dt * kGravityFactor;
    enemy_.level.moveSprite(enemy_, enemy_.levelPos() + Vec2{enemy_.currentVelX * dt, enemy_.currentVelY});
    enemy_.afterSpriteMove();
}

bool WalkingEnemy::isAtLedge() const {
    if (enemy_.currentVelX == 0 || overrideMoving || !enemy_.isGrounded) return false;
    const Rect box = enemy_.box();
    // The probe goes a whole box width beyond the enemy. With width 40, speed 2, facing right and
    // `dt` 1, it lies 42 to the right and 12 down.
    const Rect ahead =
        box.movedBy({enemy_.currentVelX + enemy_.directionX * box.width, groundOffSet * enemy_.level.dt});
    const auto isGround = [this](Sprite& other) {
        // A falling platform does not count as ground, so a walker treats its edge as a ledge.
        if (other.isFallingPlatform || other.isPlayer) return false;
        return other.isWallOrSolid() || other.isLadder || (enemy_.isPickBot && other.isMineMovingPlatformLong);
    };
    return enemy_.level.query(ahead, isGround).empty();
}

Response WalkingEnemy::filter(Sprite& other) {
    if (other.isPlayer)
        return other.isInvincible || enemy_.isGettingHit ? Response::Ignore : response::kPlayerCollision;
    if (other.isSecretArea || other.isDeathCameraWall || (other.isFallingPlatform && other.isDropping))
        return Response::Ignore;
    // Tested ahead of the wall rules, so a pick robot slides on this platform whatever its other
    // flags say.
    if (other.isMineMovingPlatformLong && enemy_.isPickBot) return Response::Slide;
    if (other.isLadder) return response::kLadderCollision;
    if (other.isSceneExit) return other.isUpDownExit ? Response::Cross : Response::Slide;
    if (!other.collisionDisabled) {
        if (other.isFallingPlatform && enemy_.isJunkyardBoss) return Response::Cross;
        if (other.isWallOrSolid() || other.isEnemyWall || other.isFinishLine) return Response::Slide;
    }
    if (other.isTrigger) return Response::Cross;
    if (other.isDeathRectangle && !isNotKilledByDeathRectangle) {
        // The level passes over the contacts of the dead, so a pool must be told now if it is to splash.
        if (!enemy_.isDead) other.onVictim(enemy_);
        enemy_.onDeath();
        return Response::Cross;
    }
    return Response::Ignore;
}

void WalkingEnemy::onAnimation(const AnimationEvent& event) {
    if (!finishesTurns || !endsSided(event, "turn")) return;
    // A script that heard of the end first may have gone on to something else.
    if (enemy_.sequence() != event.sequence) return;
    // `walkOrTurnSequence` names the turn after the side being turned to, so the direction flips
    // only now, when that sequence has ended.
    enemy_.head(-enemy_.directionX);
    enemy_.isTurning = false;
    enemy_.updateSequence();
}

void WalkingEnemy::onWallCollision() {
    if (!enemy_.isJumping) enemy_.isTurning = true;
}

std::string walkOrTurnSequence(const Enemy& enemy) {
    return enemy.isTurning ? sided("turn", -enemy.directionX) : sided("walk", enemy.directionX);
}

} // namespace dz
