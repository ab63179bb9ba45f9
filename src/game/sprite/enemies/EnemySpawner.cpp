/*
 * Waits on the spot where a robot died, builds a new one through build_ and then removes itself.
 * While the player covers the spot, attempt starts the same timer again with the shorter retry
 * time.
 */
#include "game/sprite/enemies/EnemySpawner.h"

#include "game/sprite/effects/Effect.h"

namespace dz {
namespace {

constexpr double kRespawnTime = 3000;
constexpr double kRetryTime = 1000;
constexpr double kRemovalDelay = 5;

} // namespace

EnemySpawner::EnemySpawner(Level& level, const ObjectRecord& object, Vec2 spot, Build build, std::optional<Vec2> smoke)
    : Sprite(level, "enemySpawner", object), build_(build), smoke_(smoke) {
    alwaysUpdate = true;
    isBoxEnabled = false;
    // The group is the robot's; the wait goes on wherever the screen is.
    updateGroupName.reset();
    // One unit square, so the query in attempt finds a player only if he covers this very point.
    setLevelSize({1, 1});
    placeAt(spot);
    initSpawn(properties.number("respawnTime", kRespawnTime));
}

void EnemySpawner::initSpawn(double delay) {
    spawnTimer_.start(delay, [this] { attempt(); });
}

void EnemySpawner::attempt() {
    if (!level.query(levelRect(), [](Sprite& other) { return other.isPlayer; }).empty()) return initSpawn(kRetryTime);
    if (smoke_) level.spawn<Effect>(EffectKind::Smoke, *smoke_);
    build_(level, object);
    after(kRemovalDelay, [this] { destroy(); });
}

} // namespace dz
