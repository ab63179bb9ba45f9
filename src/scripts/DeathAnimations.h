#pragma once

#include "game/LevelScript.h"

namespace dz {

// The hero falls to pieces where he stands.
class DeathAnimation final : public LevelScript {
public:
    using LevelScript::LevelScript;

    void execute() override;
};

// The hero is thrown up, and falls out of the still view.
class AirDeathAnimation final : public LevelScript {
public:
    using LevelScript::LevelScript;

    void execute() override;

private:
    void step();

    double speed_ = -5;
};

} // namespace dz
