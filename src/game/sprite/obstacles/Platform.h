#pragma once

#include "game/sprite/Sprite.h"
#include "game/sprite/obstacles/OnOffCycle.h"

namespace dz {

// The unseen box of a ledge that the hero jumps up through and lands on.
class Platform final : public Sprite {
public:
    Platform(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;
};

// A ledge that is there for a while and gone for a while. Its cycle stands still off screen.
class DisappearingPlatform final : public Sprite {
public:
    DisappearingPlatform(Level& level, const ObjectRecord& object);

    void update() override { cycle_.update(); }
    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;

private:
    void setShown(bool isShown);

    OnOffCycle cycle_;
};

} // namespace dz
