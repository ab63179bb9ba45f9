#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// Boxes that do nothing themselves; others look for them, or bump into them.

// Keeps the hero from running ahead of a scrolling camera. He is never grounded on it.
class SolidCameraWall final : public Sprite {
public:
    SolidCameraWall(Level& level, const ObjectRecord& object) : Sprite(level, "solidCameraWall", object) {
        isSolidCameraWall = true;
    }
};

// Marks the tiles that puff smoke as a secret wall crumbles.
class SecretAreaSmoke final : public Sprite {
public:
    SecretAreaSmoke(Level& level, const ObjectRecord& object) : Sprite(level, "secretAreaSmoke", object) {}
};

// A level designer's marker, which nothing meets.
class PredictiveBox final : public Sprite {
public:
    PredictiveBox(Level& level, const ObjectRecord& object) : Sprite(level, "predictiveBox", object) {}
};

} // namespace dz
