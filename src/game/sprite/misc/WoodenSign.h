#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// Pops up a picture of a move while the hero is at it or above it.
class WoodenSign final : public Sprite {
public:
    WoodenSign(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;
    void update() override { hideTimer_.update(); }

private:
    void hideTutorial();

    Image* tooltip_ = nullptr; // none for an unknown "signType"
    Tween tween_;
    TimerSlot hideTimer_;
};

} // namespace dz
