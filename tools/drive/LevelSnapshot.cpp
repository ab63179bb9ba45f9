/*
 * Copies what the running level shows into plain values, so that a caller keeps no pointer into
 * the game. The name of the current scene is checked before the game scene is dereferenced.
 */
#include "drive/LevelSnapshot.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"

namespace dz::drive {

std::optional<LevelSnapshot> snapshotLevel(App& app, bool withSprites) {
    if (app.scenes().currentName() != scene::kGame) return std::nullopt;
    // While the game scene has no level yet, the app's current numbers name it and the other
    // fields keep their defaults; in particular there is no hero.
    LevelSnapshot snapshot{.level = {app.currentWorldNumber, app.currentLevelNumber}};
    const Game& game = *Game::of(app);
    const Level* level = game.level();
    if (level == nullptr) return snapshot;

    const Player& hero = level->player();
    // From here on the level's own numbers replace the app's.
    snapshot.level = {level->worldNumber, level->levelNumber};
    snapshot.isPlaying = game.isPlaying();
    if (level->outcome()) snapshot.outcome = nameOf(*level->outcome());
    snapshot.gearsFound = level->haul.gearsFound;
    snapshot.timeLeft = game.timeRemaining();
    snapshot.hero = {.position = hero.levelPos(),
                     .velocity = {hero.currentVelX, hero.currentVelY},
                     .hp = static_cast<double>(hero.hp),
                     .water = hero.stamina,
                     .parts = hero.scrap,
                     .sequence = hero.sequence()};
    if (withSprites) {
        level->sprites.forEach([&snapshot](const Sprite& sprite) {
            snapshot.sprites.push_back({sprite.type, sprite.name, sprite.levelPos()});
        });
    }
    return snapshot;
}

} // namespace dz::drive
