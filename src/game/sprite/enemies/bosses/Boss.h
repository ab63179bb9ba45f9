#pragma once

#include "game/sprite/enemies/types/Enemy.h"
#include "model/Achievement.h"

namespace dz {

// An enemy whose health shows on the HUD, and who stays in sight for a death of its own.
class Boss : public Enemy {
protected:
    Boss(Level& level, const ObjectRecord& object, int fullHealth);

    // The meter fades, the music stops, and the player earns the achievement, with another for a fight without a
    // scratch.
    void declareVictory(Achievement achievement);

private:
    void updateHealthBar() final;
};

} // namespace dz
