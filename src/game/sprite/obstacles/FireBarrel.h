#pragma once

#include "game/sprite/Sprite.h"
#include "game/sprite/obstacles/OnOffCycle.h"

namespace dz {

// A barrel to stand on, under a flame that burns always, never or by turns.
class FireBarrel final : public Sprite {
public:
    FireBarrel(Level& level, const ObjectRecord& object);

    bool isOn() const { return flame_->isNonSolidCollidable; }

    void update() override { cycle_.update(); }
    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}
    void offCollision() override;

private:
    void setLit(bool isLit);
    void onSwitch(bool isLit);
    void showRandomFlame();

    Handle<Sprite> flame_;
    OnOffCycle cycle_;
};

} // namespace dz
