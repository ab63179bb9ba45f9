#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// A squat walker that shoots up on stilts when the hero comes near, and sinks a while after he has gone. Only stomps
// hurt it.
class GrowBot final : public Enemy {
public:
    GrowBot(Level& level, const ObjectRecord& object);

    void spriteUpdate() override;
    void spriteListener(const AnimationEvent& event) override;
    void updateSequence() override;
    void onTakeDamage(const DamageInfo& blow) override;
    void onWallCollision(WallContact contact) override;
    void onPause() override { feet_->pause(); }
    void onUnpause() override { feet_->play(); }
    Rect getBoundingBox() const override;

private:
    void watchHero();
    void moveLegs();
    void showLift();

    AnimatedImage* feet_;
    Container* legs_;
    bool isSinking_ = false;
    double liftSpeed_ = 0;
    double lift_ = 0; // the head rises by half of it
    TimerSlot hold_;
    TimerSlot rest_;
};

} // namespace dz
