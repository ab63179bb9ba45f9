/*
 * Answers the world map's questions about progress: which stops are open, what icon they get, how
 * far the map reaches and whether a tip or prompt is due. Everything is worked out afresh from the
 * saved records and nothing is changed, so the same question gets the same answer until those
 * records change.
 */
#include "levelSelect/MapRules.h"

#include "app/App.h"
#include "game/LevelDetails.h"
#include "modals/PlusButtons.h"
#include "model/GameData.h"
#include "scenes/SceneParams.h"

namespace dz {
namespace {

bool isBossBeaten(const App& app, int world) {
    return LevelDetails(app).isCompleted(world, Stop::kBossLevel);
}

} // namespace

// Gears from the whole game count, not just those of the stop's world, and exactly the required
// number is enough.
bool hasGearsFor(const App& app, Stop stop) {
    const LevelDetails details(app);
    return details.getTotalGearsFound() >= details.getTotalGearsRequired(stop.world, stop.level);
}

// The order of the tests matters. A lock hides everything else, a boss never gets the all-gears
// icon, and a train level with all its gears shows that icon in place of its own.
std::string_view iconOf(const App& app, Stop stop, NodeKind kind) {
    if (!hasGearsFor(app, stop)) return "LockedLevel";
    const LevelDetails details(app);
    const bool isCompleted = details.isCompleted(stop.world, stop.level);
    if (kind == NodeKind::Boss) return isCompleted ? "BossLevelComplete" : "BossLevel";
    if (isCompleted && details.hasAllGearsInLevel(stop.world, stop.level)) return "LevelGearComplete";
    if (kind == NodeKind::Train) return isCompleted ? "TrainLevelComplete" : "TrainLevel";
    return isCompleted ? "LevelComplete" : "LevelOpen";
}

bool hasJustOpened(const App& app, Stop stop, const CompletionSummary& result) {
    if (!hasGearsFor(app, stop)) return false;
    // With 20 required, 18 before the level and 21 now, the stop was short and has just opened.
    const bool wasShortOfGears =
        result.totalGearsBeforeLevel < LevelDetails(app).getTotalGearsRequired(stop.world, stop.level);
    const bool isReachable = stop.world == 1 || isBossBeaten(app, stop.world - 1);
    // A first win over a boss opens stops in every later world, not only the next, provided the
    // gear check above was passed.
    const bool isBeyondNewlyBeatenBoss =
        !result.levelPreviouslyCompleted && result.levelNumber == Stop::kBossLevel && stop.world > result.worldNumber;
    return (wasShortOfGears && isReachable) || isBeyondNewlyBeatenBoss;
}

bool isOnMap(const App& app, Stop stop) {
    return stop.world == 1 || isBossBeaten(app, 1);
}

// Until the first boss is beaten, a screen 30 tiles wide gives 35 columns, and a narrow one at
// least 32.
int lastVisibleColumn(const App& app) {
    // The limits must be wider than the screen.
    if (!isBossBeaten(app, 1)) return std::max(32, static_cast<int>(app.edges().width / kMapTileSize) + 5);
    return isBossBeaten(app, 2) ? 88 : 56;
}

// The first that is due wins, and the others wait. The flags are only read here, so an
// interruption stays due until its flag is set elsewhere.
Interruption interruptionDue(const App& app) {
    const LevelDetails details(app);
    const GameSettings& seen = app.gameData().gameSettings;
    const int hearts = app.gameData().saveData.totalHearts;
    if (hearts < kMostHeartsForSale && details.isCompleted(1, 2) && !seen.heartTutorialShown)
        return Interruption::FirstHeartTip;
    // This needs exactly 3 hearts and the first tip already shown.
    if (hearts == 3 && details.isCompleted(1, 6) && seen.heartTutorialShown && !seen.heartTutorialShown2)
        return Interruption::SecondHeartTip;
    if ((details.isCompleted(1, 3) || details.isCompleted(1, 4)) && !seen.rateAppShown)
        return Interruption::RatingPrompt;
    return Interruption::None;
}

} // namespace dz
