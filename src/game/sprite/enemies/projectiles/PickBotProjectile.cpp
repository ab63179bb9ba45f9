/*
 * A shot that flies, falls and bursts by the rules of its base `Projectile`, adding its own
 * picture and hit box, a puff of smoke, and a death at the map's lower edge, whose height it works
 * out once when thrown.
 */
#include "game/sprite/enemies/projectiles/PickBotProjectile.h"

#include "game/Level.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/enemies/projectiles/Lob.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"

namespace dz {
namespace {

constexpr Size kSize{48, 72};
constexpr Rect kBox{17, 28, 14, 14};
constexpr double kSmokeLead = 8;

// With 20 rows, a `locOffsetY` of 2 and tiles 32 high this gives 18 * 32 = 576.
double bottomOf(const ostrel::MapRecord& map) {
    return (map.height - map.locOffsetY) * map.tileheight;
}

} // namespace

PickBotProjectile::PickBotProjectile(Level& level, const Enemy& thrower, Vec2 speed)
    : Projectile(level, lobFrom(thrower, kSize, speed)), mapBottom_(bottomOf(*level.ostrel.getMap())) {
    params.isDestroyedByGround = true;
    object.layer = layerOf(MapLayer::Player);
    setBoundingBox(kBox);
    // It spins the way its thrower rolls, which need not be the way it flies.
    const auto frames = atlas(AtlasId::EnemiesTwoSheet).frames(sided("PickBotPick", params.directionX), 1, 4);
    showShot({{sided("air", params.directionX), frames, 300}}).play();
}

void PickBotProjectile::projectileUpdate() {
    if (levelPosY() >= mapBottom_) onDeath();
}

void PickBotProjectile::deathAnimation() {
    // The base's `directionX` follows the flight, so the smoke appears ahead of the pick even if
    // its picture faces the other way.
    level.spawn<Effect>(EffectKind::Smoke, box().centre() + Vec2{kSmokeLead * directionX, 0});
}

} // namespace dz
