#include "monkey/Watch.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "game/Controls.h"
#include "model/GameData.h"
#include "platform/core/Failure.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"

#include <algorithm>

namespace dz::monkey {
namespace {

// Even the calmest monkey presses back a dozen times in so many frames, and that always leads somewhere.
constexpr int kLongestStay = 5500;
// Longer than a restart with its loading screen and title card, or a boss's death.
constexpr int kLongestUnattended = 700;
// Longer than the finale with its credits.
constexpr int kLongestScript = 5000;

std::string whereabouts(App& app) {
    const Level* level = levelOf(app);
    return fmt::format("{} {} {}", app.scenes().currentName(), app.scenes().overlayName(),
                       level != nullptr ? level->mapFileName() : "");
}

} // namespace

Level* levelOf(App& app) {
    return app.scenes().currentName() == scene::kGame ? Game::of(app)->level() : nullptr;
}

bool isHeroSteerable(App& app) {
    const Level* level = levelOf(app);
    return level != nullptr && Game::of(app)->isPlaying() && !level->disableUpdates && !level->outcome() &&
           level->controls->dpadEnabled && level->player().has(Hook::Update);
}

int progressOf(const GameData& record) {
    std::ptrdiff_t sum = record.saveData.totalHearts;
    for (const auto& [name, isOwned] : record.items)
        sum += isOwned ? 1 : 0;
    for (const WorldRecord& world : record.saveData.worlds) {
        for (const LevelRecord& level : world.levels)
            sum += (level.completed ? 1 : 0) +
                   std::count(level.gearStatus.begin(), level.gearStatus.end(), GearStatus::Found);
    }
    return static_cast<int>(sum);
}

void Watch::inspect() {
    if (!driver_.reported().empty()) throw Failure(driver_.reported().front());
    checkProgress();
    checkForDeadEnd();
}

void Watch::checkProgress() {
    App& app = driver_.app();
    const int before = std::exchange(progress_, progressOf(app.gameData()));
    const bool mayBeReset = app.scenes().overlayName() == scene::kOptionsMenu;
    if (progress_ < before && !mayBeReset) throw Failure("progress was lost in " + whereabouts(app));
}

// That the pause menu still opens does not excuse a level that has stopped: only the player's hand on the hero, or
// leaving the scene, counts as getting on.
void Watch::checkForDeadEnd() {
    App& app = driver_.app();
    const std::string place = whereabouts(app);
    framesInPlace_ = place == std::exchange(place_, place) && !isHeroSteerable(app) ? framesInPlace_ + 1 : 0;
    if (framesInPlace_ > kLongestStay) throw Failure("nothing leads on from " + place);

    const Level* level = levelOf(app);
    if (app.scenes().currentName() != scene::kGame || isHeroSteerable(app)) {
        framesUnattended_ = framesInScript_ = 0;
    } else if (app.scenes().overlay() != nullptr) {
        return;
    } else if (level != nullptr && level->currentScript() != nullptr) {
        framesUnattended_ = 0;
        if (++framesInScript_ > kLongestScript) throw Failure("a script never ends in " + place);
    } else if (++framesUnattended_ > kLongestUnattended) {
        throw Failure("neither the player nor a script has the hero in " + place);
    }
}

} // namespace dz::monkey
