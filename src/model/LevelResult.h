#pragma once

#include "model/Enums.h"

#include <optional>
#include <vector>

namespace dz {

// What a finished run reports to the tally.
struct LevelResult {
    int worldNumber = 0;
    int levelNumber = 0;
    LevelOutcome outcome = LevelOutcome::Completed;
    std::vector<GearStatus> gearStatus;
    double waterFound = 0;
    int scrapFound = 0;
    bool isBossLevel = false;
    // In seconds; only for a level with a time limit.
    std::optional<double> completionTime;
};

} // namespace dz
