/*
 * Plays recorded input scripts through the whole game and checks what was reached, what was stored
 * and that nothing was reported. A script is fed to a driver frame by frame; the test then steps
 * on until a scene or outcome appears and reads the save back from its file. Each level script
 * runs once undisturbed and again with interruptions at random frames, and one long script plays
 * the entire campaign. During undisturbed runs a ledger gathers the names that the code asks of
 * maps and dialogues, to be held against the shipped declarations.
 */
#include "app/App.h"
#include "app/SceneNames.h"
#include "drive/InputScript.h"
#include "drive/LevelSnapshot.h"
#include "game/Level.h"
#include "game/LevelDetails.h"
#include "game/sprite/Player.h"
#include "kinds/Declarations.h"
#include "model/GameData.h"
#include "model/SaveFile.h"
#include "monkey/Watch.h"
#include "platform/files/Files.h"
#include "platform/scenes/SceneManager.h"
#include "platform/time/Random.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace dz {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Upper limits for waiting, in frames, so that a scene that never comes fails the test instead of
// hanging it.
constexpr int kFramesForAnEnding = 900;
constexpr int kFramesForAScene = 6000;
constexpr int kFramesForTheCredits = 2400;

std::vector<std::string> levelRoutes() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("tests/routes"))) {
        const std::string name = entry.path().stem().string();
        // A new script whose name starts with w becomes a test by being in the folder; others,
        // such as the campaign, are left out here.
        if (entry.path().extension() == ".input" && name.starts_with('w')) names.push_back(name);
    }
    // A directory is listed in no fixed order, so the names are sorted to keep the order of the
    // tests stable.
    std::sort(names.begin(), names.end());
    return names;
}

// `watch` looks on after every frame.
void play(
    drive::Driver& driver, const std::string& route, const std::function<void()>& watch = [] {}) {
    const std::filesystem::path file = sourcePath("tests/routes/" + route + ".input");
    // These two keys refill the hearts and the water.
    for (const char* cheat : {" key h ", " key g "})
        ASSERT_THAT(readFileIfPresent(file).value_or(""), Not(HasSubstr(cheat)));
    drive::InputScript input = drive::InputScript::load(file);
    for (std::int64_t frame = 0; frame < input.lastFrame(); ++frame) {
        input.playFrame(driver);
        watch();
    }
}

bool reachesSplash(drive::Driver& driver) {
    return driver.stepUntil([&] { return driver.app().scenes().currentName() == scene::kSplash; },
                            kFramesForTheCredits);
}

// Does what any player would: closes the pause menu and turns the pages.
bool getsGoingAgain(drive::Driver& driver) {
    App& app = driver.app();
    for (int frame = 0; frame < kFramesForAScene; frame += 2) {
        const std::string& overlay = app.scenes().overlayName();
        // Looked at before any key is pressed, so a game that is already going is left alone.
        if (monkey::isHeroSteerable(app) || overlay == scene::kLevelComplete) return true;
        if (app.scenes().currentName() == scene::kSplash) return true;
        driver.press(overlay == scene::kInGameMenu ? Key::Back : Key::Apostrophe);
    }
    return false;
}

GameData storedSave(drive::Driver& driver) {
    // Reads the stored file and not the game's own data, so progress that was never written shows
    // up as missing.
    return decodeUnsignedSave(driver.runtime().files().read(Folder::Documents, "saveData.json"));
}

int storedProgress(drive::Driver& driver) {
    return monkey::progressOf(storedSave(driver));
}

// What the documents hold once the game has had its reason to save.
GameData savedOnSuspend(drive::Driver& driver) {
    driver.runtime().system.emit(SystemEvent::ApplicationSuspend);
    return storedSave(driver);
}

// The result points into `save`, which must outlive it, so callers keep the save in a local. A
// world or level without a record gives null.
const LevelRecord* recordOf(const GameData& save, int world, int level) {
    for (const WorldRecord& record : save.saveData.worlds) {
        if (record.worldNumber != world) continue;
        for (const LevelRecord& entry : record.levels) {
            if (entry.levelNumber == level) return &entry;
        }
    }
    return nullptr;
}

// The last fight goes straight on to the finale, with no tally, and its level is stored all the same. The room holds
// no parts, so the hero is given some on his way in; whatever the run found is read on its last frame.
void playLastFight(drive::Driver& driver, const std::string& route) {
    constexpr int kPartsOnTheWay = 35;
    bool isGiven = false;
    Haul found;
    int parts = 0;
    const auto watch = [&] {
        Level* level = monkey::levelOf(driver.app());
        if (level == nullptr || level->levelNumber != 9) return;
        // The exchange returns the old flag, so the parts are given on the first frame of the
        // level only and not 35 more on every frame.
        if (!std::exchange(isGiven, true)) level->player().onCollectScrap(kPartsOnTheWay);
        // Copied on each frame, because the level is gone by the time the splash scene shows and
        // the record is checked.
        found = level->haul;
        parts = level->player().scrap;
    };
    play(driver, route, watch);
    EXPECT_TRUE(driver.stepUntil(
        [&] {
            // The script may end before the fight does, so the watching goes on here, ahead of the
            // check that ends the wait.
            watch();
            return driver.app().scenes().currentName() == scene::kSplash;
        },
        kFramesForTheCredits));

    const GameData save = savedOnSuspend(driver);
    const LevelRecord* record = recordOf(save, 3, 9);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->completed);
    EXPECT_EQ(record->numberOfAttempts, 1);
    // Without this, a run that found no water would compare 0 with 0 below and prove nothing.
    EXPECT_GT(found.waterFound, 0);
    EXPECT_EQ(record->waterFound, found.waterFound);
    EXPECT_EQ(record->bestTimeInSec, std::nullopt); // it has no time limit
    EXPECT_EQ(parts, kPartsOnTheWay);
    EXPECT_EQ(save.saveData.totalScrap, parts);
    EXPECT_EQ(save.saveData.levelsCompleted, 1);
}

// What the levels asked of their objects is declared for the kind of each, or for a script that it starts, and what
// the scenes asked of their dialogue files is declared for each scene; a name that code reads and no declaration names
// would be refused in any map that gave it.
void expectDeclared(const AskLedger& asks) {
    const kinds::Declarations& declarations = kinds::shippedDeclarations();
    for (const auto& [watched, names] : asks) {
        std::vector<std::string> words;
        // Splits at single spaces: "holds chart wall" gives holds, chart and wall. At the last
        // word find returns npos, substr stops at the end of the text, and the condition ends the
        // loop before the wrapped start is used.
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
            end = watched.find(' ', start);
            words.push_back(watched.substr(start, end - start));
        }
        // The first word picks the form: holds is followed by a set and a map part, dialogue by
        // the name of a script, and anything else is a kind followed by the scripts it starts.
        if (words[0] == "holds") {
            static constexpr std::pair<std::string_view, kinds::MapPart> kParts[] = {
                {"map", kinds::MapPart::Map},
                {"tileset", kinds::MapPart::Tileset},
                {"layer", kinds::MapPart::Layer},
                {"tile", kinds::MapPart::Tile},
                {"wall", kinds::MapPart::Wall}};
            const auto* part = std::find_if(std::begin(kParts), std::end(kParts),
                                            [&](const auto& known) { return known.first == words[2]; });
            ASSERT_NE(part, std::end(kParts)) << watched;
            const kinds::Rules& rules = declarations.holds(part->second, words[1] == "chart");
            for (const std::string& name : names.asked)
                EXPECT_TRUE(rules.contains(name) || (words[2] == "wall" && name == "subType"))
                    << "a " << watched << " is asked for " << name << ", which nothing declares";
            continue;
        }
        if (words[0] == "dialogue") {
            const kinds::Script* script = declarations.script(words[1]);
            ASSERT_NE(script, nullptr) << watched;
            for (const std::string& page : names.asked)
                EXPECT_THAT(script->pages, testing::Contains(page)) << watched;
            continue;
        }
        const kinds::Kind* kind = declarations.kind(words[0]);
        ASSERT_NE(kind, nullptr) << watched;
        for (const std::string& name : names.asked) {
            // One declaration is enough, from the kind itself or from any script named after it;
            // subType is accepted for every kind.
            bool isDeclared = name == "subType" || kind->properties.contains(name);
            for (std::size_t i = 1; i < words.size(); ++i)
                isDeclared = isDeclared || declarations.script(words[i])->properties.contains(name);
            EXPECT_TRUE(isDeclared) << "a " << watched << " is asked for " << name << ", which nothing declares";
        }
    }
}

class Route : public testing::TestWithParam<std::string> {
protected:
    // Takes the world from the second character of the script's name and the level from the fifth,
    // so names must keep those digits in place; the subtraction turns '3' into 3.
    const drive::LevelId id{GetParam()[1] - '0', GetParam()[4] - '0'};
};

TEST_P(Route, CompletesItsLevelWithEveryGearAndTimeToSpare) {
    AskLedger asks;
    drive::Driver driver({.level = id, .asks = &asks});
    const LevelDetails details(driver.app());
    if (id.world == 3 && id.level == 9) {
        playLastFight(driver, GetParam());
    } else {
        play(driver, GetParam());
        const auto snapshot = [&] { return drive::snapshotLevel(driver.app(), false).value(); };
        // The result of the wait is not checked here: if time runs out, the missing outcome fails
        // the next comparison.
        driver.stepUntil([&] { return snapshot().outcome.has_value(); }, kFramesForAnEnding);
        EXPECT_EQ(snapshot().outcome, "completed");
        EXPECT_EQ(snapshot().gearsFound, details.getTotalGears(id.world, id.level));
        if (const auto limit = details.getCountDownStartValue(id.world, id.level)) {
            // A quarter of the limit must be left: a limit of 90 asks for at least 22.5.
            EXPECT_GE(snapshot().timeLeft, *limit / 4.0);
        }
        const auto showsTally = [&] { return driver.app().scenes().overlayName() == scene::kLevelComplete; };
        EXPECT_TRUE(driver.stepUntil(showsTally, kFramesForAnEnding));
    }
    EXPECT_THAT(driver.reported(), IsEmpty());
    // An empty ledger would pass the check below without comparing a single name.
    EXPECT_THAT(asks, Not(IsEmpty()));
    expectDeclared(asks);
}

// `--gtest_random_seed=N` breaks in at other frames.
TEST_P(Route, GoesOnWithItsProgressAfterAPauseASuspendAndADeath) {
    const auto file = sourcePath("tests/routes/" + GetParam() + ".input");
    // One seed gives the same cuts and interruptions again, so a failure can be repeated. Flag 2,
    // world 1, level 3 and a name of five characters give 2000 + 100 + 30 + 5 = 2135.
    Random random(GTEST_FLAG_GET(random_seed) * 1000 + id.world * 100 + id.level * 10 + GetParam().size());
    const int length = static_cast<int>(drive::InputScript::load(file).lastFrame());
    // Anywhere, and then about the finish.
    for (const int cut : {random.between(0, length), length + random.between(-40, 200)}) {
        SCOPED_TRACE(testing::Message() << "from frame " << cut);
        drive::Driver driver({.level = id});
        // Loaded afresh for each cut, since playing moves through the script.
        drive::InputScript route = drive::InputScript::load(file);
        for (int frame = 0; frame < cut; ++frame)
            route.playFrame(driver);

        // The progress at the suspend, below which neither the file nor the running game may fall
        // afterwards; 0 until then.
        int progress = 0;
        const std::function<void()> interruptions[] = {[&] { driver.press(Key::Back); },
                                                       [&] {
                                                           progress = monkey::progressOf(driver.app().gameData());
                                                           driver.runtime().system.emit(
                                                               SystemEvent::ApplicationSuspend);
                                                           // Checked before the resume: the save has to be
                                                           // written by the time the suspend event returns.
                                                           EXPECT_EQ(storedProgress(driver), progress);
                                                           driver.runtime().system.emit(SystemEvent::ApplicationResume);
                                                       },
                                                       [&] {
                                                           if (monkey::isHeroSteerable(driver.app()))
                                                               monkey::levelOf(driver.app())->player().onDeath();
                                                       }};
        for (int i = 0, first = random.between(0, 2); i < 3; ++i) {
            // Starts anywhere and wraps round, so each interruption comes once: a first of 1 gives
            // 1, 2, 0.
            interruptions[(first + i) % 3]();
            driver.step(random.between(0, 20));
            // Recovery is left to chance after the first two, so that interruptions can pile up on
            // each other, but is required after the last.
            if (i == 2 || random.between(0, 1) == 0) {
                ASSERT_TRUE(getsGoingAgain(driver));
            }
        }
        EXPECT_GE(storedProgress(driver), progress);
        EXPECT_GE(monkey::progressOf(driver.app().gameData()), progress);
        EXPECT_THAT(driver.reported(), IsEmpty());
    }
}

TEST(Campaign, PlaysFromANewGameToTheCreditsWithEveryGear) {
    AskLedger asks;
    drive::Driver driver({.asks = &asks});
    play(driver, "campaign");

    EXPECT_TRUE(reachesSplash(driver));
    EXPECT_THAT(driver.soundsPlayed(), testing::Contains("credits"));
    EXPECT_EQ(LevelDetails(driver.app()).getTotalGearsFound(), 63);
    const GameData save = savedOnSuspend(driver);
    for (int world = 1; world <= 3; ++world) {
        for (int level = 1; level <= 9; ++level) {
            const LevelRecord* record = recordOf(save, world, level);
            // Expected and not asserted, so that one run names every level that is missing or
            // unfinished.
            EXPECT_TRUE(record != nullptr && record->completed) << world << "-" << level;
        }
    }
    EXPECT_THAT(driver.reported(), IsEmpty());
    expectDeclared(asks);
}

INSTANTIATE_TEST_SUITE_P(Levels, Route, testing::ValuesIn(levelRoutes()), [](const auto& route) {
    std::string name = route.param;
    // GoogleTest allows only letters, digits and underscores in the name of a parameterised test.
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace dz
