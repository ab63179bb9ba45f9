/*
 * Switches a robot between patrol and charge. spriteUpdate sets the speed and decides when a
 * charge begins or has to stop, but stopAttack only marks it as over. The animation events finish
 * it: isAttacking, and with it the charge speed, lasts until the closing sequence has ended.
 */
#include "game/sprite/enemies/PatrolBotRunner.h"

#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/enemies/types/WalkingEnemy.h"

namespace dz {
namespace {

constexpr double kChargeSpeed = 1.5;
constexpr Vec2 kReach{72, 24};
constexpr double kCooldown = 1500;
constexpr double kTurnLockTime = 1500;

Sequences sequencesOf(const Atlas& atlas) {
    Sequences sequences = patrol::walkSequences(atlas, "PatrolRunner");
    for (const Side& side : bothSides()) {
        const std::string stem = "PatrolRunnerAttack" + side.name;
        sequences.push_back({"attack" + side.name, atlas.frames(stem, {1, 2, 3, 4, 4, 4, 4}), 700, kOnce});
        sequences.push_back({"attack" + side.name + "End", atlas.frames(stem, 5, 6), 200, kOnce});
    }
    return sequences;
}

} // namespace

PatrolBotRunner::PatrolBotRunner(Level& level, const ObjectRecord& object) : Enemy(level, object) {
    showAnimation(sequencesOf(atlas(AtlasId::EnemiesSheet)), {.size = patrol::kSize});
    setBoundingBox(patrol::kBox);
    setHealth(patrol::kHealth);
    spoilLevel = 3;
    acc = 1;
    moveBy<WalkingEnemy>();
    play(walkOrTurnSequence(*this));
}

void PatrolBotRunner::spriteUpdate() {
    cooldown_.update();
    turnLock_.update();
    if (isTurning) return;

    currentVelX = directionX * (isAttacking ? kChargeSpeed : acc);
    if (isAttacking) {
        // The tick that starts a charge stores the position too, so the first comparison already
        // has a fitting value. An unchanged position means that the charge is blocked.
        if (levelPos() == lastPosition_ || !facesHero() || !seesHero()) return stopAttack();
    } else if (mayAttack() && seesHero()) {
        if (isHeroBehind(patrol::kTurnDistance) && isGrounded && !turnLock_.isRunning()) return onWallCollision({});
        isAttacking = facesHero() && isHeroWithin(kReach) && !isGettingHit;
    }
    lastPosition_ = levelPos();
}

void PatrolBotRunner::stopAttack() {
    isAttackOver_ = true;
    // Can be reached on many ticks of one charge while the closing sequence is awaited, so a
    // running cooldown is not started again.
    if (!cooldown_.isRunning()) cooldown_.start(kCooldown);
}

// A charge presses on against the obstacle, and ends when the runner finds that it has not moved.
void PatrolBotRunner::onWallCollision(WallContact /*contact*/) {
    // Holds back a turn towards the hero for 1500 after a wall or a turn. Without it a hero behind
    // a wall could make the runner turn back to the wall at once.
    turnLock_.start(kTurnLockTime);
    if (isGettingHit) {
        head(-directionX);
    } else if (!isAttacking) {
        isTurning = true;
    }
}

void PatrolBotRunner::spriteListener(const AnimationEvent& event) {
    if (endsSided(event, "attack")) {
        hasOpened_ = true;
        updateSequence();
    } else if (endsSided(event, "attack", "End")) {
        isAttacking = isAttackOver_ = hasOpened_ = false;
        updateSequence();
    }
}

void PatrolBotRunner::updateSequence() {
    if (!isAttacking) return switchTo(walkOrTurnSequence(*this));
    const std::string_view suffix = isAttackOver_ && hasOpened_ ? "End" : "";
    // Within one phase only the side can differ, so the frame is kept and the opening does not
    // start over; a new phase plays from its beginning.
    if (isSided(sequence(), "attack", suffix)) {
        switchKeepingFrame(sided("attack", directionX, suffix));
    } else {
        play(sided("attack", directionX, suffix));
    }
}

} // namespace dz
