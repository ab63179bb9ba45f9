#pragma once

#include "game/sprite/enemies/projectiles/Fireball.h"

namespace dz {

// The fireball of the kid scientist and his bodyguards. It flies straight, and a stomp bounces off it.
class KSProjectile final : public Fireball {
public:
    enum class Kind {
        Plain,  // violet; bursts on whatever it meets
        Bounce, // red; bursts at its third wall
    };
    struct Shot {
        Vec2 offset; // from the shooter's centre
        Vec2 velocity;
    };

    KSProjectile(Level& level, Kind kind, Vec2 centre, Vec2 velocity, int layer);

    // Adds one to the level, flying and with its sound.
    static KSProjectile& fire(Sprite& shooter, Kind kind, Shot shot);
};

} // namespace dz
