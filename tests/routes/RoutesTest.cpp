#include "app/App.h"
#include "app/SceneNames.h"
#include "drive/InputScript.h"
#include "drive/LevelSnapshot.h"
#include "game/LevelDetails.h"
#include "platform/files/Files.h"
#include "platform/scenes/SceneManager.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace dz {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kFramesForAnEnding = 900;
constexpr int kFramesForTheCredits = 2400;

std::vector<std::string> levelRoutes() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("tests/routes"))) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".input" && name.starts_with('w')) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void play(drive::Driver& driver, const std::string& route) {
    const std::filesystem::path file = sourcePath("tests/routes/" + route + ".input");
    // These two keys refill the hearts and the water.
    for (const char* cheat : {" key h ", " key g "})
        ASSERT_THAT(readFileIfPresent(file).value_or(""), Not(HasSubstr(cheat)));
    drive::InputScript::load(file).playAll(driver);
}

bool reachesSplash(drive::Driver& driver) {
    return driver.stepUntil([&] { return driver.app().scenes().currentName() == scene::kSplash; },
                            kFramesForTheCredits);
}

class Route : public testing::TestWithParam<std::string> {};

TEST_P(Route, CompletesItsLevelWithEveryGearAndTimeToSpare) {
    const drive::LevelId id{GetParam()[1] - '0', GetParam()[4] - '0'};
    drive::Driver driver({.level = id});
    play(driver, GetParam());

    const LevelDetails details(driver.app());
    if (id.world == 3 && id.level == 9) {
        EXPECT_TRUE(reachesSplash(driver)); // the last fight has no tally
    } else {
        const auto snapshot = [&] { return drive::snapshotLevel(driver.app(), false).value(); };
        driver.stepUntil([&] { return snapshot().outcome.has_value(); }, kFramesForAnEnding);
        EXPECT_EQ(snapshot().outcome, "completed");
        EXPECT_EQ(snapshot().gearsFound, details.getTotalGears(id.world, id.level));
        if (const auto limit = details.getCountDownStartValue(id.world, id.level)) {
            EXPECT_GE(snapshot().timeLeft, *limit / 4.0);
        }
        const auto showsTally = [&] { return driver.app().scenes().overlayName() == scene::kLevelComplete; };
        EXPECT_TRUE(driver.stepUntil(showsTally, kFramesForAnEnding));
    }
    EXPECT_THAT(driver.reported(), IsEmpty());
}

TEST(Campaign, PlaysFromANewGameToTheCreditsWithEveryGear) {
    drive::Driver driver;
    play(driver, "campaign");

    EXPECT_TRUE(reachesSplash(driver));
    EXPECT_THAT(driver.soundsPlayed(), testing::Contains("credits"));
    EXPECT_EQ(LevelDetails(driver.app()).getTotalGearsFound(), 63);
    EXPECT_THAT(driver.reported(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, Route, testing::ValuesIn(levelRoutes()), [](const auto& route) {
    std::string name = route.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace dz
