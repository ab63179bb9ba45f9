#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

struct ProjectileParams {
    Vec2 centre;
    Size size;
    int layer = 0;
    Vec2 velocity{-2, 0};
    Vec2 offset;
    // Fixed for its life. Gravity is added each frame, unscaled by `dt`.
    bool hasGravity = false;
    double gravity = 0.25;
    double maxVelY = 6;
    bool isVisible = false;
    // Flying from the start; otherwise the shooter calls `onShoot`.
    bool isShoot = false;
    // False for the hero's shots.
    bool isEnemy = true;
    bool hideFarOffScreen = true;
    bool isDestroyedByGround = false;
    bool canGoThroughGround = false;
    bool canLandOnLadder = false;
    bool allowDeathWhenStationary = false;
    // Never hidden or killed: `onDisable` runs instead, and its class shoots it again.
    bool dontDestroy = false;
    // The side on which the default puff of smoke shows.
    int directionX = 0;
    std::string name;
    Properties properties;
};

// The base of every shot and falling hazard: it flies, falls or homes, hurts what it meets, bursts and leaves the
// level. A class's constructor gives it its picture with `showShot`.
class Projectile : public Sprite {
public:
    Projectile(Level& level, ProjectileParams parameters);

    ProjectileParams params;
    int directionX;
    int health = 1;
    bool isShoot;
    bool showDeathAnimation = true;
    bool cannotBeAttacked = false;
    bool cantJumpAttack = false;
    // While false it passes through cannons, and through the hero as long as it rises or falls.
    bool canCollideWithCannon = true;
    bool isPatrolBotProjectile = false;
    bool isSteamBlast = false;
    bool isExploding = false;
    bool bounceOffWall = false;
    // With a count, it dies at the wall after its last bounce.
    std::optional<int> numberOfBounces;
    // The speed at which it makes for the hero, until it is close.
    std::optional<double> homingSpeed;

    void onShoot();
    // Vanishes without a burst, and leaves the level a moment later.
    void hide();

    void update() override;
    Response filter(Sprite& other) override;
    void handleCollisions(const MoveResult& move) override;
    void onCollision(Player& hero, const Contact& contact) override;
    void onTakeDamage(const DamageInfo& blow) override;
    void onDeath() override;
    // It has met something, by its own move or by the hero's.
    virtual void onImpact(Sprite& other);
    // It has come down on top of something.
    void onGround(Sprite& ground);

protected:
    AnimatedImage& showShot(Sequences sequences);
    Image& showShot(const ImageFrame& frame);

    // The class's share of each frame, ahead of the flight.
    virtual void projectileUpdate() {}
    virtual void deathAnimation();
    // For a shot that does not simply vanish. It sets `hasExplosion`, and calls `hide` when it is over.
    virtual void explode2() {}
    virtual void onDisable() {}

    bool hasExplosion = false;

private:
    Placement placementOfShot() const {
        return {.size = params.size, .centre = params.centre, .offset = params.offset};
    }
    void home();
    void meet(Sprite& other, Vec2 normal);
    void bounce(Vec2 normal);
    void end();
    bool slipsPastHero() const { return vy != 0 && !canCollideWithCannon; }

    int bounceCount_ = 0;
    bool hasDied_ = false;
};

} // namespace dz
