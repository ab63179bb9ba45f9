#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// Follows the track on the map's first layer by the enemy's `vx` and `vy`, unscaled by `dt`. On the middle of each tile
// it turns at a corner and goes back from an end. Its moves hurt nobody.
class PathEnemy final : public Movement {
public:
    // It sets off in the map's `direction`.
    explicit PathEnemy(Enemy& enemy, double speed = 1);

    // Without it, it neither moves nor acts.
    bool isOn = true;
    // While set, it runs straight on past corners and ends.
    bool isActive = false;
    bool hasWallCollide = false;
    // How far above its centre it reads the track.
    double yOffset = 0;

    void update() override;
    Response filter(Sprite& other) override;

private:
    void head(Vec2 heading);
    void checkTiles();

    Enemy& enemy_;
    double speed_;
    bool isCheckDue_ = true;
};

} // namespace dz
