/*
 * Keeps a platform at a fixed height above a named lava sprite, carrying a hero who stands on it
 * and picking up one it meets while rising.
 */
#include "game/sprite/obstacles/FloatingPlatform.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

namespace dz {
namespace {

constexpr double kHeightAboveLava = 162; // centre to centre

} // namespace

FloatingPlatform::FloatingPlatform(Level& level, const ObjectRecord& object)
    : MovingPlatform(level, object, MoverKind::Floating) {
    vx = vy = 0;
}

void FloatingPlatform::onSpriteInitialization() {
    // The lava may be made after the platform, so the constructor could not count on finding it.
    lava_ = level.sprites.named(properties.text("lavaSprite", ""));
    if (!lava_) report("has no lavaSprite to float on");
}

void FloatingPlatform::update() {
    // Lava at 800 gives a goal of 638. Without lava the goal is the present height, so nothing
    // moves.
    const Vec2 goal{levelPosX(), lava_ ? lava_->levelPosY() - kHeightAboveLava : levelPosY()};
    vy = goal.y - levelPosY();
    // Measured to where the top will be, so it also closes any gap under his feet.
    if (playerIsOnTop == true) hero().baseSpeedY = boxAt(goal).top() - hero().levelRect().bottom();
    if (vy != 0) level.moveSprite(*this, goal);
    if (playerIsOnTop == true) hero().isOnSprite = true;
}

// Catches a hero whose feet it has met on its way up.
void FloatingPlatform::handleCollisions(const MoveResult& move) {
    Player& rider = hero();
    if (playerIsOnTop == true || rider.isTakingOff()) return;
    for (const Contact& contact : move.contacts) {
        if (contact.normal.y != 1 || contact.otherRect.bottom() > contact.itemRect.top()) continue;
        playerIsOnTop = rider.isOnMovingPlatform = rider.isOnSprite = true;
        rider.setGrounded(true);
    }
}

} // namespace dz
