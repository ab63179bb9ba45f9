#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// A crate that any blow breaks. It drops loot, and its wreck sinks through the floor and fades.
class BreakableBox final : public Sprite {
public:
    BreakableBox(Level& level, const ObjectRecord& object);

    void onTakeDamage(const DamageInfo& blow) override;
    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}
    void offCollision() override;
    void onAnimation(const AnimationEvent& event) override;
    void update() override;

private:
    void resetGravityOfItems();

    double restingY_ = 0;
    std::string breakSequence_; // "breaksmall" or "breaklarge"
};

} // namespace dz
