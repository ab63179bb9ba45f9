#pragma once

#include "game/sprite/enemies/types/WalkingEnemy.h"

namespace dz {

// The kid scientist on foot. He paces between walls and ledges until a script takes him over; with the scene "bgBoss"
// he is a puppet from the start.
class KidScientist final : public Enemy {
public:
    // The frame of the kick in which the boot lands.
    static constexpr int kImpactFrame = 4;

    KidScientist(Level& level, const ObjectRecord& object);
    void updateSequence() override;
    // Ends his own walking: from now on a turn is only an animation.
    void removeUpdateAndListeners();

private:
    WalkingEnemy* walking_ = nullptr;
};

} // namespace dz
