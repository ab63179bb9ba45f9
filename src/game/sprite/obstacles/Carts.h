#pragma once

#include "game/sprite/obstacles/MovingPlatform.h"

#include <array>

namespace dz {

// A tub that sets off when the hero has jumped in. Its own box is the floor; two walls and the space between them are
// boxes that it takes along. While he is inside, the walls are off and he is held in the middle.
class MineCart final : public MovingPlatform {
public:
    MineCart(Level& level, const ObjectRecord& object);

    // In front of the hero, who sits inside it.
    void onSpriteInitialization() override { changeLayer(MapLayer::Player); }

private:
    class Wall;
    class Inside;

    void showState() override;
    void spriteUpdate() override;
    void onHide() override { removeParts(); }
    void onRespawn() override { buildParts(); }
    void destroySprite() override;

    void buildParts();
    void removeParts();
    void setHeroInside(bool isInside);

    std::array<Handle<Sprite>, 3> parts_; // the left wall, the right wall, the inside
    bool playerIsOnTopOfWall_ = false;
    bool playerInsideCart_ = false;
};

// A flat wagon that the hero stands on. Its wheels never stop, not even for the pause.
class PushCart final : public MovingPlatform {
public:
    PushCart(Level& level, const ObjectRecord& object);
};

} // namespace dz
