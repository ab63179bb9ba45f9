#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

// A spot on a ceiling where acid gathers, falls and splashes. It is the same drop every time, hidden in between.
class DrippingAcid final : public Projectile {
public:
    DrippingAcid(Level& level, const ObjectRecord& object);

    void onAnimation(const AnimationEvent& event) override;
    void onImpact(Sprite& other) override;
    void onLanding() override { onDisable(); }

private:
    void projectileUpdate() override;
    void onDisable() override;
    bool isHeroInRange() const;
    void attempt();
    void onDrip();
    void hideDrip();

    TimerSlot attempt_;
    // Set by an attempt: the next one is timed once the update has counted the timer that ran out.
    std::optional<double> nextWait_;
};

} // namespace dz
