#pragma once

#include "game/sprite/enemies/bosses/JunkyardBossParts.h"

namespace dz {

// The hatch above the junkyard machine's deck. It spits flames and fireballs, and now and then opens on the eye behind
// it: a blow from in front, then, is the only thing that hurts the machine.
class JunkyardBossEye final : public JunkyardBossPart {
public:
    JunkyardBossEye(Level& level, JunkyardBoss& machine);

    // Until this, its sequences are only for show.
    void arm() { isArmed_ = true; }

    // Each plays a sequence, which acts partway through.
    void aimFlame() { play(facing("shoot")); }
    void shootProjectile() { play(facing("shootProjectile")); }
    void blink() { play(facing("blink")); }
    // Only the picture: an eye whose blink was cut short stays open to blows until the next one.
    void showClosed() { play(facing("closed")); }
    // At once.
    void shootFire();

    Rect getBoundingBox() const override;
    void update() override;
    void onTakeDamage(const DamageInfo& blow) override;
    void spriteListener(const AnimationEvent& event) override;

private:
    TimerSlot firstBlink_;
    bool hasWoken_ = false;
    bool isArmed_ = false;
};

} // namespace dz
