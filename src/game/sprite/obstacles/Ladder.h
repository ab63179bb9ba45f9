#pragma once

#include "game/sprite/obstacles/Climbable.h"

namespace dz {

// The zone in front of a ladder's tiles. The hero is drawn to its middle, climbs out on to its top and drops off its
// bottom. One with the scene "bgBoss" leads into the bodyguards' fight.
class Ladder final : public Climbable {
public:
    Ladder(Level& level, const ObjectRecord& object);

    void update() override;
    void onKeyUp() override;
    void onKeyDown() override;
    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;
    void onSecretAreaBreak() override { disabledLadder_ = false; }

private:
    class Top;

    void startClimb(Way way);
    void endClimb() override;
    void destroySprite() override;

    bool disabledLadder_; // it cannot be entered from above
    bool hasStartedFight_ = false;
    Handle<Sprite> ladderTop_;
};

} // namespace dz
