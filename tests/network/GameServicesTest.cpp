#include "network/GameServices.h"

#include "platform/services/GameService.h"
#include "platform/services/Services.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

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

    GameServices& game = app.gameServices();
};

TEST(GameServices, AndroidCountsStepsAndCannotReset) {
    SignedIn test("android");
    test.game.incrementAchievement(Achievement::Gears25, 3);
    test.game.unlockAchievement(Achievement::JyBoss);
    test.game.reset();
    EXPECT_EQ(test.progressOf("android.gears25").currentSteps, 3);
    EXPECT_EQ(test.progressOf("android.jyBoss").percentComplete, 100);

    test.game.login();
    test.step(3);
    EXPECT_EQ(test.game.getStepsDone(test.game.getAchievementForDevice(Achievement::Gears25).value()), 3);
}

TEST(GameServices, OnAppleAThousandStepsMakeExactlyAHundredPercent) {
    SignedIn test("iphone");
    for (int i = 0; i < 999; ++i)
        test.game.incrementAchievement(Achievement::Enemies1000);
    EXPECT_LT(test.progressOf("apple.enemies1000").percentComplete, 100);
    test.game.incrementAchievement(Achievement::Enemies1000);
    EXPECT_EQ(test.progressOf("apple.enemies1000").percentComplete, 100);

    test.game.reset();
    test.game.incrementAchievement(Achievement::Enemies1000, 10);
    EXPECT_EQ(test.progressOf("apple.enemies1000").percentComplete, 1);
}

TEST(GameServices, OnAppleALaterRunCountsOnFromTheService) {
    SignedIn test("iphone");
    test.game.incrementAchievement(Achievement::Gears25, 3);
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

} // namespace
} // namespace dz
