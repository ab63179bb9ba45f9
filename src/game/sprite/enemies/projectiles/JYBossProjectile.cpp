#include "game/sprite/enemies/projectiles/JYBossProjectile.h"

#include "game/Level.h"
#include "game/sprite/effects/Effect.h"

namespace dz {
namespace {

constexpr double kSinkSpeed = 0.8;
constexpr double kHomingSpeed = 1.8;
constexpr Color kTint{0.3, 0.5, 0.3};
constexpr double kBrightness = 0.85;

} // namespace

JYBossProjectile::JYBossProjectile(Level& level, Vec2 centre, double speedX)
    : Projectile(level, {.centre = centre,
                         .size = {24, 24},
                         .layer = level.layerOf(MapLayer::Items),
                         .velocity = {speedX, kSinkSpeed},
                         .isDestroyedByGround = true}) {
    cannotBeAttacked = cantJumpAttack = true;
    homingSpeed = kHomingSpeed;
    AnimatedImage& image =
        showShot({{"shoot", atlas(AtlasId::BossSpritesheet).frames("KidScientistFireball", 1, 4), 400}});
    setBoundingBox({5, 5, 15, 15});
    setLighting(false);
    image.setFillColor(kTint);
    image.effect = BrightnessEffect{kBrightness};
    image.play();
}

void JYBossProjectile::deathAnimation() {
    level.spawn<Effect>(EffectKind::SmallExplosion, levelPos());
}

} // namespace dz
