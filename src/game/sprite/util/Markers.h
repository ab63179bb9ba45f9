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

// Caps a climbing mesh from above. A "disabled" one comes on when its secret area opens.
class ClimbingWall final : public Sprite {
public:
    ClimbingWall(Level& level, const ObjectRecord& object) : Sprite(level, "enemyWall", object) {
        isClimbingWall = true;
        collisionDisabled = properties.has("disabled");
        secretAreaGroupName = properties.text("secretAreaGroupName");
    }

    void onSecretAreaBreak() override { collisionDisabled = false; }
};

// Turns enemies back and bursts their shots, until its secret area opens. The hero walks through.
class EnemyWall final : public Sprite {
public:
    EnemyWall(Level& level, const ObjectRecord& object) : Sprite(level, "enemyWall", object) {
        isEnemyWall = true;
        collisionDisabled = properties.has("disabled");
        secretAreaGroupName = properties.text("secretAreaGroupName");
    }

    void onSecretAreaBreak() override { isEnemyWall = false; }
};

// The range of a climbing robot, where the hero is not to climb.
class EnemyMesh final : public Sprite {
public:
    EnemyMesh(Level& level, const ObjectRecord& object) : Sprite(level, "mesh", object) {}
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
