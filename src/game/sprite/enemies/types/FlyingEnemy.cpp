/*
 * Moves an enemy through the air, starting it near the screen and stopping it far away. In a
 * running frame the robot's own behaviour comes first, then the hit timers, the flight and the
 * choice of sequence. A turn is a request in `isTurning`, raised by a wall or by the bounds; `fly`
 * acts on it in a later step, and `finishTurn` reverses the course. A horizontal turn waits for
 * its animation event, so that path needs a turn sequence that ends.
 */
#include "game/sprite/enemies/types/FlyingEnemy.h"

#include "game/Level.h"

#include <cmath>

namespace dz {
namespace {

FlyingEnemy::Type typeNamed(std::string_view name) {
    if (name == "setPath") return FlyingEnemy::Type::SetPath;
    if (name == "stationary") return FlyingEnemy::Type::Stationary;
    // An absent or unknown name falls back to `WallCollide`.
    return name == "flyOffscreen" ? FlyingEnemy::Type::FlyOffscreen : FlyingEnemy::Type::WallCollide;
}

} // namespace

FlyingEnemy::FlyingEnemy(Enemy& enemy)
    : flyingEnemyType(typeNamed(enemy.properties.text("flyingEnemyType", ""))),
      directionY(enemy.properties.integer("directionY", 0)), isSine(enemy.properties.text("movementType") == "sine"),
      sineHeight(enemy.properties.number("sineHeight", 1.5)), periodAcc(enemy.properties.number("periodAcc", 0.1)),
      enemy_(enemy) {
    enemy.spoilLevel = enemy.properties.integer("spoilLevel", enemy.spoilLevel);
    enemy.isAttacking = false;
    enemy.gravity = 0;
    enemy.currentVelY = enemy.vy;
    // Only an explicit 1 means right; a missing property or another number sends it left.
    enemy.directionX = enemy.properties.integer("directionX") == 1 ? 1 : -1;
    // Speed is taken from `acc` here, so the robot must have set its numbers before it picks this
    // movement.
    enemy.currentVelX = enemy.directionX * enemy.acc;
}

void FlyingEnemy::update() {
    if (enemy_.isDead) {
        enemy_.enemyDeadUpdate();
    } else if (!enemy_.isStarted) {
        // The frame that brings it near the screen only starts it; flight begins with the next.
        // While it is stopped its hit window stands still too.
        enemy_.isStarted = enemy_.isSpriteNearScreen();
    } else if (enemy_.isSpriteFarOffScreen()) {
        enemy_.isStarted = false;
    } else {
        enemy_.spriteUpdate();
        enemy_.enemyUpdate();
        fly();
        enemy_.updateSequence();
    }
}

void FlyingEnemy::fly() {
    if (enemy_.isTurning && !ignoresTurning) {
        enemy_.currentVelX = 0;
        // A vertical flyer reverses at once, while a horizontal one hangs still until
        // `onAnimation` hears the turn end.
        if (isVertical) finishTurn();
    }
    enemy_.currentVelY += enemy_.gravity;
    // On a wave the vertical speed is replaced outright, so what gravity added just above does not
    // build up.
    if (isSine) ride();
    enemy_.level.moveSprite(enemy_, enemy_.levelPos() + Vec2{enemy_.currentVelX, enemy_.currentVelY} * enemy_.level.dt);
    // Tested after the move, so it may overshoot its bounds by part of a step.
    if (flyingEnemyType == Type::SetPath && isPastBounds() && !enemy_.properties.has("noTurn")) enemy_.isTurning = true;
}

void FlyingEnemy::ride() {
    sineCount += periodAcc;
    // With a `periodAcc` of 0.1 a full wave takes about 63 frames, and the speed swings between
    // plus and minus `sineHeight`.
    const double before = std::exchange(enemy_.currentVelY, sineHeight * std::cos(sineCount));
    // Negative is upwards, so this change of sign marks the top. The callback is emptied before it
    // is called, which lets it set its successor.
    if (before < 0 && enemy_.currentVelY > 0 && onWaveTop) std::exchange(onWaveTop, {})();
}

bool FlyingEnemy::isPastBounds() const {
    const Vec2 centre = enemy_.levelPos();
    // Only the bound it is flying towards counts. If it passes a top of 100 and stops at 98, the
    // turn makes `directionY` 1 and the top is no longer tested, so it does not turn back again.
    if (isVertical)
        return (directionY == -1 && centre.y < bounds.top()) || (directionY == 1 && centre.y > bounds.bottom());
    return enemy_.directionX == -1 ? centre.x < bounds.left() : centre.x > bounds.right();
}

void FlyingEnemy::finishTurn() {
    if (isVertical) {
        directionY = -directionY;
        // The absolute value keeps the sign in `directionY` alone, whichever sign `vy` was given.
        enemy_.currentVelY = std::abs(enemy_.vy) * directionY;
    } else {
        enemy_.directionX = -enemy_.directionX;
        enemy_.currentVelX = enemy_.directionX * enemy_.acc;
    }
    enemy_.isTurning = false;
    enemy_.updateSequence();
}

Response FlyingEnemy::filter(Sprite& other) {
    if (other.isPlayer)
        return other.isInvincible || enemy_.isGettingHit ? Response::Ignore : response::kPlayerCollision;
    if (other.isDeathCameraWall) return Response::Ignore;
    if (hasWallCollide && (other.isWallOrSolid() || other.isSceneExit) && !other.collisionDisabled)
        return Response::Slide;
    // The plain kill volume only: a flyer skims over liquids.
    return other.isDeathRectangle && other.type == "deathRectangle" ? Response::Cross : Response::Ignore;
}

void FlyingEnemy::onAnimation(const AnimationEvent& event) {
    if (endsSided(event, "turn")) return finishTurn();
    if (!isSided(event.sequence, "gettingHit")) return;

    if (event.phase == AnimationPhase::Began) {
        // A blow cancels a turn in progress, since its animation gives way and would not report
        // its end.
        enemy_.isTurning = false;
        enemy_.updateSequence();
    } else if (event.phase == AnimationPhase::Ended) {
        enemy_.isGettingHit = enemy_.isInvincible = false;
        // Restores the speed, which an interrupted turn had left at zero.
        enemy_.currentVelX = enemy_.directionX * enemy_.acc;
        enemy_.updateSequence();
    }
}

} // namespace dz
