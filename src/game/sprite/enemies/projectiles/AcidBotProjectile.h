#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

class Enemy;

// A ball of acid. Where it comes down it lies for a while as a puddle, which hurts just the same.
class AcidBotProjectile final : public Projectile {
public:
    AcidBotProjectile(Level& level, const Enemy& thrower, Vec2 speed);

    void onAnimation(const AnimationEvent& event) override;
    void onLanding() override;

private:
    void deathAnimation() override;

    bool isLanded_ = false;
};

} // namespace dz
