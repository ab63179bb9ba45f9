#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// Patrols, turns round for a hero it sees behind it, and charges one who is close ahead. The charge lasts until he gets
// away or something stops it.
class PatrolBotRunner final : public Enemy {
public:
    PatrolBotRunner(Level& level, const ObjectRecord& object);

    void spriteUpdate() override;
    void spriteListener(const AnimationEvent& event) override;
    void updateSequence() override;
    void onWallCollision(WallContact contact) override;

private:
    bool mayAttack() const { return !isAttackOver_ && !cooldown_.isRunning(); }
    void stopAttack();

    // A charge closes once it has been stopped and its opening has played out, in either order.
    bool isAttackOver_ = false;
    bool hasOpened_ = false;
    Vec2 lastPosition_;
    TimerSlot cooldown_;
    TimerSlot turnLock_;
};

} // namespace dz
