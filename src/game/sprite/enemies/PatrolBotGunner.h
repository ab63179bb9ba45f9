#pragma once

#include "game/sprite/enemies/types/Enemy.h"
#include "game/sprite/enemies/types/SecretAreaSleeper.h"

namespace dz {

// Stands still, turns to the hero, and fires its arm at him once he has stayed in front of it for a moment. Asleep in a
// secret area it still turns, but holds its fire.
class PatrolBotGunner final : public Enemy {
public:
    PatrolBotGunner(Level& level, const ObjectRecord& object);

    void spriteUpdate() override;
    void spriteListener(const AnimationEvent& event) override;
    void updateSequence() override;
    void onSecretAreaBreak() override { sleeper_.onSecretAreaBreak(); }
    Vec2 getHitPosition() const override;

private:
    void aim();
    void shootProjectile();

    const Vec2 range_;
    const double timeBetweenShots_;
    const double reactionTime_;
    const bool turnsToHero_;
    bool isReady_ = false;
    bool isReloading_ = false;
    SecretAreaSleeper sleeper_{*this};
    TimerSlot cooldown_;
    TimerSlot reaction_;
};

} // namespace dz
