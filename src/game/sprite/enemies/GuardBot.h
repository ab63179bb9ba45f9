#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

class GuardBotHammer;

// Patrols on a jet and hammers at a hero close in front, one swing after another. It looks round only when it is hit.
// With the map's `teleport` it lies hidden, as if dead, until it is called.
class GuardBot final : public Enemy {
public:
    GuardBot(Level& level, const ObjectRecord& object);

    // Beams in. It can neither hurt nor be hurt until that is over.
    void onTeleport();

    void spriteUpdate() override;
    void spriteListener(const AnimationEvent& event) override;
    void updateSequence() override;
    void onPause() override { flame_->pause(); }
    void onUnpause() override { flame_->play(); }
    Vec2 getHitPosition() const override;

private:
    void setPresent(bool isPresent);
    void arrive();
    void spriteDestroy() override;

    AnimatedImage* flame_;
    Handle<GuardBotHammer> hammer_;
    bool isTeleporting_ = false;
};

} // namespace dz
