#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// A pad that switches its group off, then on, and so on, once each time the hero lands on it. One that faces any way
// but up only bounces.
class Button final : public Sprite {
public:
    Button(Level& level, const ObjectRecord& object);

    void onButtonGroup(const std::vector<Handle<Sprite>>& group) override { group_ = group; }
    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;
    void onAnimation(const AnimationEvent& event) override;

private:
    void onToggle();
    bool isHeroAtFace() const;

    Vec2 face_;
    std::vector<Handle<Sprite>> group_;
    bool toggle_ = true;
    // From the first contact of a stay until the hero leaves.
    bool isPressed_ = false;
};

} // namespace dz
