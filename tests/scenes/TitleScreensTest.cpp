/*
 * Drives the front end the way a player does, with taps, keys and counted frames, and checks the
 * scene, overlay, alert or setting that results. Tests on the fixture open the title or the
 * options first, tap at offsets from the screen centre, and mostly finish by proving that the
 * title is idle again. The tests of damaged saves and pictures build their own Driver instead,
 * because the files must be in their folder before the launch reads them. Frame counts matter
 * throughout: a limit given to stepUntil is the longest wait a test accepts.
 */
#include "app/Config.h"
#include "network/GameServices.h"
#include "network/InAppPurchases.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "support/FrontEndFixture.h"
#include "support/ScriptedStore.h"
#include "support/Showing.h"
#include "util/Localization.h"
#include "util/Upgrades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

constexpr Vec2 kOptions{-200, 115};
constexpr Vec2 kBack{-205, -125};
// Shared by the reset question and the quit question, so the two must keep their buttons in the
// same places.
constexpr Vec2 kYes{-80, 15};
constexpr Vec2 kNo{80, 15};

struct TitleScreensTest : testing::Test, FrontEndFixture {
    // The default argument lets TEST_F build the fixture with no arguments, while a derived
    // fixture can name another device.
    explicit TitleScreensTest(const std::string& device = "android") : FrontEndFixture(device) {}
    void openOptions() {
        openTitle();
        tapFromCentre(kOptions);
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
        // taps.
        ASSERT_EQ(overlay(), scene::kOptionsMenu);
    }
    std::string overlay() { return app().scenes().overlayName(); }
    // From the options' own page.
    void expectBackLeadsToTitle() {
        // Presses the button on the page, not the back key. The last check compares the whole list
        // of reports, so a single unexpected one fails the test.
        tapFromCentre(kBack);
        EXPECT_EQ(overlay(), "");
        EXPECT_TRUE(isTitleIdle());
        EXPECT_EQ(reported(), std::vector<std::string>{});
    }
};

TEST_F(TitleScreensTest, TheSplashCannotBeSkipped) {
    tap({100, 100});
    press(Key::Back);
    // The tap and the key come first, so they have 99 steps in which to do harm. The change of
    // scene must then fall within the next 4.
    step(99);
    EXPECT_EQ(app().scenes().currentName(), scene::kSplash);
    step(4);
    EXPECT_EQ(app().scenes().currentName(), scene::kMainMenu);
    // The splash must have left the scenes altogether, not just lie hidden under the menu.
    EXPECT_EQ(app().scenes().find(scene::kSplash), nullptr);
}

TEST(Start, ADamagedSaveIsToldOfOnTheSplashWithWhereItIsKept) {
    const TemporaryFolder documents;
    const std::filesystem::path kept = documents.path() / "saveData.json.2.bak";
    // A brace, a quote, a letter, a quote and a colon: the 5 bytes that the alert must count.
    writeFile(documents.path() / "saveData.json", "{\"v\":");
    // Takes the first backup number, so the damaged save has to be kept under 2.
    writeFile(documents.path() / "saveData.json.1.bak", "older");
    drive::Driver driver({.launch = {.documents = documents.path().string()}});
    // Asked for before the test takes a step, since the save is already judged during the launch.
    const Alert* alert = driver.runtime().services().alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "THE SAVE CANNOT BE USED");
    EXPECT_EQ(alert->message,
              "It is cut short after 5 bytes. A NEW GAME BEGINS.\nTHE OLD SAVE IS KEPT AS " + kept.string());
    // The kept copy must hold the damaged bytes unchanged.
    EXPECT_EQ(readFileIfPresent(kept), "{\"v\":");
    EXPECT_THAT(driver.reported(),
                testing::ElementsAre(testing::HasSubstr("saveData.json cannot be used, so a new game begins"),
                                     "The old save is kept as saveData.json.2.bak"));

    driver.pressAlertButton("OK");
    // The alert must not strand the player: once it is answered, the splash still gives way to the
    // menu.
    EXPECT_TRUE(driver.stepUntil([&] { return driver.app().scenes().currentName() == scene::kMainMenu; }, 200));
    EXPECT_FALSE(driver.runtime().services().alert());
}

// A save kept in another folder and linked to is set aside there, and the alert names it in full.
TEST(Start, ADamagedLinkedSaveIsToldOfWhereItLies) {
    const TemporaryFolder documents;
    const TemporaryFolder synced;
    // The backup is named after the file linked to, progress.json, not after the link. This folder
    // holds no earlier backup, so the number is 1.
    writeFile(synced.path() / "progress.json", "{\"v\":");
    std::filesystem::create_symlink(synced.path() / "progress.json", documents.path() / "saveData.json");
    drive::Driver driver({.launch = {.documents = documents.path().string()}});
    const Alert* alert = driver.runtime().services().alert();
    ASSERT_TRUE(alert);
    EXPECT_THAT(alert->message, testing::HasSubstr((synced.path() / "progress.json.1.bak").string()));
}

// As when the drive it leads to is not mounted: the new game that begins cannot be kept there either.
TEST(Start, ASaveLinkedIntoAMissingFolderIsToldOf) {
    const TemporaryFolder documents;
    // The folder "unmounted" is never made. A symbolic link may point at a path that does not
    // exist, so creating it still succeeds.
    const std::filesystem::path unmounted = documents.path() / "unmounted/saveData.json";
    std::filesystem::create_symlink(unmounted, documents.path() / "saveData.json");
    drive::Driver driver({.launch = {.documents = documents.path().string()}});
    const Alert* alert = driver.runtime().services().alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "THE GAME CANNOT BE SAVED");
    EXPECT_THAT(alert->message, testing::HasSubstr(unmounted.string()));
}

// A picture cut short inside, as by an interrupted copy: its header is whole, so it is found only as it is drawn.
constexpr std::string_view kUnfinishedPicture{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
    "\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x08\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\xf0"
    "\x1f\x4e\x5f\x69\x99\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    65};

// The splash and the title go on without it, but say so on screen, where a player who started the game from a menu
// looks; and only once, though the picture is drawn again each frame, as in a window.
TEST(Start, ATitlePictureDamagedInsideIsToldOfOnScreenOnce) {
    using namespace std::string_view_literals;
    // Device and picture belong together: "small" draws the plain title picture and "desktop" the
    // @2x one. With a wrong pairing the damaged file would not be drawn, and no alert would come.
    for (const auto& [device, picture] :
         {std::pair{"small", "images/TitleScreen.png"sv}, std::pair{"desktop", "images/TitleScreen@2x.png"sv},
          std::pair{"desktop", "images/tarnwick-games-logo.png"sv}}) {
        const TemporaryFolder resources;
        Files({.resources = {resources.path()}}).write(Folder::Resource, picture, std::string(kUnfinishedPicture));
        drive::Driver driver({.launch = {.device = std::string(device), .resources = resources.path().string()}});
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                // Draws on each asking, because stepping alone would not bring the damage to
                // light. This covers the splash as well as the first sight of the title.
                driver.runtime().display().draw();
                return driver.app().scenes().currentName() == scene::kMainMenu;
            },
            200));
        // Gives the title's own picture a few frames to be drawn before the alert is looked for.
        for (int frame = 0; frame < 3; ++frame) {
            driver.runtime().display().draw();
            driver.step();
        }
        const Alert* alert = driver.runtime().services().alert();
        ASSERT_TRUE(alert) << device;
        EXPECT_EQ(alert->title, "A PICTURE CANNOT BE SHOWN");
        // Cuts off the folder, so "images/TitleScreen.png" is looked for as "TitleScreen.png".
        EXPECT_THAT(alert->message, testing::HasSubstr(std::string(picture.substr(picture.find('/') + 1))));
        driver.pressAlertButton("OK");
        // The same picture is drawn three times more after the OK, and none of these may raise the
        // alert again.
        for (int frame = 0; frame < 3; ++frame) {
            driver.runtime().display().draw();
            driver.step();
        }
        EXPECT_FALSE(driver.runtime().services().alert()) << device;
        EXPECT_EQ(driver.app().scenes().currentName(), scene::kMainMenu);
    }
}

TEST_F(TitleScreensTest, ANewPlayerGoesToTheIntro) {
    openTitle();
    tapFromCentre({});
    EXPECT_TRUE(reaches(scene::kGame));
    // With no level completed, the tap starts level number 0. The next test completes {1, 1}
    // first, and the same tap leads to the map.
    EXPECT_EQ(app().currentLevelNumber, 0);
}

TEST_F(TitleScreensTest, AReturningPlayerGoesToTheMap) {
    complete({1, 1});
    openTitle();
    tapFromCentre({});
    EXPECT_TRUE(reaches(scene::kLevelSelect));
}

TEST_F(TitleScreensTest, TheSwitchesFlipAndTheLanguagesGoRound) {
    openOptions();
    tapFromCentre({-105, -70});
    tapFromCentre({-105, 0});
    // One tap on each switch must leave it off, so both settings have to start on.
    EXPECT_FALSE(settings().musicEnabled);
    EXPECT_FALSE(settings().soundEnabled);
    for (const Language next : {Language::Spanish, Language::Portuguese, Language::French, Language::English}) {
        tapFromCentre({-105, 70});
        EXPECT_EQ(app().localization().language(), next);
        // Opens the credits and closes them again in each language, so a report made while they
        // are shown is caught by the final check.
        tapFromCentre({105, -70});
        pressBack();
    }
    expectBackLeadsToTitle();
}

TEST_F(TitleScreensTest, AResetNeedsAYesAndSurvivesADismissedAlert) {
    complete({1, 1});
    openOptions();
    tapFromCentre({105, 0});
    // A No must leave the progress alone and close the question, so that the next tap can ask it
    // again.
    tapFromCentre(kNo);
    EXPECT_TRUE(LevelDetails(app()).isCompleted(1, 1));
    tapFromCentre({105, 0});
    tapFromCentre(kYes);
    EXPECT_FALSE(LevelDetails(app()).isCompleted(1, 1));
    EXPECT_EQ(alertTitle(), "RESET GAME");
    // Takes away only the alert. The options must still be there, since the next line uses their
    // own back button.
    pressBack();
    expectBackLeadsToTitle();
}

TEST_F(TitleScreensTest, TheLinksOpenTheirPages) {
    openOptions();
    tapFromCentre({36, 124});
    // Opens the credits, where the homepage link is. The expected addresses are in the order of
    // the taps: one from the options, then one from here.
    tapFromCentre({105, -70});
    tapFromCentre({0, -28});
    const auto& website = app().config().website;
    EXPECT_EQ(host.openedAddresses, (std::vector{website.twitter, website.homepage}));
}

TEST_F(TitleScreensTest, ARefusedRestoreGivesTheOptionsBack) {
    // Without a connection the restore ends in an alert, and its OK must leave the options usable.
    host.isConnected = false;
    openOptions();
    tapFromCentre({105, 70});
    EXPECT_EQ(alertTitle(), "RESTORE");
    pressAlertButton("OK");
    expectBackLeadsToTitle();
}

TEST_F(TitleScreensTest, ARestoreCountsInTimeOrLateAndALateOneStopsNothing) {
    // The store is replaced before the purchases are initialized, so that the listener called
    // below is in place on the scripted one.
    services().use(std::make_unique<ScriptedStore>());
    app().purchases().initialize();
    const auto answerRestored = [&] {
        // Forgets the upgrade first. Otherwise the second answer would pass on what the first had
        // already restored.
        app().gameData().upgrades.clear();
        static_cast<ScriptedStore&>(services().store())
            .listener({TransactionState::Restored, *app().upgrades().getProductIdentifier(Product::NoAds)});
        EXPECT_TRUE(app().upgrades().hasUpgrade(Upgrades::kNoAds));
        EXPECT_EQ(services().alert()->message, "YOUR PURCHASES HAVE BEEN RESTORED.");
        pressAlertButton("OK");
    };
    openOptions();
    tapFromCentre({105, 70});
    // While the restore is waiting for its answer, the back key must not close the options.
    pressBack();
    ASSERT_EQ(overlay(), scene::kOptionsMenu);
    answerRestored();
    EXPECT_TRUE(hasPlayed("in_app_purchase"));

    tapFromCentre({105, 70});
    // No answer is given this time, so the game has to stop waiting by itself within 600 steps.
    // What follows is the late answer.
    ASSERT_TRUE(stepUntil([&] { return !services().isActivityIndicatorShown(); }, 600));
    tap(app().edges().center() + Vec2{105, -70});
    step(6); // the credits are on their way up
    answerRestored();
    step(kSettleFrames);
    const Node* heading = showingText(app(), "DUZIZOZA");
    ASSERT_TRUE(heading);
    // Keeps the height as a number, because the node goes on moving. After 60 more steps it must
    // have a smaller y, which shows that the late alert has not stopped the credits from rolling.
    const double atRest = heading->contentBounds().y;
    step(60);
    EXPECT_LT(heading->contentBounds().y, atRest);
    pressBack();
    expectBackLeadsToTitle();
}

TEST_F(TitleScreensTest, TheAchievementsOpenOverTheTitle) {
    openTitle();
    tapFromCentre({200, 115});
    EXPECT_EQ(alertTitle(), "ACHIEVEMENTS");
    pressBack();
    EXPECT_TRUE(isTitleIdle());
}

// Runs on the desktop device, where the alert must list the achievements by name.
struct DesktopTitleTest : TitleScreensTest {
    DesktopTitleTest() : TitleScreensTest("desktop") {}
};

TEST_F(DesktopTitleTest, TheTrophyButtonListsWhatWasWon) {
    openTitle();
    // Unlocked after the title has opened, so the list has to be current when the button is
    // tapped.
    app().gameServices().unlockAchievement(Achievement::StartGame);
    tapFromCentre({200, 115});
    EXPECT_EQ(alertTitle(), "ACHIEVEMENTS");
    ASSERT_TRUE(services().alert());
    EXPECT_THAT(services().alert()->message, testing::HasSubstr("START GAME"));
}

TEST_F(TitleScreensTest, TheQuitQuestionStaysUsableIfTheExitIsRefused) {
    openTitle();
    pressBack();
    ASSERT_EQ(overlay(), scene::kCloseGame);
    EXPECT_FALSE(runtime().isExitRequested());
    // The test keeps running after the request, as it would if the host refused to exit. The
    // question must therefore still take the No that follows.
    tapFromCentre(kYes);
    EXPECT_TRUE(runtime().isExitRequested());
    tapFromCentre(kNo);
    EXPECT_TRUE(isTitleIdle());
}

} // namespace
} // namespace dz
