#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

class JunkyardBoss;

// The flame that sweeps the deck. It hurts the hero and blows him off the front.
class JunkyardBossFire final : public Sprite {
public:
    JunkyardBossFire(Level& level, JunkyardBoss& machine);

    Rect getBoundingBox() const override;
    void update() override;
    void updateAfterPlayer() override;
    void onAnimation(const AnimationEvent& event) override;
    void onCollision(Player& hero, const Contact& contact) override;

private:
    bool isPushOver() const;

    Handle<JunkyardBoss> boss_;
    int direction_;
    bool isPushing_ = false;
    bool isHeldByWall_ = false;
    std::optional<double> lastHeroX_;
};

} // namespace dz
