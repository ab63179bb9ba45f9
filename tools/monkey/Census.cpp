/*
 * Records each place the game is in under a readable name, together with the devices it was seen
 * on. take() may be called as often as wanted, since the sets drop repeats, and the map keeps the
 * printed lines sorted.
 */
#include "monkey/Census.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/enemies/types/Enemy.h"
#include "monkey/Watch.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

#include <typeinfo>

namespace dz::monkey {

void Census::take(App& app, const std::string& device) {
    const auto note = [&](const std::string& place) { devicesByPlace_[place].insert(device); };
    const SceneManager& scenes = app.scenes();
    // An overlay is noted in place of the scene beneath it.
    note("screen " + (scenes.overlay() != nullptr ? scenes.overlayName() : scenes.currentName()));
    if (const Alert* alert = app.runtime().services().alert()) note("alert " + alert->title);

    const Level* level = levelOf(app);
    if (level == nullptr) return;
    note(level->mapFileName());
    // Tells scripts apart by their type, in the spelling that the compiler gives its name.
    if (const LevelScript* script = level->currentScript()) note(fmt::format("script {}", typeid(*script).name()));
    if (!level->isBossLevel) return;
    // Two digits make the names sort by number: 07 comes before 10.
    for (const Enemy* enemy : level->sprites.all<Enemy>())
        note(fmt::format("fight {} at health {:02}", enemy->type, enemy->health));
}

void Census::print() const {
    for (const auto& [place, devices] : devicesByPlace_)
        fmt::print("{}: {}\n", place, fmt::join(devices, " "));
}

} // namespace dz::monkey
