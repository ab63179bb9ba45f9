/*
 * Throws an acid ball in an arc, lets it lie as a puddle where it lands, and ends it 1.5 seconds
 * later; its death shows as a splash.
 */
#include "game/sprite/enemies/projectiles/AcidBotProjectile.h"

#include "game/Level.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/enemies/projectiles/Lob.h"

namespace dz {
namespace {

constexpr Size kSize{48, 48};
constexpr Rect kBox{15, 15, 19, 12};
constexpr double kPuddleTime = 1500;

} // namespace

AcidBotProjectile::AcidBotProjectile(Level& level, const Enemy& thrower, Vec2 speed)
    : Projectile(level, lobFrom(thrower, kSize, speed)) {
    params.allowDeathWhenStationary = params.canLandOnLadder = true;
    setBoundingBox(kBox);
    const Atlas& sheet = atlas(AtlasId::EnemiesSheet);
    showShot({{"shoot", sheet.frames("AcidBallStart", {1, 1, 2, 2, 2}), 500, kOnce},
              {"air", sheet.frames("AcidBallAir", 1, 3), 300},
              {"ground", sheet.frames("AcidBallGround", 1, 3), 300}});
    play("shoot");
}

void AcidBotProjectile::onAnimation(const AnimationEvent& event) {
    // Only `shoot` is set to play once. The other two repeat, so it is the end of the throw that
    // leads on to `air`.
    if (event.phase == AnimationPhase::Ended) play("air");
}

// A ladder's top reports the landing twice.
void AcidBotProjectile::onLanding() {
    // A second report must not start another timer or begin the puddle's pictures again.
    if (std::exchange(isLanded_, true)) return;
    vx = vy = gravity = 0;
    play("ground");
    after(kPuddleTime, [this] { onDeath(); });
}

void AcidBotProjectile::deathAnimation() {
    level.spawn<Effect>(EffectKind::AcidSplash, levelPos());
}

} // namespace dz
