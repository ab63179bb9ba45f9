#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// A bodyguard's laser bolt. He has just the one: it waits, hidden, where its last flight ended.
class BGLaser final : public Sprite {
public:
    explicit BGLaser(Level& level);

    // The angle is in degrees below the horizontal.
    void onShoot(Vec2 muzzle, double angle, int direction);
    bool isShoot() const { return isShoot_; }

    void update() override;

private:
    Vec2 heading_;
    bool isShoot_ = false;
};

} // namespace dz
