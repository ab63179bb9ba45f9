/*
 * Takes each shot through a chain of timers and animation ends. On each tick spriteUpdate turns
 * the gunner, lets it aim or drops the aim, and aim raises isAttacking once the reaction time is
 * over. The end of the attack sequence then fires the projectile, and the end of the closing
 * sequence clears the flags for the next round.
 */
#include "game/sprite/enemies/PatrolBotGunner.h"

#include "game/Level.h"
#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/enemies/projectiles/PatrolBotProjectile.h"
#include "game/sprite/enemies/types/WalkingEnemy.h"

namespace dz {
namespace {

// Counted in tiles, like the map's own values; the constructor multiplies either by kTileSize.
constexpr Vec2 kDefaultRangeInTiles{10, 2};
constexpr double kDefaultTimeBetweenShots = 2500;
constexpr double kDefaultReactionTime = 300;
constexpr Vec2 kArm{0, -3};

Sequences sequencesOf(const Atlas& atlas) {
    Sequences sequences = patrol::walkSequences(atlas, "PatrolGunner");
    for (const Side& side : bothSides()) {
        const std::string stem = "PatrolGunnerAttack" + side.name;
        sequences.push_back({"attack" + side.name, atlas.frames(stem, 1, 5), 500, kOnce});
        // The repeats of frame 5 hold the pose after the shot before the arm comes back.
        sequences.push_back({"attack" + side.name + "End", atlas.frames(stem, {5, 5, 5, 5, 5, 6, 7, 8}), 800, kOnce});
    }
    return sequences;
}

} // namespace

PatrolBotGunner::PatrolBotGunner(Level& level, const ObjectRecord& object)
    : Enemy(level, object), range_{properties.number("attackDistanceX", kDefaultRangeInTiles.x) * kTileSize,
                                   properties.number("attackDistanceY", kDefaultRangeInTiles.y) * kTileSize},
      timeBetweenShots_(properties.number("timeBetweenShots", kDefaultTimeBetweenShots)),
      reactionTime_(properties.number("reactionTime", kDefaultReactionTime)), turnsToHero_(!properties.has("noTurn")) {
    showAnimation(sequencesOf(atlas(AtlasId::EnemiesSheet)), {.size = patrol::kSize});
    setBoundingBox(patrol::kBox);
    setHealth(patrol::kHealth);
    spoilLevel = 3;
    acc = 0;
    moveBy<WalkingEnemy>();
    play(walkOrTurnSequence(*this));
}

void PatrolBotGunner::spriteUpdate() {
    // The timers advance before the check for a turn, so a cooldown goes on running down while the
    // gunner turns.
    sleeper_.update();
    cooldown_.update();
    reaction_.update();
    if (isTurning) return;

    const bool isWatching = !isAttacking && isHeroWithin(range_);
    if (isWatching && turnsToHero_ && isHeroBehind(patrol::kTurnDistance)) {
        onWallCollision({});
    } else if (isWatching && facesHero() && !cooldown_.isRunning() && !sleeper_.isAsleep()) {
        aim();
    } else {
        // Dropping the aim also drops a finished reaction, so a hero who slips away and returns
        // gets the full reaction time again.
        isReady_ = false;
        reaction_.cancel();
    }
}

// Needs several ticks: one call starts the reaction, its callback sets isReady_, and a later call
// uses that up to attack. The reaction starts only when the cooldown is over, so with the defaults
// two attacks begin at least 2500 + 300 = 2800 apart.
void PatrolBotGunner::aim() {
    if (std::exchange(isReady_, false)) {
        isAttacking = true;
        cooldown_.start(timeBetweenShots_);
    } else if (!reaction_.isRunning()) {
        reaction_.start(reactionTime_, [this] { isReady_ = true; });
    }
}

void PatrolBotGunner::spriteListener(const AnimationEvent& event) {
    if (endsSided(event, "attack")) {
        isReloading_ = true;
        shootProjectile();
        updateSequence();
    } else if (endsSided(event, "attack", "End")) {
        isAttacking = isReloading_ = false;
        updateSequence();
    }
}

void PatrolBotGunner::shootProjectile() {
    level.spawn<PatrolBotProjectile>(levelPos() + kArm, layer(), directionX).onShoot();
    playSound(Sound::EnemyShoot);
}

void PatrolBotGunner::updateSequence() {
    switchTo(isAttacking ? sided("attack", directionX, isReloading_ ? "End" : "") : walkOrTurnSequence(*this));
}

Vec2 PatrolBotGunner::getHitPosition() const {
    return {levelPosX() - 2 * directionX, box().top() - 7};
}

} // namespace dz
