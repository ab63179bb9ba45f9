#include "game/sprite/util/CollisionBox.h"

#include "game/sprite/Player.h"

namespace dz {

CollisionBox::CollisionBox(Level& level, const ObjectRecord& object) : Sprite(level, "collisionBox", object) {
    isWall = name != "predictive";
    playerIsOnTop = false;
}

void CollisionBox::onCollision(Player& /*hero*/, const Contact& contact) {
    if (contact.itemRect.bottom() < contact.otherRect.top()) playerIsOnTop = true;
}

// `playerIsOnTop` stays set: once stood on, a box ungrounds the hero whenever he leaves it uncarried.
void CollisionBox::offCollision() {
    if (playerIsOnTop == true && hero().baseSpeedX == 0) hero().setGrounded(false);
}

OstrelCollisionBox::OstrelCollisionBox(Level& level, const ObjectRecord& object)
    : Sprite(level, "collisionBox", object) {
    isWall = true;
    showNothing({.size = {object.width, object.height}});
}

void OstrelCollisionBox::offCollision() {
    hero().setGrounded(false);
}

} // namespace dz
