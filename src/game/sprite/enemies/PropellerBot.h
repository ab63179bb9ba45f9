#pragma once

#include "game/sprite/enemies/types/HoveringEnemy.h"

namespace dz {

// Darts straight at a hero who is near, through walls and ground, and otherwise drifts sideways. One blow ends it.
class PropellerBot final : public HoveringEnemy {
public:
    PropellerBot(Level& level, const ObjectRecord& object);

    // No robot of its map object comes back any more, not even one that is due. It may be dead itself.
    void stopRespawn();

    void update() override;
    Response filter(Sprite& other) override;

private:
    void chooseHeading() override;
    void spriteOnDeath() override;
    void showDeathEffect() override;

    bool isStationary_;
};

} // namespace dz
