/*
 * Flies a shot and settles what happens when it meets something. `update` moves it, `filter`
 * decides which sprites it touches and how, and `handleCollisions` passes the contacts to `meet`;
 * contacts made by the hero's move or by landing come in through `onImpact`. Most endings go
 * through `end`, which disables a permanent hazard and kills another shot. `onDeath` runs once,
 * showing the smoke and then either exploding or hiding, and `hide` takes the shot out of play.
 */
#include "game/sprite/enemies/types/Projectile.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"

#include <cmath>

namespace dz {
namespace {

constexpr double kHomingEndDistance = 60;

ObjectRecord recordFor(const ProjectileParams& params) {
    ObjectRecord record = objectAt(params.centre, params.size, params.layer, params.properties);
    record.name = params.name;
    return record;
}

bool isArmMissile(Sprite& sprite) {
    // The cast relies on `isProjectile`, which the constructor below sets, so no other kind of
    // sprite may set it.
    return sprite.isProjectile && static_cast<Projectile&>(sprite).isPatrolBotProjectile;
}

} // namespace

Projectile::Projectile(Level& level, ProjectileParams parameters)
    : Sprite(level, "projectile", recordFor(parameters)), params(std::move(parameters)),
      directionX(params.velocity.x > 0 ? 1 : -1), isShoot(params.isShoot) {
    isProjectile = alwaysUpdate = updateNearScreen = isOnScreen = true;
    isEnemy = params.isEnemy;
    vx = params.velocity.x;
    vy = params.velocity.y;
    hasGravity = params.hasGravity;
    gravity = hasGravity ? params.gravity : 0;
    maxVelY = params.maxVelY;
}

AnimatedImage& Projectile::showShot(Sequences sequences) {
    AnimatedImage& image = showAnimation(std::move(sequences), placementOfShot());
    image.isVisible = params.isVisible;
    return image;
}

Image& Projectile::showShot(const ImageFrame& frame) {
    Image& image = showImage(frame, placementOfShot());
    image.isVisible = params.isVisible;
    return image;
}

void Projectile::onShoot() {
    isShoot = true;
    setVisible(true);
}

void Projectile::update() {
    projectileUpdate();
    if (isFarOffScreen && params.hideFarOffScreen) hide();
    // A shot just hidden has lost `isShoot` and stops here; one not yet fired still gets its
    // `projectileUpdate` above.
    if (!isShoot) return;

    // Half a level's width or less from the left edge, measured at the centre, means the shot has
    // reached that edge.
    if (levelPosX() <= levelWidth() / 2) hide();
    if (homingSpeed) home();
    level.moveSprite(*this, levelPos() + Vec2{vx, vy} * dt());
    // Gravity comes after the move, so it shows in the next frame. At 0.25 a frame a shot dropped
    // from rest reaches the limit of 6 after 24 frames.
    if (params.hasGravity) vy = std::min(vy + gravity, maxVelY);
}

void Projectile::home() {
    const Vec2 way = hero().levelPos() - levelPos();
    const double distance = std::sqrt(way.x * way.x + way.y * way.y);
    // Once close it stops steering and flies on with its last velocity, so the hero can still
    // dodge. This also keeps the division below away from zero.
    if (distance <= kHomingEndDistance) return homingSpeed.reset();
    // With the hero 300 across and 400 down, the distance is 500, and a speed of 5 becomes 3 and
    // 4.
    vx = way.x / distance * *homingSpeed;
    vy = way.y / distance * *homingSpeed;
}

Response Projectile::filter(Sprite& other) {
    // The order matters: the special pairs come before the broad groups, or a bouncing shot would
    // slide and an enemy wall be treated as plain ground.
    if (isPatrolBotProjectile && isArmMissile(other)) return Response::Cross;
    if (other.isLadder && params.canLandOnLadder) return response::kItemLadderCollision;
    if (other.isWall && bounceOffWall) return Response::Bounce;
    if (other.isCannon && !canCollideWithCannon) return Response::Ignore;
    if (other.isEnemyWall) return Response::Cross;
    if (other.isJunkyardArmour() || (other.isPlayer && slipsPastHero()) || other.isFallingPlatform)
        return Response::Ignore;
    // Crossing reports the contact without stopping the shot, so `meet` can act on it.
    if (other.isEnemy || other.isPlayer || other.isDeathRectangle || other.isDamagingRectangle || other.isSceneExit ||
        params.canGoThroughGround)
        return Response::Cross;
    const bool isObstacle = other.isWallOrSolid() || other.isMovingPlatform || other.isTrainGround;
    return isObstacle && !other.collisionDisabled ? Response::Slide : Response::Ignore;
}

void Projectile::handleCollisions(const MoveResult& move) {
    for (const Contact& contact : move.contacts) {
        // An earlier contact in the same move may have destroyed this sprite.
        if (Sprite& other = otherOf(contact); !other.isDestroyed()) meet(other, contact.normal);
    }
}

void Projectile::meet(Sprite& other, Vec2 normal) {
    if (isPatrolBotProjectile && isArmMissile(other)) {
        onDeath();
        // Both missiles die, but only this one may show smoke, so the pair leaves a single puff.
        static_cast<Projectile&>(other).showDeathAnimation = false;
        other.onDeath();
    } else if (isSteamBlast && other.isJunkyardBossEye && other.isOpen) {
        other.onTakeDamage({.damage = damage, .attackDirection = vx < 0 ? -1 : 1});
        onDeath();
    } else if (other.isEnemy && !isEnemy) {
        // The hero's shots hurt enemies; an enemy's shot passes other enemies without harm.
        other.onTakeDamage({.damage = damage});
        onDeath();
    } else if (other.isSceneExit) {
        hide();
    } else if (other.isEnemyWall && hasExplosion) {
        // Bursts directly, without the smoke or the checks of `onDeath`.
        explode2();
    } else if (params.isDestroyedByGround && (other.isWallOrSolid() || other.isTrainGround)) {
        // Hurting the hero is the level's business; a permanent hazard only has to be sent home.
        if (!other.isPlayer || (params.dontDestroy && isEnemy)) end();
    } else if (bounceOffWall && other.isWallOrSolid() && !other.isPlayer) {
        bounce(normal);
    }
}

void Projectile::bounce(Vec2 normal) {
    // The count is compared before it is raised: with a limit of 2, the first two walls turn the
    // shot and the third kills it.
    if (numberOfBounces && bounceCount_++ == *numberOfBounces) onDeath();
    // A normal with no sideways part belongs to a floor or ceiling, which reverses the rise or
    // fall; an upright wall reverses the run.
    if (normal.x == 0) vy = -vy;
    if (normal.y == 0) vx = -vx;
}

void Projectile::onCollision(Player& hero, const Contact& /*contact*/) {
    onImpact(hero);
}

void Projectile::onGround(Sprite& ground) {
    if (params.isDestroyedByGround) {
        onImpact(ground);
    } else {
        onLanding();
    }
}

void Projectile::onImpact(Sprite& other) {
    if (!isShoot) return;
    if (other.isPlayer) {
        // Smaller y is higher, so the hero must be attacking from above the shot's centre.
        const bool isStomped = isEnemy && hero().jumpAttack && hero().levelPosY() < levelPosY() && !cantJumpAttack;
        if (isStomped) return hero().onJumpAttack(*this);
        if (slipsPastHero()) return;
        // A shot already exploding does no further damage here, but still ends.
        if (!isExploding) hero().onTakeDamage(damage, this);
        return end();
    }
    const bool isLethal = (other.isWallOrSolid() && params.isDestroyedByGround) || other.isMovingPlatform ||
                          other.isDeathRectangle || other.isDamagingRectangle;
    if (isLethal) end();
}

void Projectile::onTakeDamage(const DamageInfo& /*blow*/) {
    // A blow costs one point whatever its damage, and `cannotBeAttacked` keeps the count as it is.
    if (!cannotBeAttacked) --health;
    if (health <= 0) end();
}

void Projectile::end() {
    if (params.dontDestroy) {
        onDisable();
    } else {
        onDeath();
    }
}

void Projectile::onDeath() {
    // A shot at rest is left alone; one that only hangs at the top of its arc is still in flight.
    const bool isAtRest = vx == 0 && vy == 0 && !(isShoot && gravity != 0 && !isGrounded);
    if (params.dontDestroy || hasDied_ || (isAtRest && !params.allowDeathWhenStationary)) return;
    // Set before the hooks, so a burst that leads back here does not start a second one.
    hasDied_ = true;

    // The smoke comes before the speed is cleared and the shot hidden, so the hook still sees the
    // flight as it was.
    if (isOnScreen && showDeathAnimation) deathAnimation();
    vx = vy = 0;
    if (hasExplosion) {
        // The shot stays in the level until the explosion calls `hide` itself.
        explode2();
    } else {
        hide();
    }
}

void Projectile::deathAnimation() {
    level.spawn<Effect>(EffectKind::Smoke, levelPos() + Vec2{params.directionX * params.size.width / 2, 0});
}

void Projectile::hide() {
    if (params.dontDestroy) return;
    // Collisions and flight stop at once because the removal comes only later.
    collisionDisabled = true;
    isShoot = false;
    setVisible(false);
    removeSoon();
}

} // namespace dz
