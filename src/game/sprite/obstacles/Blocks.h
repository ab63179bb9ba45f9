#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// An unseen solid on its map object's rectangle.
class InvisibleSolidRectangle final : public Sprite {
public:
    InvisibleSolidRectangle(Level& level, const ObjectRecord& object);

    // Having the hook is enough: the level then notices when the hero walks off, and lets him fall.
    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}
};

// A crate of one tile that nothing breaks.
class MetalBox final : public Sprite {
public:
    MetalBox(Level& level, const ObjectRecord& object);

    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}
};

// Maps may mark wind, but it blows nothing about.
class Wind final : public Sprite {
public:
    Wind(Level& level, const ObjectRecord& object);
};

} // namespace dz
