/*
 * Picks at most one tutorial for a level, going by the levels completed, the items held and what
 * was shown before. Each flag is set before its script runs, so the same tip is not picked again.
 */
#include "scenes/game/TutorialGate.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/LevelDetails.h"
#include "model/GameData.h"
#include "util/Upgrades.h"

namespace dz {
namespace {

constexpr int kLastLevelWithTips = 7;
constexpr int kLevelsBeforeItemTip = 3;

} // namespace

void startDueTutorial(Level& level) {
    // World 1 starts at its second level, the other worlds at their first; from level 8 on there
    // are none.
    const int firstLevelWithTips = level.worldNumber == 1 ? 2 : 1;
    if (level.levelNumber < firstLevelWithTips || level.levelNumber > kLastLevelWithTips) return;

    const LevelDetails details(level.app);
    GameSettings& seen = level.app.gameData().gameSettings;
    const int abilities = level.app.upgrades().getTotalItems();
    if (!seen.itemTutorialShown && details.getTotalCompleted() >= kLevelsBeforeItemTip) {
        seen.itemTutorialShown = true;
        level.runScript("ItemTutorial");
    } else if (seen.itemTutorialShown && !seen.itemTutorialShown2 && abilities == 1 && details.isCompleted(1, 9)) {
        // The same script runs a second time here, under a flag of its own.
        seen.itemTutorialShown2 = true;
        level.runScript("ItemTutorial");
    } else if (!seen.waterToggleTutorialShown && abilities >= 2) {
        seen.waterToggleTutorialShown = true;
        level.runScript("WaterTutorial");
    }
}

} // namespace dz
