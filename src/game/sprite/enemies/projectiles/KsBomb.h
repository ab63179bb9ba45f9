#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

class BgBombFire;

// The kid scientist's bomb. It lands, hops once and slides on while its fuse burns, then sends a fire to either side.
// Touched or punched, it goes off early and harmlessly small.
class KsBomb final : public Projectile {
public:
    // The thrower's map object gives the layer, and shifts the start from `point` by half its size.
    KsBomb(Level& level, const ObjectRecord& thrower, int direction, Vec2 point);

    void onLanding() override;
    void onAnimation(const AnimationEvent& event) override;

private:
    void explode();
    void explode2() override;
    void deathAnimation() override {}
    void putOutFires();
    void destroySprite() override { putOutFires(); }

    bool isLanded_ = false;
    Handle<BgBombFire> leftFire_;
    Handle<BgBombFire> rightFire_;
};

} // namespace dz
