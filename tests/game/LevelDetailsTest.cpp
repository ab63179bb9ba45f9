/*
 * Checks LevelDetails against the game's own configuration and the save data that it writes. Each
 * test gets a new app, reports attempts or completions, and reads the result back through the
 * getters or straight from the saved records. The level 0 of world 1, the intro, has no entry in
 * the configuration and is handled apart.
 */
#include "game/LevelDetails.h"

#include "app/Config.h"
#include "model/GameData.h"
#include "model/LevelResult.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using enum GearStatus;
using testing::ElementsAre;

struct LevelDetailsTest : testing::Test, TestApp {
    LevelDetails details{app};
};

TEST_F(LevelDetailsTest, TheCampaignHoldsSixtyThreeGearsBehindFairGates) {
    int gearsBefore = 0;
    for (const WorldEntry& world : app.config().worlds) {
        for (const LevelEntry& level : world.levels) {
            SCOPED_TRACE(level.levelAsset);
            EXPECT_THAT(level.totalGears, testing::AnyOf(0, 3, 5));
            // At most two thirds of the gears in earlier levels may be asked for: after 9 gears a
            // gate may want 6. The level's own gears are added below, after the check.
            EXPECT_LE(3 * level.gearsRequired, 2 * gearsBefore);
            EXPECT_EQ(level.isBossLevel, level.levelNumber == 9);
            EXPECT_EQ(details.getCountDownStartValue(world.worldNumber, level.levelNumber).has_value(),
                      level.levelNumber < 9);
            gearsBefore += level.totalGears;
        }
    }
    EXPECT_EQ(gearsBefore, 63);
}

TEST_F(LevelDetailsTest, TheIntroIsAnsweredForWithoutAnEntry) {
    EXPECT_EQ(details.getLevelAsset(1, 0), "intro");
    EXPECT_EQ(details.getBackgroundMusicAsset(1, 0), Music::Kid);
    EXPECT_EQ(details.getCountDownStartValue(1, 0), -1);
    EXPECT_EQ(details.getTotalGears(1, 0), details.getTotalGears(1, 1));
}

TEST_F(LevelDetailsTest, AttemptsOpenLevelsAndOnlyTheFirstLevelItsWorld) {
    details.incrementNumberOfAttempts(2, 3);
    details.incrementNumberOfAttempts(2, 3);
    // Two attempts make one record with a count of 2, while levelsPlayed counts both.
    EXPECT_EQ(app.gameData().saveData.worlds.back(), (WorldRecord{2, {{3, false, 2}}}));
    EXPECT_EQ(app.gameData().saveData.levelsPlayed, 2);
    EXPECT_FALSE(details.isWorldOpen(2));
    details.incrementNumberOfAttempts(2, 1);
    EXPECT_TRUE(details.isWorldOpen(2));
}

TEST_F(LevelDetailsTest, CompletionsKeepTheBestOfEveryRun) {
    details.onComplete({1, 1, {}, {Found}, 8, 0, false, 50});
    EXPECT_THAT(details.getGearStatus(1, 1), ElementsAre(PreviouslyFound, NotFound, NotFound))
        << "a short list is padded";
    details.onComplete({1, 1, {}, {PreviouslyFound, Found, NotFound}, 2, 0, false, 45.5});
    details.onComplete({1, 1, {}, details.getGearStatus(1, 1), 5, 0, false, 50});
    // A run with nothing to show must take nothing away.
    details.onComplete({1, 1});
    // Each best comes from a different run: 8 from the first, 45.5 from the second, where the
    // lower time wins.
    EXPECT_EQ(app.gameData().saveData.worlds[0].levels[0],
              (LevelRecord{1, true, 0, {Found, Found, NotFound}, 8, 45.5}));
    EXPECT_FALSE(details.hasAllGearsInLevel(1, 1));

    // The intro's gear and completion are left out of both totals.
    details.onComplete({1, 0, {}, {Found}});
    EXPECT_EQ(details.getTotalGearsFound(), 2);
    EXPECT_EQ(details.getTotalCompleted(), 1);
}

} // namespace
} // namespace dz
