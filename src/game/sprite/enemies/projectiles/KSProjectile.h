#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

// The fireball of the kid scientist and his bodyguards. It flies straight, and neither a punch nor a stomp harms it.
class KSProjectile final : public Projectile {
public:
    enum class Kind {
        Plain,  // bursts on whatever it meets
        Bounce, // red; bursts at its third wall
    };

    KSProjectile(Level& level, Kind kind, Vec2 centre, Vec2 velocity, int layer);

private:
    void deathAnimation() override;
};

} // namespace dz
