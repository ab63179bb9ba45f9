/*
 * Sets up a fireball that either bursts at first contact or bounces off walls, and launches it
 * from a shooter.
 */
#include "game/sprite/enemies/projectiles/KSProjectile.h"

#include "game/Level.h"

namespace dz {
namespace {

constexpr Color kPlainTint{0.75, 0.45, 0.7};
constexpr Color kBounceTint{0.7, 0.1, 0.1};
constexpr int kBounces = 2;

} // namespace

KSProjectile::KSProjectile(Level& level, Kind kind, Vec2 centre, Vec2 velocity, int layer)
    : Fireball(level, centre, velocity, layer, kind == Kind::Plain ? kPlainTint : kBounceTint) {
    if (kind == Kind::Plain) return;
    // `Fireball` asks for a burst on the ground, which could end the shot before its two bounces
    // are used up.
    params.isDestroyedByGround = false;
    bounceOffWall = true;
    numberOfBounces = kBounces;
}

KSProjectile& KSProjectile::fire(Sprite& shooter, Kind kind, Shot shot) {
    auto& ball =
        shooter.level.spawn<KSProjectile>(kind, shooter.levelPos() + shot.offset, shot.velocity, shooter.layer());
    ball.playSound(Sound::EnemyShoot);
    ball.onShoot();
    return ball;
}

} // namespace dz
