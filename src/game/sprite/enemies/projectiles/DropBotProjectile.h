#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

// The drop bot's bomb. It hops, falls, and bursts on the ground or on the hero.
class DropBotProjectile final : public Projectile {
public:
    static constexpr std::string_view kFrame = "DropBotBombExplosion01";

    DropBotProjectile(Level& level, Vec2 centre, int layer);

private:
    void deathAnimation() override;
};

} // namespace dz
