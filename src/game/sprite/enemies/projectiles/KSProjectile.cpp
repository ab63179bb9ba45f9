#include "game/sprite/enemies/projectiles/KSProjectile.h"

#include "game/Level.h"
#include "game/sprite/effects/Effect.h"

namespace dz {
namespace {

constexpr Size kSize{24, 24};
constexpr Rect kBox{5, 5, 15, 15};
constexpr Color kPlainTint{0.75, 0.45, 0.7};
constexpr Color kBounceTint{0.7, 0.1, 0.1};
constexpr double kBrightness = 0.85;
constexpr int kBounces = 2;

} // namespace

KSProjectile::KSProjectile(Level& level, Kind kind, Vec2 centre, Vec2 velocity, int layer)
    : Projectile(level, {.centre = centre,
                         .size = kSize,
                         .layer = layer,
                         .velocity = velocity,
                         .isDestroyedByGround = kind == Kind::Plain}) {
    cannotBeAttacked = true;
    bounceOffWall = kind == Kind::Bounce;
    if (bounceOffWall) numberOfBounces = kBounces;

    AnimatedImage& ball =
        showShot({{"shoot", atlas(AtlasId::BossSpritesheet).frames("KidScientistFireball", 1, 4), 400}});
    setBoundingBox(kBox);
    setLighting(false);
    ball.setFillColor(bounceOffWall ? kBounceTint : kPlainTint);
    ball.effect = BrightnessEffect{kBrightness};
    ball.play();
}

void KSProjectile::deathAnimation() {
    level.spawn<Effect>(EffectKind::SmallExplosion, levelPos());
}

} // namespace dz
