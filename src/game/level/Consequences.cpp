/*
 * Turns the contacts of a move into changes of velocity, grounding, damage or death. For the hero,
 * blockHero goes by the contact's normal and hands floors to landHero, and then the touched
 * sprite's own hook runs. For an enemy, applyEnemyContact takes the first branch that fits, so one
 * contact has one kind of outcome. Both loops test for destroyed sprites contact by contact, so
 * one destroyed by an earlier contact is passed over.
 */
#include "game/level/Consequences.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/enemies/types/Projectile.h"

namespace dz {
namespace {

constexpr double kExitDeathDelay = 10;

void landHero(Player& hero, Sprite& ground) {
    if (ground.playerIsOnTop) ground.playerIsOnTop = true;
    // The jump attack returns before the hero is grounded, so a breakable hit this way does not
    // count as floor; a breakable wall does.
    if (ground.isBreakable && !ground.isBreakableWall && hero.jumpAttack) {
        hero.onJumpAttack(ground);
        return;
    }
    hero.setGrounded(true);
    hero.setIsOnSprite(false);
}

void blockHero(Player& hero, Sprite& solid, Vec2 normal) {
    // Only an exact -1 or 1 counts as floor or ceiling. A slanted normal such as (0.6, -0.8) takes
    // the last branch and stops him sideways.
    if (normal.y == -1) {
        if (!solid.isSpring) landHero(hero, solid);
    } else if (normal.y == 1) {
        if (hero.isJumping) hero.currentVelY = 0;
    } else if (normal.x != 0) {
        hero.currentVelX = 0;
    }
}

bool hurtsOnContact(const Sprite& enemy) {
    return !enemy.collisionDisabled && !enemy.isInvincible && !enemy.isGettingHit && !enemy.isEnemyWall &&
           !enemy.isJunkyardBoss && !enemy.isJunkyardBossEye && !enemy.isJunkyardBossBody;
}

bool isGroundFor(const Sprite& enemy, const Sprite& other) {
    return other.isWallOrSolid() || other.isLadder || other.isSceneExit ||
           (other.isMineMovingPlatformLong && enemy.isPickBot);
}

bool isSideWall(const Sprite& other) {
    return (other.isWallOrSolid() || other.isEnemyWall || other.isSceneExit || other.isMovingPlatform) &&
           !other.collisionDisabled;
}

void landEnemy(Sprite& enemy, Sprite& ground) {
    if (enemy.isJumping) enemy.onLanding();
    if (ground.isSceneExit) {
        // While its collisions are off, the enemy can neither hurt the hero nor land again, so its
        // death is scheduled once.
        enemy.collisionDisabled = true;
        enemy.after(kExitDeathDelay, [&enemy] { enemy.onDeath(); });
        return;
    }
    enemy.isGrounded = true;
    enemy.currentVelY = 0;
    enemy.isJumping = false;
}

void applyEnemyContact(Sprite& enemy, Sprite& other, Vec2 normal) {
    Projectile* shot = enemy.isProjectile ? static_cast<Projectile*>(&enemy) : nullptr;
    if (enemy.isJunkyardBoss && other.isFallingPlatform) return;

    if (other.isPlayer && hurtsOnContact(enemy)) {
        Player& hero = enemy.level.player();
        if (hero.jumpAttack) return;
        hero.onTakeDamage(enemy.damage, &enemy);
        if (shot != nullptr) shot->onDeath();
    } else if (isGroundFor(enemy, other) && normal.y == -1 && !enemy.collisionDisabled) {
        landEnemy(enemy, other);
        if (shot != nullptr) shot->onGround(other);
    } else if (shot != nullptr && other.isMovingPlatform) {
        shot->onImpact(other);
    } else if (other.isDeathRectangle) {
        other.onVictim(enemy);
        if (shot != nullptr) shot->onImpact(other);
    } else if (isSideWall(other) && normal.x != 0) {
        if (shot != nullptr) shot->onImpact(other);
        if (!other.isPlayer && !enemy.collisionDisabled) enemy.onWallCollision({.wall = &other});
    }
}

} // namespace

void applyHeroContacts(Player& hero, const Contacts& contacts) {
    for (const Contact& contact : contacts) {
        Sprite& other = otherOf(contact);
        if (other.collisionDisabled || other.isDestroyed()) continue;
        if (other.isWallOrSolid() && !other.isFallingPlatform) blockHero(hero, other, contact.normal);
        if (other.has(Hook::OnCollision)) {
            other.onCollision(hero, contact);
            other.isOnCollision = true;
        }
    }
}

void applyEnemyContacts(Sprite& enemy, const Contacts& contacts) {
    // Cleared ahead of the loop, so an enemy that has left its floor, or has no contacts at all,
    // ends ungrounded; landEnemy sets it again.
    enemy.isGrounded = false;
    for (const Contact& contact : contacts) {
        if (Sprite& other = otherOf(contact); !other.isDestroyed()) applyEnemyContact(enemy, other, contact.normal);
    }
}

} // namespace dz
