#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

// The gunner's arm, flying straight ahead. Two that meet destroy each other.
class PatrolBotProjectile final : public Projectile {
public:
    PatrolBotProjectile(Level& level, Vec2 centre, int layer, int direction);

private:
    void deathAnimation() override;
};

} // namespace dz
