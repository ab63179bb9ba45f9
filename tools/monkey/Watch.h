#pragma once

#include "drive/Driver.h"

#include <string>

namespace dz {
class Level;
struct GameData;
} // namespace dz

namespace dz::monkey {

// Null outside the game scene, and between two runs.
Level* levelOf(App& app);
// The level runs and the d-pad moves the hero.
bool isHeroSteerable(App& app);
// Levels completed, gears, abilities and hearts: a sum that only a reset may lower.
int progressOf(const GameData& record);

// Looks at a game under random input after each frame, for what no sanitizer sees.
class Watch {
public:
    explicit Watch(drive::Driver& driver) : driver_(driver) {}

    // A reported fault, lost progress or a dead end is a Failure.
    void inspect();

private:
    void checkProgress();
    void checkForDeadEnd();

    drive::Driver& driver_;
    int progress_ = 0;
    std::string place_;
    int framesInPlace_ = 0;
    int framesUnattended_ = 0;
    int framesInScript_ = 0;
};

} // namespace dz::monkey
