#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// One of the kid scientist's heavies as an actor: an enemy that stays where it is until a script moves it.
class Bodyguard final : public Enemy {
public:
    // The frame of either punch in which the fist lands.
    static constexpr int kImpactFrame = 5;

    Bodyguard(Level& level, const ObjectRecord& object);
    void updateSequence() override;
};

} // namespace dz
