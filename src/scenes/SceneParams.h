#pragma once

#include "model/LevelResult.h"

namespace dz {

// For the title screen.
struct MainMenuParams {
    // It is entered from behind black, and fades in.
    bool showSceneTransition = false;
};

// For the world map, when it is entered from a level's tally: what it needs to know which locks to break.
struct CompletionSummary {
    int worldNumber = 0;
    int levelNumber = 0;
    int totalGearsBeforeLevel = 0;
    bool levelPreviouslyCompleted = false;
};

// For the tally: a won run, which is stored by the time it opens.
struct TallyParams {
    LevelResult result;
    CompletionSummary summary;
};

} // namespace dz
