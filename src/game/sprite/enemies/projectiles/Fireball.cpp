/*
 * Builds the flame that the bosses' shots share and ends it in a small explosion; subclasses
 * supply the tint and any change to its flight.
 */
#include "game/sprite/enemies/projectiles/Fireball.h"

#include "game/Level.h"
#include "game/sprite/effects/Effect.h"

namespace dz {
namespace {

constexpr Size kSize{24, 24};
// Smaller than the 24-pixel picture, so the flame's outer edge touches nothing.
constexpr Rect kBox{5, 5, 15, 15};
constexpr double kBrightness = 0.85;

} // namespace

Fireball::Fireball(Level& level, Vec2 centre, Vec2 velocity, int layer, Color tint)
    : Projectile(level,
                 {.centre = centre, .size = kSize, .layer = layer, .velocity = velocity, .isDestroyedByGround = true}) {
    cannotBeAttacked = true;
    AnimatedImage& ball =
        showShot({{"shoot", atlas(AtlasId::BossSpritesheet).frames("KidScientistFireball", 1, 4), 400}});
    setBoundingBox(kBox);
    setLighting(false);
    // The tint is what tells the kinds apart, as they share one set of frames.
    ball.setFillColor(tint);
    ball.effect = BrightnessEffect{kBrightness};
    ball.play();
}

void Fireball::deathAnimation() {
    level.spawn<Effect>(EffectKind::SmallExplosion, levelPos());
}

} // namespace dz
