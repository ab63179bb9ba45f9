/*
 * Plants faults in a running game and checks that a Watch names them. A driver first plays 300
 * steps; then the fault is planted and each further frame is inspected, until a Failure is thrown
 * or the frames run out. The text of that Failure is the verdict compared.
 */
#include "monkey/Watch.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Level.h"
#include "model/GameData.h"
#include "monkey/Monkey.h"
#include "platform/core/Failure.h"
#include "platform/input/Input.h"

#include <gmock/gmock.h>

namespace dz::monkey {
namespace {

std::string verdictOn(drive::Driver& driver, Monkey* monkey, FunctionRef<void()> plantFault) try {
    Watch watch(driver);
    // The first look comes before the fault, so that the watch has seen the game in order and can
    // tell what changed.
    watch.inspect();
    plantFault();
    for (int frame = 0; frame < 6000; ++frame) {
        if (monkey != nullptr) monkey->act();
        driver.step();
        watch.inspect();
    }
    return "nothing found";
} catch (const Failure& failure) {
    return failure.what();
}

TEST(Watch, FindsFaultsPlantedInALevel) {
    // The first case plants nothing: a level left alone for 6000 frames must raise no alarm.
    const std::pair<const char*, void (*)(Level&)> cases[] = {
        {"nothing found", [](Level&) {}},
        {"neither the player nor a script", [](Level& level) { level.controls->disableDpad(); }},
        {"neither the player nor a script", [](Level& level) { level.host.holdPause(PauseHolder::Tip); }},
        {"never ends", [](Level& level) { level.runScript("ItemTutorial"); }},
        {"progress was lost", [](Level& level) { level.app.gameData().saveData.worlds.clear(); }},
        {"a bad value", [](Level& level) { level.app.log().report("a bad value"); }},
    };
    for (const auto& [verdict, plant] : cases) {
        // Each case gets a new driver, so no fault reaches the next case.
        drive::Driver driver({.level = drive::LevelId{1, 2}});
        driver.step(300);
        EXPECT_THAT(verdictOn(driver, nullptr, [&] { plant(*levelOf(driver.app())); }), testing::HasSubstr(verdict));
    }
}

TEST(Watch, FindsAMenuThatHasGoneDeaf) {
    drive::Driver driver;
    driver.step(300);
    Random random(1);
    Monkey monkey(driver, random);
    // It lives until the test ends, so the capture outlasts the whole verdict.
    const Scope forGood;
    EXPECT_THAT(verdictOn(driver, &monkey, [&] { driver.runtime().input().capture(forGood); }),
                testing::HasSubstr("nothing leads on from lib.scenes.MainMenuScene"));
}

} // namespace
} // namespace dz::monkey
