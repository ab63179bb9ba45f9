/*
 * Moves an unseen square sideways and hurts the hero when that move touches him; a fire that is
 * not moved does no harm.
 */
#include "game/sprite/enemies/projectiles/BgBombFire.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

namespace dz {

BgBombFire::BgBombFire(Level& level, Vec2 centre, int layer)
    : Sprite(level, "BgBombFire", objectAt(centre, {20, 20}, layer)) {}

void BgBombFire::spread(double distance) {
    level.moveSprite(*this, levelPos() + Vec2{distance, 0});
}

void BgBombFire::handleCollisions(const MoveResult& move) {
    for (const Contact& contact : move.contacts) {
        if (otherOf(contact).isPlayer) hero().onTakeDamage(damage, this);
    }
}

} // namespace dz
