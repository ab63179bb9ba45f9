/*
 * Checks how achievements are counted and read back for the device names android, iphone and
 * desktop. SignedIn brings the services up, the tests report steps or unlock achievements, and
 * progressOf then asks the service itself what it holds. Requests are answered only after some
 * steps, so each login or query is followed by a few. Android and the desktop keep a number of
 * steps, Apple a percentage, and the expectations differ accordingly.
 */
#include "network/GameServices.h"

#include "platform/services/Alert.h"
#include "platform/services/GameService.h"
#include "platform/services/Services.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

// Logs in and counts a step before initialize, neither of which may have an effect. The tests rely
// on that: the stray step of Gears25 would otherwise turn their 3 into 4.
struct SignedIn : TestApp {
    explicit SignedIn(std::string_view deviceName) : TestApp(deviceName) {
        // All of this comes too early to count.
        game.login();
        step(3);
        EXPECT_FALSE(game.isLoggedIn());
        game.incrementAchievement(Achievement::Gears25);
        game.initialize();
        step(3);
    }

    // The answer is written into a local by reference, so the steps must run before the return. An
    // achievement that the answer lacks gives a default AchievementProgress.
    AchievementProgress progressOf(std::string_view key) {
        AchievementProgress found;
        runtime.services().gameService().loadAchievements([&](const GameService::Answer& answer) {
            for (const AchievementProgress& progress : answer.achievements) {
                if (progress.identifier.ends_with(key)) found = progress;
            }
        });
        step(2);
        return found;
    }

    // Set after the base has made app and before the constructor's body uses it, although it is
    // declared below.
    GameServices& game = app.gameServices();
};

TEST(GameServices, AndroidCountsStepsAndCannotReset) {
    SignedIn test("android");
    test.game.incrementAchievement(Achievement::Gears25, 3);
    test.game.unlockAchievement(Achievement::JyBoss);
    test.game.reset();
    EXPECT_EQ(test.progressOf("android.gears25").currentSteps, 3);
    EXPECT_EQ(test.progressOf("android.jyBoss").percentComplete, 100);

    // A second login reads the steps back from the service, and finds the 3 that the reset could
    // not clear.
    test.game.login();
    test.step(3);
    EXPECT_EQ(test.game.getStepsDone(test.game.getAchievementForDevice(Achievement::Gears25).value()), 3);
}

TEST(GameServices, OnAppleAThousandStepsMakeExactlyAHundredPercent) {
    SignedIn test("iphone");
    // Each step is worth 0.1 percent, which binary fractions cannot hold exactly. The 999th must
    // stay below 100 and the 1000th must hit it without a remainder.
    for (int i = 0; i < 999; ++i)
        test.game.incrementAchievement(Achievement::Enemies1000);
    EXPECT_LT(test.progressOf("apple.enemies1000").percentComplete, 100);
    test.game.incrementAchievement(Achievement::Enemies1000);
    EXPECT_EQ(test.progressOf("apple.enemies1000").percentComplete, 100);

    test.game.reset();
    // After a reset that does work here, 10 of 1000 steps make 1 percent.
    test.game.incrementAchievement(Achievement::Enemies1000, 10);
    EXPECT_EQ(test.progressOf("apple.enemies1000").percentComplete, 1);
}

TEST(GameServices, OnAppleALaterRunCountsOnFromTheService) {
    SignedIn test("iphone");
    test.game.incrementAchievement(Achievement::Gears25, 3);
    // A second GameServices stands for the next run and has no count of its own. It must take the
    // 12 percent (3 of 25) from the service: one more step makes 4 of 25, or 16 percent, where a
    // count from zero would give 4.
    GameServices laterRun(test.app);
    laterRun.initialize();
    test.step(3);
    laterRun.incrementAchievement(Achievement::Gears25);
    EXPECT_EQ(test.progressOf("apple.gears25").percentComplete, 16);
}

TEST(GameServices, TheDesktopKeepsThemAsAndroidDoes) {
    SignedIn test("desktop");
    EXPECT_TRUE(test.game.isLoggedIn());
    test.game.incrementAchievement(Achievement::Gears25, 3);
    test.game.unlockAchievement(Achievement::JyBoss);
    EXPECT_EQ(test.progressOf("android.gears25").currentSteps, 3);
    EXPECT_EQ(test.progressOf("android.jyBoss").percentComplete, 100);
}

TEST(GameServices, TheDesktopListRisesThroughEachKindAndNamesTheBossesAsThePlayerMeetsThem) {
    SignedIn test("desktop");
    // Boxes and bosses are both reported in the reverse of the order in which the list shows them,
    // so the list cannot just follow the calls. With 52 steps the goal of 50 is done and the
    // others show their count.
    for (const Achievement boxes :
         {Achievement::Boxes1000, Achievement::Boxes500, Achievement::Boxes100, Achievement::Boxes50})
        test.game.incrementAchievement(boxes, 52);
    for (const Achievement boss : {Achievement::KsBoss, Achievement::BgBoss, Achievement::JyBoss})
        test.game.unlockAchievement(boss);
    test.game.showAchievements();
    const Alert* list = test.runtime.services().alert();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->message, "BOXES 50...................DONE\n"
                             "BOXES 100................52/100\n"
                             "BOXES 500................52/500\n"
                             "BOXES 1000..............52/1000\n"
                             "JUNKYARD MONSTER...........DONE\n"
                             "BODYGUARDS.................DONE\n"
                             "KID SCIENTIST..............DONE\n"
                             "\nKEPT ON THIS MACHINE ONLY.");
}

} // namespace
} // namespace dz
