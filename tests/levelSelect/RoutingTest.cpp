/*
 * Checks the rules of the level map without a player: that a walk between two stops follows the
 * road, and which icons, locks and interruptions the saved progress calls for. The first test
 * loads the real map and walks it cell by cell. The others change the progress held by
 * FrontEndFixture and ask the rule functions again. That progress builds up within a test, so its
 * checks cannot be reordered.
 */
#include "levelSelect/LevelNodes.h"
#include "levelSelect/MapRules.h"
#include "scenes/SceneParams.h"
#include "support/FrontEndFixture.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(Routing, EveryWalkKeepsToTheRoadAndArrives) {
    FrontEndFixture f;
    ostrel::Ostrel ostrel(f.runtime());
    ostrel.loadMap("map/level-select.json");
    const LevelNodes nodes(f.app(), ostrel, nullptr);
    ASSERT_EQ(nodes.all().size(), 27U);
    std::vector<LevelNode> starts = nodes.all();
    // The finale serves as one more start, at the cell and centre that find() gives for it. It is
    // not added to the destinations.
    starts.push_back({kFinale, nodes.find(kFinale)->cell, nodes.find(kFinale)->centre});

    constexpr int kMostCells = 150;
    // Each pair is walked in both directions, as a turning may work one way and not the other.
    for (const LevelNode& from : starts) {
        for (const LevelNode& to : nodes.all()) {
            if (from.stop == to.stop) continue;
            SCOPED_TRACE(fmt::format("{}-{} to {}-{}", from.stop.world, from.stop.level, to.stop.world, to.stop.level));
            int cells = 0;
            const auto cellAt = [&](ostrel::Cell cell) {
                const RoadCell found = roadCellAt(ostrel, cell);
                // Leaving the road sets the count straight to the limit, so the check in the loop
                // below fails at once. The same limit ends a walk that goes round in circles.
                cells = found.track == Track::Other ? kMostCells : cells + 1;
                return found;
            };
            Walk walk({from.stop, to.stop}, from.centre, 6);
            while (!walk.step(cellAt))
                ASSERT_LT(cells, kMostCells);
            EXPECT_EQ(walk.position(), to.centre);
        }
    }
}

TEST(MapRules, IconsFollowProgress) {
    FrontEndFixture f;
    const auto icon = [&](Stop stop, NodeKind kind = NodeKind::Plain) { return iconOf(f.app(), stop, kind); };
    EXPECT_EQ(icon({1, 1}), "LevelOpen");
    EXPECT_EQ(icon({1, 9}, NodeKind::Boss), "LockedLevel");
    f.complete({1, 1}, 2);
    EXPECT_EQ(icon({1, 1}), "LevelComplete");
    EXPECT_EQ(icon({1, 1}, NodeKind::Train), "TrainLevelComplete");
    f.completeThrough({1, 8});
    // The gear icon wins over the kind of the node: asked as a train, the stop no longer gets a
    // train icon.
    EXPECT_EQ(icon({1, 1}, NodeKind::Train), "LevelGearComplete");
    EXPECT_EQ(icon({1, 9}, NodeKind::Boss), "BossLevel");
    f.complete({1, 9});
    EXPECT_EQ(icon({1, 9}, NodeKind::Boss), "BossLevelComplete");
}

TEST(MapRules, LocksLieOnWhatTheLastLevelOpened) {
    FrontEndFixture f;
    f.completeThrough({1, 8});
    // The rule compares the gears from before the level with the progress saved now, so the levels
    // have to be completed before it is asked.
    const CompletionSummary gearsFound{.worldNumber = 1, .levelNumber = 8, .totalGearsBeforeLevel = 9};
    EXPECT_TRUE(hasJustOpened(f.app(), {1, 9}, gearsFound));
    EXPECT_FALSE(hasJustOpened(f.app(), {1, 2}, gearsFound)) << "was open before";
    EXPECT_FALSE(hasJustOpened(f.app(), {2, 1}, gearsFound)) << "lies beyond the boss";

    f.complete({1, 9});
    CompletionSummary bossBeaten{.worldNumber = 1, .levelNumber = 9, .totalGearsBeforeLevel = 20};
    EXPECT_TRUE(hasJustOpened(f.app(), {2, 1}, bossBeaten));
    EXPECT_FALSE(hasJustOpened(f.app(), {2, 9}, bossBeaten)) << "needs more gears";
    // Beating a boss a second time opens nothing new, although gears and progress are the same as
    // above.
    bossBeaten.levelPreviouslyCompleted = true;
    EXPECT_FALSE(hasJustOpened(f.app(), {2, 1}, bossBeaten));
}

TEST(MapRules, InterruptionsComeOneAtATime) {
    FrontEndFixture f;
    EXPECT_EQ(interruptionDue(f.app()), Interruption::None);
    f.completeThrough({1, 6});
    EXPECT_EQ(interruptionDue(f.app()), Interruption::FirstHeartTip);
    // With 6 hearts the first tip is no longer due, even though it has not been marked as shown,
    // and the rating prompt takes its turn.
    f.saved().totalHearts = 6;
    EXPECT_EQ(interruptionDue(f.app()), Interruption::RatingPrompt);
    f.settings().heartTutorialShown = true;
    f.saved().totalHearts = 3;
    EXPECT_EQ(interruptionDue(f.app()), Interruption::SecondHeartTip);
    f.saved().totalHearts = 4;
    f.settings().rateAppShown = true;
    EXPECT_EQ(interruptionDue(f.app()), Interruption::None);
}

} // namespace
} // namespace dz
