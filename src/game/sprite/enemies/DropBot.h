#pragma once

#include "game/sprite/enemies/types/HoveringEnemy.h"

namespace dz {

// Darts along a level line, now and then toward the hero, and lets its bomb go when he is straight below or above. A
// new bomb takes a few seconds. One blow ends it.
class DropBot final : public HoveringEnemy {
public:
    DropBot(Level& level, const ObjectRecord& object);

    void update() override;
    void onWallCollision(WallContact contact) override;

private:
    void chooseHeading() override;
    void spriteDestroy() override;
    void dropBomb();
    void fadeBombIn();

    double speed_;
    Image* hangingBomb_;
    double bombAlpha_ = 1;
    bool isArmed_ = true;
    TimerSlot homingCooldown_;
    TimerSlot bombTimer_;
};

} // namespace dz
