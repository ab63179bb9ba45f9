#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

// The junkyard machine's green fireball. It makes for the hero until it is close, and can only be dodged.
class JYBossProjectile final : public Projectile {
public:
    JYBossProjectile(Level& level, Vec2 centre, double speedX);

private:
    void deathAnimation() override;
};

} // namespace dz
