#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// An invisible wall on its map object's rectangle: the ground, walls and ceilings of every level.
class CollisionBox final : public Sprite {
public:
    CollisionBox(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;
};

// An invisible wall with a place on the tile map, for an obstacle to carry along.
class OstrelCollisionBox : public Sprite {
public:
    OstrelCollisionBox(Level& level, const ObjectRecord& object);

    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}
    void offCollision() override;
};

} // namespace dz
