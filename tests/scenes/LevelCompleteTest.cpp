/*
 * Checks the end of a level from both sides: the tally drawn over the game, and what a won level
 * stores before that tally appears. The first tests use a bare app, hand the overlay or the tally
 * a result made by hand and step the frames, so no level is run and nothing should be stored. The
 * later ones run a level in a LevelFixture, complete it and compare memory, the files on disk, the
 * achievements and the alerts. The tests step the frames themselves, so taps, sounds and alerts
 * can be pinned to a frame count.
 */
#include "app/SceneNames.h"
#include "game/LevelDetails.h"
#include "game/sprite/misc/FinishLine.h"
#include "model/GameData.h"
#include "model/SaveFile.h"
#include "network/GameServices.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "platform/files/Files.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "scenes/Game.h"
#include "scenes/LevelCompleteOverlay.h"
#include "scenes/tally/Tally.h"
#include "support/LevelFixture.h"
#include "support/Showing.h"
#include "support/TestApp.h"
#include "util/Sfx.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace dz {
namespace {

using enum GearStatus;

// Where the tests tap the overlay's buttons, 80 apart in one row: kHome leads to the main menu,
// kAgain to another run and kToMap to the map.
constexpr Vec2 kHome{240, 278};
constexpr Vec2 kAgain{320, 278};
constexpr Vec2 kToMap{400, 278};

struct LevelCompleteTest : testing::Test, TestApp {
    LevelCompleteTest() {
        app.sfx().initialize2();
        app.sfx().initializeGameSounds();
        app.scenes().define(scene::kLevelComplete, [this] { return std::make_unique<LevelCompleteOverlay>(app); });
        // A bare Scene is enough here, as the tests read no more than its name and the params it
        // was given.
        app.scenes().define(scene::kLevelSelect, [this] { return std::make_unique<Scene>(runtime); });
    }

    // The frames on which a sound starts; the last is the one on which the tally is done.
    std::vector<int> timelineOf(const LevelResult& told) {
        // Set by the tally's own callback. The tally is driven by enterFrame, with no overlay
        // around it, so frame 1 is its first update.
        bool isDone = false;
        auto& tally = runtime.stage().add<Tally>(app, told, [&] { isDone = true; });
        runtime.enterFrame.connect(tally.scope(), [&] { tally.update(); });
        std::vector<int> frames;
        // The bound ends the loop for a tally that never calls back: the list then lacks the
        // closing frame and the comparison fails, where the test would otherwise hang.
        for (int frame = 1; frame < 1000 && !isDone; ++frame) {
            // Emptied before each step, so a sound counts for the frame that started it. A last
            // frame that also has a sound is listed once.
            sounds.played.clear();
            step();
            if (!sounds.played.empty() || isDone) frames.push_back(frame);
        }
        return frames;
    }

    // Three different gear statuses, and a time that is not a whole number: 41.2 is shown as 42,
    // rounded up.
    LevelResult result{.worldNumber = 1,
                       .levelNumber = 2,
                       .gearStatus = {Found, NotFound, PreviouslyFound},
                       .scrapFound = 37,
                       .completionTime = 41.2};
};

// The level stored the result as it was won; the tally only tells it.
TEST_F(LevelCompleteTest, OffersTheMapAtTheEndWithWhatTheLevelStored) {
    app.scenes().showOverlay(scene::kLevelComplete,
                             TallyParams{.result = result, .summary = {.worldNumber = 1, .levelNumber = 2}});
    EXPECT_FALSE(LevelDetails(app).isCompleted(1, 2));

    // After 60 frames the tally is still being told, and the first tap must not leave the overlay.
    // 60 + 240 = 300 frames is past the 232 that this result takes, so the second tap is taken.
    step(60);
    tap(kToMap);
    step(240);
    ASSERT_EQ(app.scenes().overlayName(), scene::kLevelComplete);
    tap(kToMap);
    step(40);
    ASSERT_EQ(app.scenes().currentName(), scene::kLevelSelect);
    const auto* summary = app.scenes().current()->params<CompletionSummary>();
    EXPECT_EQ(summary->levelNumber, 2);
    EXPECT_EQ(app.gameData().saveData.levelsCompleted, 0);
}

// The level is won and kept by then: a picture of the tally that cannot be shown, such as a frame whose row its atlas
// lost, is told on screen once, and the tally goes on.
TEST_F(LevelCompleteTest, APictureThatCannotBeShownIsToldOnScreenOnce) {
    const std::string lost = "images/item-sheet.atlas has no frame \"EndLevelGearOutline\"";
    app.scenes().showOverlay(scene::kLevelComplete,
                             TallyParams{.result = result, .summary = {.worldNumber = 1, .levelNumber = 2}});
    Services& services = runtime.services();
    for (int round = 1; round <= 2; ++round) {
        step(30);
        // The same text is noted in both rounds, and the second must stay silent.
        runtime.display().textures().noteDamage(lost);
        step(2);
        EXPECT_EQ(services.alert() != nullptr, round == 1) << "round " << round;
        if (services.alert()) {
            EXPECT_EQ(services.alert()->title, "A PICTURE CANNOT BE SHOWN");
            EXPECT_EQ(services.alert()->message, lost);
            // Without this, the alert of round 1 would still be found in round 2.
            services.closeAlert(1);
        }
    }
    EXPECT_EQ(app.scenes().overlayName(), scene::kLevelComplete);
}

// Counting starts after 38 + 9 + 29 frames and takes 8. From frame 84: 30 + 9 for the time, 27 + 9 for the gear row,
// then 15, 1 and 15 for the gears, and 15 + 27 to the end.
TEST_F(LevelCompleteTest, TellsTheResultLineByLine) {
    // The count sounds at 76, 79 and 82 and ends at 84. The found gear sounds at 84 + 39 + 36 + 15
    // = 174. The other two take 1 and 15 frames without a sound, and 174 + 16 + 42 = 232.
    EXPECT_EQ(timelineOf(result), (std::vector{76, 79, 82, 174, 232}));
    EXPECT_TRUE(showingText(app, "37") && showingText(app, "42"));
    EXPECT_EQ(showingPictures(app, AtlasId::ItemSheet, "GearItem01").size(), 1);
}

TEST_F(LevelCompleteTest, ABossLevelHasNoTimeOrGearsAndNoPartsNeedNoCount) {
    result.isBossLevel = true;
    result.scrapFound = 0;
    result.gearStatus = {};
    // The one entry is the end itself, at frame 67: no sound starts on an earlier frame.
    EXPECT_EQ(timelineOf(result), std::vector{1 + 30 + 9 + 27});
    EXPECT_TRUE(showingText(app, "0"));
    EXPECT_FALSE(showingText(app, "42"));
    EXPECT_TRUE(showingPictures(app, AtlasId::ItemSheet, "EndLevelGearOutline").empty());
}

// The level is kept, on disk too, the moment the hero crosses the line, ahead of the burst of the orb, the prize and
// the tally. The prize's parts are kept as they land, and the achievement steps with each.
TEST(LevelComplete, IsKeptOnDiskTheMomentTheLineIsCrossed) {
    std::string source = "grid\n";
    for (int row = 0; row < 10; ++row)
        source += "..................\n";
    LevelFixture f(source + "....P...F....T....\n##################\nend");
    // Reads and decodes the file at each call, so a check sees what has been written by then,
    // whatever memory holds.
    const auto onDisk = [&] {
        return decodeUnsignedSave(f.runtime().files().read(Folder::Documents, "saveData.json")).saveData;
    };
    GameServices& services = f.app().gameServices();
    services.initialize();
    // A ledger that is not written yet and one that lacks the achievement both count as 0 steps.
    const auto stepsOnDisk = [&](Achievement achievement) {
        const auto ledger = f.runtime().files().readIfPresent(Folder::Documents, "ledgers/achievement-steps.json");
        return ledger ? nlohmann::json::parse(*ledger).value(*services.getAchievementForDevice(achievement), 0) : 0;
    };
    auto& orb = f.first<FinishLineTarget>();
    // With its update off the orb stays where it is put, and the test decides when the hero, set
    // down 40 to its left, reaches it.
    orb.switchOff(Hook::Update);
    f.level().sendSpriteNow(orb, {orb.levelPosX(), orb.getMinY()});
    f.level().sendSpriteNow(f.hero(), {orb.levelPosX() - 40, orb.getMinY()});
    f.level().haul.gearStatus = {Found, NotFound, Found};
    f.hero().scrap = 70;
    f.step(2);

    f.level().moveSprite(f.hero(), {orb.levelPosX(), orb.getMinY()});
    // No frame is stepped between the move and these checks, so the outcome, the save and the file
    // must all be settled within moveSprite.
    ASSERT_EQ(f.level().outcome(), LevelOutcome::Completed);
    const LevelDetails details(f.app());
    EXPECT_TRUE(details.isCompleted(1, 2));
    EXPECT_EQ(details.getTotalGearsFound(), 2);
    EXPECT_TRUE(details.getBestTime(1, 2).has_value());
    EXPECT_EQ(f.app().gameData().saveData.totalScrap, 70);
    EXPECT_EQ(f.app().gameData().saveData.levelsCompleted, 1);
    EXPECT_EQ(onDisk(), f.app().gameData().saveData);
    EXPECT_EQ(stepsOnDisk(Achievement::Gears10), 2);

    // The prize brings 50 parts, 70 + 50 = 120, and the file must hold them as soon as the hero
    // does.
    ASSERT_TRUE(f.stepUntil([&] { return f.hero().scrap == 120; }, 400));
    EXPECT_EQ(onDisk().totalScrap, 120);
    EXPECT_EQ(stepsOnDisk(Achievement::Finish10), 1);
    ASSERT_TRUE(f.stepUntil([&] { return f.app().scenes().overlayName() == scene::kLevelComplete; }, 400));
    // Showing the tally must neither pay the prize again nor count the level twice.
    EXPECT_EQ(f.hero().scrap, 120);
    EXPECT_EQ(onDisk().totalScrap, 120);
    EXPECT_EQ(f.app().gameData().saveData.levelsCompleted, 1);
    // The tally tells the prize's 50 parts; the 70 set on the hero by hand are not among them.
    EXPECT_EQ(f.app().scenes().overlay()->params<TallyParams>()->result.scrapFound, 50);
}

TEST(LevelComplete, ReportsAGearOnceAndLeadsToAnotherRunOrHome) {
    LevelFixture f("grid\n.P..\n####\nend", {.device = "iphone"});
    GameServices& services = f.app().gameServices();
    services.initialize();
    const auto finishAndChoose = [&](Vec2 button) {
        // Set to Found in both runs, although the second knows the gear as PreviouslyFound. One
        // gear of 25 is 4 percent, and the second run must not raise it to 8.
        f.level().haul.gearStatus[0] = Found;
        f.level().onLevelComplete({.skipAnimation = true});
        f.step(400);
        ASSERT_EQ(f.app().scenes().overlayName(), scene::kLevelComplete);
        EXPECT_EQ(services.getCurrentPercentageDone(*services.getAchievementForDevice(Achievement::Gears25)), 4);
        f.tap(button);
    };
    f.step(3);
    finishAndChoose(kAgain);
    ASSERT_TRUE(f.stepUntil([&] { return f.game().isPlaying(); }, 400));
    EXPECT_EQ(f.level().haul.gearStatus[0], PreviouslyFound);
    finishAndChoose(kHome);
    f.step(60);
    EXPECT_EQ(f.app().scenes().currentName(), scene::kMainMenu);
    EXPECT_EQ(f.reported(), std::vector<std::string>());
}

// A player who started the game from a menu sees no terminal: each level won and not kept is told, once.
TEST(LevelComplete, ASaveThatKeepsFailingIsToldAtEachLevelsEnd) {
    LevelFixture f("grid\n.P..\n####\nend");
    const std::filesystem::path path = f.runtime().files().locate(Folder::Documents, "saveData.json");
    std::filesystem::remove(path);
    // The link points into a directory that does not exist, so a write through it fails. The file
    // is removed first because create_symlink throws where the path is taken.
    std::filesystem::create_symlink(path.parent_path() / "unmounted" / "saveData.json", path);
    Services& services = f.runtime().services();
    f.step(3);
    for (int round = 1; round <= 2; ++round) {
        f.hero().scrap += 10;
        f.level().onLevelComplete({.skipAnimation = true});
        // The alert must be up before a frame is stepped, so the failed save has to be noticed
        // within onLevelComplete.
        ASSERT_TRUE(services.alert()) << "round " << round;
        EXPECT_EQ(services.alert()->title, "THE GAME CANNOT BE SAVED");
        services.closeAlert(1);
        f.step(5);
        // A suspend and 300 frames of the tally follow the closed alert, and neither may raise it
        // again for the same level.
        f.runtime().system.emit(SystemEvent::ApplicationSuspend);
        ASSERT_TRUE(f.stepUntil([&] { return f.app().scenes().overlayName() == scene::kLevelComplete; }, 400));
        f.step(300);
        EXPECT_FALSE(services.alert()) << "told twice in round " << round;
        f.tap(kAgain);
        ASSERT_TRUE(f.stepUntil([&] { return f.game().isPlaying(); }, 400));
    }
    EXPECT_EQ(f.reported().size(), 2);
}

} // namespace
} // namespace dz
