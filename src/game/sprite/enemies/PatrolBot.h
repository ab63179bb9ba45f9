#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// The plainest robot: it walks to and fro between walls and ledges.
class PatrolBot final : public Enemy {
public:
    PatrolBot(Level& level, const ObjectRecord& object);

    void updateSequence() override;
};

// The build that the runner and the gunner share with it.
namespace patrol {
inline constexpr Size kSize{48, 60};
inline constexpr Rect kBox{14, 10, 22, 50};
inline constexpr int kHealth = 2;
// A hero who is nearer than this behind its back goes unnoticed.
inline constexpr double kTurnDistance = 36;

// The walks and turns, from the frames "<stem>Walking..." and "<stem>Front".
Sequences walkSequences(const Atlas& atlas, const std::string& stem);
} // namespace patrol

} // namespace dz
