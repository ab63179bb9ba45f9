#pragma once

#include "game/sprite/items/ItemSprite.h"
#include "platform/display/AnimatedImage.h"
#include "util/FpsTimer.h"

namespace dz {

// The shield: a bubble in which the hero takes no damage for two seconds. Every press pays and starts them afresh.
class Invincibility final : public ItemSprite {
public:
    explicit Invincibility(Level& level);

    void onItemButton(ButtonPhase phase, bool slidOff) override;
    // Makes the hero vulnerable, whether or not it was the shield that protected him.
    void stop() override;
    void updateAfterPlayer() override;
    void onTakeDamage() override {}

private:
    void onDestroy() override;
    void followHero();

    ScopedNode<AnimatedImage> bubble_;
    TimerSlot duration_;
};

} // namespace dz
