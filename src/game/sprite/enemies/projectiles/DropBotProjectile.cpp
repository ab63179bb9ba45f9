/*
 * Drops a bomb that gravity turns from a short hop into a fall, and ends it with a sound and a
 * small explosion.
 */
#include "game/sprite/enemies/projectiles/DropBotProjectile.h"

#include "game/Level.h"
#include "game/sprite/effects/Effect.h"

namespace dz {
namespace {

constexpr Size kSize{24, 24};
// Negative y is up, so the bomb rises a little before gravity wins.
constexpr Vec2 kHop{0, -3};

} // namespace

DropBotProjectile::DropBotProjectile(Level& level, Vec2 centre, int layer)
    : Projectile(level, {.centre = centre,
                         .size = kSize,
                         .layer = layer,
                         .velocity = kHop,
                         .hasGravity = true,
                         .isDestroyedByGround = true}) {
    showShot({{"fall", {atlas(AtlasId::EnemiesSheet).frame(kFrame)}, 0, kOnce}});
}

void DropBotProjectile::deathAnimation() {
    playSound(Sound::BombExplode);
    level.spawn<Effect>(EffectKind::SmallExplosion, levelPos());
}

} // namespace dz
