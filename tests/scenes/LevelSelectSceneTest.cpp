/*
 * Drives the world map as a player does, by taps, drags and the back key, and checks where the
 * marker walks, which level starts, and in what order the heart tip, the rating prompt, the locks
 * and the shops get their turn. Most tests set up the save first and open the map after it, since
 * the completed levels decide what is open and what falls due. The common signal is isIdle, which
 * is false while a walk, the heart tip or a start is under way, so tests wait for it or check that
 * it has come back.
 */
#include "scenes/SceneParams.h"
#include "support/FrontEndFixture.h"
#include "support/LevelFixture.h"
#include "support/Showing.h"
#include "util/DataManager.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

struct WorldMapTest : testing::Test, FrontEndFixture {
    // What a level reports is the business of its own tests.
    void TearDown() override {
        // A test that ends in a level is let off; one that ends on the map or in the menu must
        // have reported nothing.
        if (app().scenes().find(scene::kGame)) return;
        EXPECT_EQ(reported(), std::vector<std::string>{});
    }

    bool arrives() {
        return stepUntil([&] { return worldMap().isIdle(); }, 600);
    }
    bool isInView(Stop stop) { return app().edges().rect().contains(onScreen(stop)); }
    // One finger moves by dx in ten equal parts, a frame apart, on a path centred on the screen:
    // -400 runs from 200 right of the centre to 200 left of it, 40 at a time.
    void drag(double dx) {
        const Vec2 from{app().edges().centerX - dx / 2, 110};
        touch(1, TouchPhase::Began, from);
        for (int part = 1; part <= 10; ++part) {
            step();
            touch(1, TouchPhase::Moved, from + Vec2{dx * part / 10, 0});
        }
        step();
        touch(1, TouchPhase::Ended, from + Vec2{dx, 0});
        step();
    }
    // Opens the map as the end of level 1-2 does, with a summary; the tests that use it then wait
    // for the sound of the lock.
    void openAfterSecondLevel() {
        completeThrough({1, 2});
        openMap({1, 2}, CompletionSummary{.worldNumber = 1, .levelNumber = 2, .totalGearsBeforeLevel = 3});
    }
};

TEST_F(WorldMapTest, ATappedLevelIsWalkedToAndPlayed) {
    complete({1, 1});
    openMap({1, 0});
    // Opened at level 0, the map selects stop 1.
    EXPECT_EQ(worldMap().map().selected(), (Stop{1, 1}));
    tap(onScreen({1, 2}));
    EXPECT_FALSE(worldMap().isIdle());
    ASSERT_TRUE(arrives());
    step(10);
    tap(startButton());
    ASSERT_TRUE(reaches(scene::kGame));
    EXPECT_EQ(app().currentLevelNumber, 2);
    EXPECT_EQ(app().scenes().find(scene::kLevelSelect), nullptr);
}

TEST_F(WorldMapTest, TheFirstLevelReplaysTheIntro) {
    complete({1, 1});
    openMap({1, 1});
    tapAndSettle(startButton());
    // Stop 1 starts level 0, the intro, even though the map was opened at level 1.
    EXPECT_EQ(app().currentLevelNumber, 0);
}

TEST_F(WorldMapTest, ALockedLevelIsWalkedToButDoesNotStart) {
    openMap({1, 1});
    tap(onScreen({1, 4}));
    ASSERT_TRUE(arrives());
    // Opening the shop and closing it again must not bring the start button to life for a locked
    // level.
    tapAndSettle(partsPlus());
    pressBack();
    tapAndSettle(startButton());
    EXPECT_TRUE(worldMap().isIdle());
    pressBack();
    EXPECT_TRUE(reaches(scene::kMainMenu));
}

TEST_F(WorldMapTest, StartComesBackDuringALongWalkAndNothingElseDoes) {
    completeThrough({1, 8});
    skipInterruptions();
    openMap({1, 1});
    tap(onScreen({1, 9}));
    // The walk is still under way after 55 frames. Back must do nothing, or the map would be left;
    // the start is taken, and the walk ends within 60 more frames with the map busy and level 9
    // chosen.
    step(55);
    press(Key::Back);
    tap(startButton());
    ASSERT_TRUE(worldMap().map().isWalking());
    stepUntil([&] { return !worldMap().map().isWalking(); }, 60);
    EXPECT_FALSE(worldMap().isIdle());
    EXPECT_EQ(app().currentLevelNumber, 9);
}

TEST_F(WorldMapTest, DraggingReachesTheOpenWorldsAndAFarMarkerCatchesUp) {
    completeThrough({1, 9});
    skipInterruptions();
    openMap({1, 1});
    // Four pulls ask for 1600 in all, more than the open worlds allow: with world 1 completed the
    // drag ends in world 2, and world 3 stays out of view.
    for (int pull = 0; pull < 4; ++pull)
        drag(-400);
    EXPECT_FALSE(isInView({3, 1}));
    ASSERT_TRUE(isInView({2, 9}));
    tap(onScreen({2, 9}));
    EXPECT_TRUE(stepUntil([&] { return worldMap().isIdle(); }, 240)) << "the whole way takes over 300 frames";
    EXPECT_EQ(worldMap().map().selected(), (Stop{2, 9}));
    EXPECT_TRUE(isInView({2, 9}));
}

TEST_F(WorldMapTest, LocksWaitForTheHeartTipAndTheShopItLeadsTo) {
    openAfterSecondLevel();
    EXPECT_FALSE(worldMap().isIdle());
    step(90);
    EXPECT_TRUE(settings().heartTutorialShown);
    tapAndSettle(partsPlus());
    // The lock must stay silent for as long as the shop is open, even with the tip already marked
    // as shown.
    step(90);
    EXPECT_FALSE(hasPlayed("unlock_level"));
    pressBack();
    step(60);
    EXPECT_TRUE(hasPlayed("unlock_level"));
    EXPECT_TRUE(worldMap().isIdle());
}

TEST_F(WorldMapTest, ADismissedRatingPromptGivesTheMapBack) {
    // With the tip marked as shown, the rating prompt is what holds the lock back here.
    settings().heartTutorialShown = true;
    complete({1, 3});
    openAfterSecondLevel();
    step(20);
    EXPECT_EQ(alertTitle(), "LIKE THE GAME?");
    pressBack();
    step(40);
    EXPECT_TRUE(worldMap().isIdle());
    EXPECT_TRUE(hasPlayed("unlock_level"));
}

// The prompt falls due ten frames after the panels are in: the shop is open by then, its press is still waiting, or
// it comes on that very frame.
TEST(WorldMapRating, ThePromptWaitsForTheShopToClose) {
    // The waits follow the three cases in order: 0 has the shop open when the prompt falls due, 8
    // leaves the press waiting, and 10 meets the prompt on its own frame. Each round needs a new
    // fixture, because rateAppShown, once set, would silence the rounds after it.
    for (const int framesBeforeTap : {0, 8, 10}) {
        SCOPED_TRACE(framesBeforeTap);
        FrontEndFixture f;
        f.settings().heartTutorialShown = true;
        f.completeThrough({1, 3});
        f.openMap({1, 3});
        f.step(framesBeforeTap);
        f.tap(f.partsPlus());
        for (int frame = 0; frame < 60; ++frame) {
            f.step();
            ASSERT_EQ(f.alertTitle(), "") << frame;
        }
        ASSERT_TRUE(showingText(f.app(), "BUY PARTS"));
        f.pressBack();
        EXPECT_FALSE(showingText(f.app(), "BUY PARTS"));
        // The prompt was put off and not lost: it is there once the shop has closed.
        EXPECT_EQ(f.alertTitle(), "LIKE THE GAME?");
        EXPECT_TRUE(f.settings().rateAppShown);
        f.pressAlertButton("NO");
        f.tapAndSettle(f.partsPlus());
        f.pressBack();
        EXPECT_EQ(f.alertTitle(), "") << "once";
        EXPECT_TRUE(f.worldMap().isIdle());
    }
}

TEST_F(WorldMapTest, NoPromptOpensOnTheWayOut) {
    settings().heartTutorialShown = true;
    completeThrough({1, 3});
    openMap({1, 2});
    tapAndSettle(startButton());
    EXPECT_EQ(alertTitle(), "");
    // The flag stays false, so a prompt that was not seen does not count as shown.
    EXPECT_FALSE(settings().rateAppShown);
}

TEST_F(WorldMapTest, HeartsCostMoreEachTimeAndStopAtSix) {
    saved().totalScrap = 3500;
    openMap({1, 1});
    // The hearts cost 500, 1000 and 2000: 3500 - 500 = 3000, then 3000 - 1000 = 2000, then 0. That
    // makes 6 hearts, and one more tap opens no shop.
    for (const int left : {3000, 2000, 0}) {
        tapAndSettle(heartPlus());
        tapFromCentre({});
        EXPECT_EQ(saved().totalScrap, left);
    }
    tapAndSettle(heartPlus());
    EXPECT_TRUE(worldMap().isIdle());
    // Memory is cleared before the load, so the 6 hearts must come from the file.
    saved() = {};
    app().dataManager().load();
    EXPECT_EQ(saved().totalHearts, 6);
}

TEST_F(WorldMapTest, TheShopsLeadToEachOtherUntilTheHeartsAreSoldOut) {
    saved().totalHearts = 5;
    saved().totalScrap = 2000;
    openMap({1, 1});
    tapAndSettle(heartPlus());
    tapAndSettle(partsPlus());
    EXPECT_TRUE(showingText(app(), "BUY PARTS"));
    // Taken while a heart is still for sale. Once the sixth is bought, a tap there must leave the
    // parts shop open.
    const Vec2 shortcut = heartPlus();
    tapAndSettle(shortcut);
    tapFromCentre({});
    EXPECT_EQ(saved().totalHearts, 6);

    tapAndSettle(partsPlus());
    tapAndSettle(shortcut + Vec2{15, 0});
    EXPECT_TRUE(showingText(app(), "BUY PARTS"));
}

TEST_F(WorldMapTest, TooFewPartsLeadToThePartsShopWhosePackCanBeSpentAtOnce) {
    // One part short of the 500 that the first heart costs.
    saved().totalScrap = 499;
    openMap({1, 1});
    tapAndSettle(heartPlus());
    tapFromCentre({});
    EXPECT_EQ(alertTitle(), "BUY HEARTS");
    pressBack();
    tapFromCentre({});
    pressAlertButton("YES");
    step(kSettleFrames);
    tapFromCentre({});
    pressAlertButton("2"); // the store's own question
    step(2);
    ASSERT_EQ(alertTitle(), "PURCHASE");
    pressAlertButton("1");
    step(10);
    tapAndSettle(heartPlus());
    tapFromCentre({});
    EXPECT_EQ(saved().totalHearts, 4);
    // The pack's 2500 parts can be spent at once: 499 + 2500 = 2999, less 500 for the heart,
    // leaves 2499.
    EXPECT_EQ(saved().totalScrap, 499 + 2500 - 500);
}

TEST(WorldMapAndLevel, AGearBroughtHomeBreaksTheNextLock) {
    LevelFixture f("grid\n.P.1....\n########\nend", {.level = {1, 1}, .device = "small"});
    f.hero().right();
    f.step(20);
    f.level().onLevelComplete({.skipAnimation = true});
    f.step(330);
    f.tap(f.app().edges().center() + Vec2{80, 98});
    ASSERT_TRUE(f.stepUntil([&] { return f.app().scenes().currentName() == scene::kLevelSelect; }, 60));
    // The lock is still whole on arrival and breaks within the next 80 frames.
    EXPECT_FALSE(f.hasPlayed("unlock_level"));
    f.step(80);
    EXPECT_TRUE(f.hasPlayed("unlock_level"));
}

} // namespace
} // namespace dz
