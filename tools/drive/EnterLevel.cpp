/*
 * Puts a started game into a chosen level as if the player had got there by playing. enterLevel
 * checks that the level exists, fills in the progress that leads up to it, initializes the sounds
 * and changes the scene. The check comes first so that a wrong level throws before any progress is
 * changed.
 */
#include "drive/EnterLevel.h"

#include "app/App.h"
#include "app/Config.h"
#include "app/SceneNames.h"
#include "game/LevelDetails.h"
#include "model/GameData.h"
#include "model/LevelResult.h"
#include "platform/core/Failure.h"
#include "platform/core/ParseExactly.h"
#include "platform/scenes/SceneManager.h"
#include "util/Sfx.h"
#include "util/Upgrades.h"

namespace dz::drive {
namespace {

// Its map holds the trigger that runs EnableGrapple.
constexpr std::pair kGrappleLevel{1, 5};

void completeLevelsBefore(App& app, LevelId target) {
    const LevelDetails details(app);
    for (const WorldEntry& world : app.config().worlds) {
        for (const LevelEntry& level : world.levels) {
            const int w = world.worldNumber;
            const int l = level.levelNumber;
            // Pairs compare by world first: for target 2-1, a level 1-9 is completed and 2-1
            // itself is not. Levels already completed are left as they are.
            if (std::pair(w, l) >= std::pair(target.world, target.level) || details.isCompleted(w, l)) continue;
            details.onComplete({.worldNumber = w,
                                .levelNumber = l,
                                .gearStatus = details.getGearStatus(w, l),
                                .isBossLevel = level.isBossLevel});
        }
    }
}

void markTipsSeen(GameSettings& settings) {
    settings.heartTutorialShown = true;
    settings.heartTutorialShown2 = true;
    settings.itemTutorialShown = true;
    settings.itemTutorialShown2 = true;
    settings.waterToggleTutorialShown = true;
    settings.rateAppShown = true;
}

void grantGrapple(App& app) {
    app.upgrades().buyItem(Ability::Grapple);
    std::optional<Ability>& equipped = app.gameData().saveData.currentItem;
    // An item that is already equipped stays.
    if (!equipped) equipped = Ability::Grapple;
}

} // namespace

LevelId parseLevel(std::string_view text) {
    const std::size_t dash = text.find('-');
    // Without a dash, npos + 1 wraps to 0, so both substrings are the whole text and the check for
    // it can wait.
    const auto world = parseExactly<int>(text.substr(0, dash));
    const auto level = parseExactly<int>(text.substr(dash + 1));
    if (dash == std::string_view::npos || !world || !level) {
        throw Failure(fmt::format("--level needs a world and a level, such as 1-2, not \"{}\"", text));
    }
    return {*world, *level};
}

void enterLevel(App& app, LevelId level) {
    // The introduction, 1-0, is let through without a lookup.
    const bool isIntro = level.world == 1 && level.level == 0;
    if (!isIntro && !LevelDetails(app).getLevel(level.world, level.level)) {
        throw Failure(fmt::format("there is no level {}-{}", level.world, level.level));
    }
    completeLevelsBefore(app, level);
    markTipsSeen(app.gameData().gameSettings);
    // 1-6 and 2-1 get it, but 1-5 itself does not.
    if (std::pair(level.world, level.level) > kGrappleLevel) grantGrapple(app);

    // What the splash and the loading screen would have done on the way.
    app.sfx().initialize2();
    app.sfx().initializeGameSounds();

    // The numbers are put in place before the game scene is asked for.
    app.currentWorldNumber = level.world;
    app.currentLevelNumber = level.level;
    app.scenes().gotoScene(scene::kGame);
}

} // namespace dz::drive
