/*
 * Sends out a green fireball with the given sideways speed and a slow sink, and leaves the homing
 * to its base class.
 */
#include "game/sprite/enemies/projectiles/JYBossProjectile.h"

#include "game/Level.h"

namespace dz {
namespace {

constexpr double kSinkSpeed = 0.8;
constexpr double kHomingSpeed = 1.8;
constexpr Color kTint{0.3, 0.5, 0.3};

} // namespace

JYBossProjectile::JYBossProjectile(Level& level, Vec2 centre, double speedX)
    : Fireball(level, centre, {speedX, kSinkSpeed}, level.layerOf(MapLayer::Items), kTint) {
    cantJumpAttack = true;
    homingSpeed = kHomingSpeed;
}

} // namespace dz
