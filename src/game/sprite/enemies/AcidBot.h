#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// Keeps facing the hero, and lobs acid when he is at one of two distances. From a wall or a ledge it backs away without
// turning round.
class AcidBot final : public Enemy {
public:
    AcidBot(Level& level, const ObjectRecord& object);

    void spriteUpdate() override;
    void spriteListener(const AnimationEvent& event) override;
    void updateSequence() override;
    void onWallCollision(WallContact contact) override;
    Vec2 getHitPosition() const override;

private:
    void considerAttack();

    Vec2 lobSpeed_;
    TimerSlot cooldown_;
};

} // namespace dz
