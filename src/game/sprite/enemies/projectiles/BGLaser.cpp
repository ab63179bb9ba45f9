/*
 * Flies one reusable bolt: `onShoot` places, turns and shows it, `update` carries it along its
 * heading until a wall or the hero stops it, and then it hides until the next shot.
 */
#include "game/sprite/enemies/projectiles/BGLaser.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "platform/core/Angle.h"

namespace dz {
namespace {

constexpr Size kSize{24, 24};
constexpr double kSpeed = 5; // not scaled by `dt`
constexpr double kReach = 24;

} // namespace

BGLaser::BGLaser(Level& level) : Sprite(level, "BGlaser", objectAt({}, kSize, level.layerOf(MapLayer::Player))) {
    const auto frames =
        atlas(AtlasId::ObstaclesSheet)
            .frames({"Laser010Horizontal", "LaserOnHorizontal", "Laser011Horizontal", "LaserOnHorizontal"});
    showAnimation({{"animateHorizontal", frames, 300}}, {.size = kSize}).play();
    setVisible(false);
    // It waits for its first shot far from the arena, and must not be slow to leave the muzzle for that.
    alwaysUpdate = movesFarOffScreen = true;
}

void BGLaser::onShoot(Vec2 muzzle, double angle, int direction) {
    level.sendSpriteNow(*this, muzzle);
    // For 30 degrees to the left the heading becomes about (-0.87, 0.5) and the picture turns by
    // -30, which lays the level bolt along the same line.
    view().rotation = direction * angle;
    heading_ = unitVector(angle);
    heading_.x *= direction;
    isShoot_ = true;
    setVisible(true);
}

void BGLaser::update() {
    if (!isShoot_) return;
    level.moveSprite(*this, levelPos() + heading_ * kSpeed);

    const Vec2 tip = levelPos() + heading_ * kReach;
    // A hero who is invincible does not stop the bolt; it flies on through him.
    const auto stopsIt = [](Sprite& other) { return other.isPlayer ? !other.isInvincible : other.isWall; };
    for (const Sprite* other : level.querySegment(levelPos(), tip, stopsIt)) {
        if (other->isPlayer) {
            // A wall earlier in the results has already ended the flight, and so shields the hero.
            if (!isShoot_) continue;
            hero().onTakeDamage(damage, this);
        }
        isShoot_ = false;
        setVisible(false);
        level.spawn<Effect>(EffectKind::Smoke, tip);
    }
}

} // namespace dz
