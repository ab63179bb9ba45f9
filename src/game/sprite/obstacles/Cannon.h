#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

struct CannonSetup;

// A solid block that fires a ball at a steady interval. Alone it fires while the hero is within a screen's width; in a
// group, while the group's updater sets `canShoot`.
class Cannon final : public Sprite {
public:
    Cannon(Level& level, const ObjectRecord& object);

    void update() override;
    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}

private:
    void onShoot();

    const CannonSetup* setup_;
    TimerSlot reload_;
};

// Sits at the muzzle for a moment, then flies straight. It is not fully dangerous until it is clear of its cannon.
class CannonProjectile final : public Projectile {
public:
    // Each part of the heading is -1, 0 or 1.
    CannonProjectile(Level& level, Vec2 centre, Vec2 heading);

private:
    void projectileUpdate() override;
    void deathAnimation() override;

    Vec2 heading_;
    TimerSlot launch_;
};

} // namespace dz
