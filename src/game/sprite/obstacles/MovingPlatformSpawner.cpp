/*
 * Waits for the start delay, then spawns a mine platform at its own place at every beat of a
 * repeating timer. Each platform is handed to the GroupUpdater whose name matches updateGroupName.
 * That updater is looked up in onSpriteInitialization; without one the timers still run, but
 * nothing is spawned.
 */
#include "game/sprite/obstacles/MovingPlatformSpawner.h"

#include "game/Level.h"
#include "game/sprite/obstacles/MovingPlatform.h"
#include "game/sprite/util/Groups.h"

namespace dz {
namespace {

constexpr double kSpawnPeriod = 2600;

} // namespace

MovingPlatformSpawner::MovingPlatformSpawner(Level& level, const ObjectRecord& object)
    : Sprite(level, "MovingPlatformSpawner", object) {
    isBoxEnabled = false;
    startDelayTimer_.start(properties.number("startDelay", 1),
                           [this] { spawnTimer_.startRepeating(kSpawnPeriod, [this] { spawnPlatform(); }); });
}

void MovingPlatformSpawner::onSpriteInitialization() {
    for (GroupUpdater* updater : level.sprites.all<GroupUpdater>()) {
        if (updater->groupName == updateGroupName) spawnGroupUpdater_ = updater;
    }
    if (!spawnGroupUpdater_) report("has no group updater to move its platforms");
}

void MovingPlatformSpawner::update() {
    // spawnTimer_ goes first, so the update that ends the delay does not count towards the first
    // period.
    spawnTimer_.update();
    startDelayTimer_.update();
}

void MovingPlatformSpawner::spawnPlatform() {
    if (!spawnGroupUpdater_) return;
    // The speed replaces the mine kind's fallback of 3. With noRespawn a platform is removed after
    // its fall; otherwise each would return to the start and they would pile up.
    const ObjectRecord record{
        .x = object.x,
        .y = object.y,
        .width = 48,
        .height = 24,
        .properties = {{"direction", std::string("down")}, {"tileLayer", 2.0}, {"speed", 1.25}, {"noRespawn", true}},
        .layer = object.layer};
    auto& platform = level.spawn<MovingPlatform>(record, MoverKind::Mine);
    // Any group name keeps the main loop from updating it too.
    platform.updateGroupName = "mpGroup2";
    spawnGroupUpdater_->addSprite(platform);
}

} // namespace dz
