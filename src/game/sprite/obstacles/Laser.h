#pragma once

#include "game/sprite/Sprite.h"
#include "game/sprite/obstacles/OnOffCycle.h"

namespace dz {

class AnimatedStrip;

// A beam along the longer side of its object, which hurts while it is on: always, or by turns.
class Laser final : public Sprite {
public:
    Laser(Level& level, const ObjectRecord& object);

    bool isOn() const { return !collisionDisabled; }

    void update() override { cycle_.update(); }
    void onCollision(Player& hero, const Contact& contact) override;
    void onPause() override;
    void onUnpause() override;

private:
    void build();
    void setOn(bool isOn);
    void onSwitch(bool isOn);

    AnimatedStrip* beam_ = nullptr;
    AnimatedImage* head_ = nullptr;
    std::string suffix_;
    OnOffCycle cycle_;
};

} // namespace dz
