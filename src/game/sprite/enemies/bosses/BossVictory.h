#pragma once

#include "model/Achievement.h"

namespace dz {

class Level;

// What every boss's death brings: the meter fades, the music stops, and the player earns the boss's achievement, with
// another for a fight without a scratch.
void declareVictory(Level& level, Achievement bossAchievement);

} // namespace dz
