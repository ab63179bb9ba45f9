#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

class Enemy;

// A thrown pick. It breaks on whatever it meets, or else at the bottom of the map.
class PickBotProjectile final : public Projectile {
public:
    PickBotProjectile(Level& level, const Enemy& thrower, Vec2 speed);

private:
    void projectileUpdate() override;
    void deathAnimation() override;

    double mapBottom_;
};

} // namespace dz
