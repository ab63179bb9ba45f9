/*
 * Runs the whole game through a Driver and gives tests shortcuts around the title and the world
 * map. Progress is put straight into the game's own data, without playing a level, and screens are
 * opened by scene name. Input and scene changes need frames to take effect, so the helpers that
 * tap, press or open a screen also step the game before they return.
 */
#pragma once

#include "app/App.h"
#include "app/SceneNames.h"
#include "drive/Driver.h"
#include "game/LevelDetails.h"
#include "levelSelect/MapView.h"
#include "model/GameData.h"
#include "model/LevelResult.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "scenes/LevelSelectScene.h"
#include "scenes/MainMenuScene.h"
#include "support/FakeHost.h"
#include "util/Sfx.h"

#include <algorithm>

namespace dz {

// A base, so that it is there before the game starts.
struct Network {
    FakeHost host;
};

// The whole game at its splash, with the means to get about the screens outside the levels.
struct FrontEndFixture : Network, drive::Driver {
    // Long enough for a press and the slides that follow it.
    static constexpr int kSettleFrames = 30;

    // The Driver is handed the address of `host`, so Network has to stay ahead of Driver in the
    // list of bases: bases are built in that order and destroyed in reverse, which lets the host
    // outlive the game.
    explicit FrontEndFixture(const std::string& device = "android")
        : Driver({.launch = {.device = device, .host = &host}}) {
        app().sfx().initialize2();
    }

    GameSettings& settings() { return app().gameData().gameSettings; }
    SaveData& saved() { return app().gameData().saveData; }
    Services& services() { return runtime().services(); }
    std::string alertTitle() { return services().alert() ? services().alert()->title : ""; }
    bool hasPlayed(std::string_view stem) const {
        return std::find(soundsPlayed().begin(), soundsPlayed().end(), stem) != soundsPlayed().end();
    }

    void tapAndSettle(Vec2 at) {
        tap(at);
        step(kSettleFrames);
    }
    void tapFromCentre(Vec2 offset) { tapAndSettle(app().edges().center() + offset); }
    void pressBack() {
        press(Key::Back);
        step(kSettleFrames);
    }
    // Runs the game on while it waits, for at most 200 frames, and gives false if the scene has
    // not become current by then.
    bool reaches(std::string_view scene) {
        return stepUntil([&] { return app().scenes().currentName() == scene; }, 200);
    }

    // Completes the level, with its first so many gears.
    void complete(Stop stop, int gears = 5) {
        const LevelDetails details(app());
        LevelResult result{.worldNumber = stop.world,
                           .levelNumber = stop.level,
                           .gearStatus = details.getGearStatus(stop.world, stop.level),
                           .completionTime = 83.2};
        // Overwrites each status that was read above, so gears found earlier do not carry over.
        // `gears` counts down as it goes: with 2, the first two become Found and the rest
        // NotFound.
        for (GearStatus& gear : result.gearStatus)
            gear = gears-- > 0 ? GearStatus::Found : GearStatus::NotFound;
        details.incrementNumberOfAttempts(stop.world, stop.level);
        details.onComplete(result);
    }
    // Every stop completed on the way gets the default of five gears.
    void completeThrough(Stop last) {
        for (int world = 1; world <= last.world; ++world) {
            for (int level = 1; level <= Stop::kBossLevel && Stop{world, level} <= last; ++level)
                complete({world, level});
        }
    }
    void skipInterruptions() {
        settings().heartTutorialShown = settings().heartTutorialShown2 = settings().rateAppShown = true;
    }

    bool isTitleIdle() { return static_cast<MainMenuScene*>(app().scenes().find(scene::kMainMenu))->isIdle(); }
    void openTitle() {
        app().scenes().gotoScene(scene::kMainMenu);
        step(kSettleFrames);
    }

    // Only to be asked once the map scene exists, since what find() gives is dereferenced
    // unchecked.
    LevelSelectScene& worldMap() { return *static_cast<LevelSelectScene*>(app().scenes().find(scene::kLevelSelect)); }
    // Returns when the panels have slid in, ahead of any tip or prompt.
    void openMap(Stop at, std::any params = {}) {
        // Set ahead of the scene change, so that the stop is in place when the map starts.
        app().currentWorldNumber = at.world;
        app().currentLevelNumber = at.level;
        app().scenes().gotoScene(scene::kLevelSelect, std::move(params));
        step(22);
    }
    Vec2 onScreen(Stop stop) { return worldMap().map().screenPositionOf(stop); }
    Vec2 startButton() { return {app().edges().centerX, app().edges().bottomY - 40}; }
    // Moves right by 15 for each heart owned: with 3 hearts it is at x 80.5.
    Vec2 heartPlus() { return {35.5 + 15 * saved().totalHearts, 30}; }
    Vec2 partsPlus() { return {app().edges().rightX - 29, 30}; }
};

} // namespace dz
