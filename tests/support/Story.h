/*
 * Plays a level along with its scenes: awaitPlay() waits until the level is in play, and
 * readUntil() steps on while pressing through the pages. The level is looked up anew at each call,
 * so no reference is kept across a change of scene.
 */
#pragma once

#include "app/App.h"
#include "game/Controls.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"
#include "support/LevelFixture.h"

#include <algorithm>

namespace dz {

inline constexpr int kLongestScene = 4000;

// A shipped level with a scene in it, and a reader who never lingers.
class Story : public drive::Driver {
public:
    explicit Story(drive::LevelId id, std::string device = std::string(kDefaultDevice))
        : Driver({.launch = {.device = std::move(device)}, .level = id}) {}

    Level& level() { return *Game::of(app())->level(); }
    Player& hero() { return level().player(); }
    // Ask this first where the level may be gone, as level() and hero() do not check.
    bool hasLevel() { return Game::of(app()) != nullptr && Game::of(app())->level() != nullptr; }
    bool isInMenu() { return !app().scenes().overlayName().empty(); }
    auto timesPlayed(std::string_view stem) { return std::count(soundsPlayed().begin(), soundsPlayed().end(), stem); }

    bool awaitPlay() {
        return stepUntil([this] { return hasLevel() && Game::of(app())->isPlaying() && !level().outcome(); }, 600);
    }

    // Turns pages as they come, until the condition holds.
    bool readUntil(FunctionRef<bool()> condition, int frames = kLongestScene) {
        return stepUntil(
            [&] {
                // Presses only while an override is set, so the hero does not jump between pages.
                // The local copy stays good if the page clears or replaces the override during the
                // call.
                if (const auto turnPage = hasLevel() ? level().controls->jumpButtonOverride : nullptr)
                    turnPage(ButtonPhase::Pressed);
                return condition();
            },
            frames);
    }
    void read(int frames) {
        readUntil([] { return false; }, frames);
    }
};

} // namespace dz
