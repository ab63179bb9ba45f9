#pragma once

#include "game/sprite/enemies/projectiles/Fireball.h"

namespace dz {

// The junkyard machine's green fireball. It makes for the hero until it is close, and can only be dodged.
class JYBossProjectile final : public Fireball {
public:
    JYBossProjectile(Level& level, Vec2 centre, double speedX);
};

} // namespace dz
