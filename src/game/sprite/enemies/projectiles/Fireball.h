#pragma once

#include "game/sprite/enemies/types/Projectile.h"
#include "platform/display/Color.h"

namespace dz {

// What all the bosses shoot: one whirling flame, in a colour for each kind, that no blow can harm.
class Fireball : public Projectile {
protected:
    Fireball(Level& level, Vec2 centre, Vec2 velocity, int layer, Color tint);

private:
    void deathAnimation() override;
};

} // namespace dz
