/*
 * Sends a missile straight to one side until something destroys it, then shows a burst at its
 * front end.
 */
#include "game/sprite/enemies/projectiles/PatrolBotProjectile.h"

#include "game/Level.h"
#include "game/sprite/effects/Effect.h"

namespace dz {
namespace {

constexpr Size kSize{48, 48};
// A flat strip, 21 by 6, so the rest of the 48-pixel picture touches nothing.
constexpr Rect kBox{14, 21, 21, 6};
constexpr double kSpeed = 3;
// The offsets put the burst ahead of the centre: a missile that dies at x 500 bursts at 485 when
// flying left and at 509 when flying right.
constexpr Vec2 kBurstFlyingLeft{-15, -9};
constexpr Vec2 kBurstFlyingRight{9, -9};

} // namespace

PatrolBotProjectile::PatrolBotProjectile(Level& level, Vec2 centre, int layer, int direction)
    : Projectile(level, {.centre = centre,
                         .size = kSize,
                         .layer = layer,
                         .velocity = {direction * kSpeed, 0},
                         .isDestroyedByGround = true}) {
    isPatrolBotProjectile = true;
    setBoundingBox(kBox);
    const auto frames = atlas(AtlasId::EnemiesSheet).frames(sided("PatrolGunnerArmMissile", direction), 1, 4);
    showShot({{sided("shoot", direction), frames, 400}}).play();
}

void PatrolBotProjectile::deathAnimation() {
    level.spawn<Effect>(EffectKind::SmallExplosion,
                        levelPos() + (directionX == 1 ? kBurstFlyingRight : kBurstFlyingLeft));
}

} // namespace dz
