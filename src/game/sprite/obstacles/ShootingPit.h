#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

enum class ShootingKind { Acid, Lava, Water };

// A blob that leaps straight up out of a pool, falls back and rests there, harmless, until its next leap.
class ShootingPit final : public Sprite {
public:
    ShootingPit(Level& level, const ObjectRecord& object, ShootingKind kind);

    void update() override;
    void onCollision(Player& hero, const Contact& contact) override;

private:
    void onShoot();
    void land();
    void splash();

    ShootingKind kind_;
    ShootingKind look_; // an acid pit can be dressed as water
    TimerSlot rest_;
};

} // namespace dz
