/*
 * Walks after the hero and throws acid when he stands in one of two distance bands. Each update
 * looks for an attack first, then for a turn, and sets the walking speed if neither is under way.
 * An attack only stores its speed and sets isAttacking; the projectile leaves in spriteListener,
 * once the attack animation has ended.
 */
#include "game/sprite/enemies/AcidBot.h"

#include "game/Level.h"
#include "game/sprite/enemies/projectiles/AcidBotProjectile.h"
#include "game/sprite/enemies/types/WalkingEnemy.h"

#include <cmath>

namespace dz {
namespace {

constexpr Size kSize{60, 72};
constexpr Rect kBox{9, 6, 42, 66};
constexpr double kTurnDistance = 24;
constexpr double kVerticalReach = 72;
constexpr double kCooldown = 2000;

// A lob, for a hero strictly between two distances.
struct Band {
    double from;
    double to;
    Vec2 speed;
};
// With the hero 200 to either side the first lob is chosen, at 60 the second, and at 100 none.
constexpr Band kBands[] = {{192, 216, {2, -4}}, {48, 72, {0.8, -4}}};

Sequences sequencesOf(const Atlas& atlas) {
    return {
        {"walkLeft", atlas.frames("AcidBotWalkingLeft", 1, 4), 500},
        {"walkRight", atlas.frames("AcidBotWalkingRight", {1, 2, 3, 3}), 500},
        {"turnLeft", atlas.frames({"AcidBotWalkingRight04", "AcidBotFront", "AcidBotWalkingLeft01"}), 350, kOnce},
        {"turnRight", atlas.frames({"AcidBotWalkingLeft03", "AcidBotFront", "AcidBotWalkingRight01"}), 350, kOnce},
        {"attackLeft", atlas.frames("AcidBotAttackLeft", 1, 4), 200, kOnce},
        {"attackRight", atlas.frames("AcidBotAttackRight", 1, 4), 200, kOnce},
    };
}

} // namespace

AcidBot::AcidBot(Level& level, const ObjectRecord& object) : Enemy(level, object) {
    showAnimation(sequencesOf(atlas(AtlasId::EnemiesSheet)), {.size = kSize});
    setBoundingBox(kBox);
    setHealth(3);
    spoilLevel = 4;
    acc = 0.5;
    moveBy<WalkingEnemy>();
    play(sided("walk", faceX));
}

// A turn reverses the walk and then faces that way, so a bot that was backing away needs two to face the hero.
void AcidBot::spriteUpdate() {
    cooldown_.update();
    // This comes before the test for a turn, so an attack can begin in mid-turn.
    if (!cooldown_.isRunning()) considerAttack();
    if (isTurning || isAttacking) return;

    if (isHeroBehind(kTurnDistance)) {
        isTurning = true;
    } else {
        currentVelX = directionX * acc;
    }
}

void AcidBot::considerAttack() {
    for (const Band& band : kBands) {
        // The bands don't overlap, so at most one passes and the loop needs no break.
        if (!isHeroWithin({band.to, kVerticalReach}) || std::abs(toHero().x) <= band.from) continue;
        isAttacking = true;
        lobSpeed_ = band.speed;
        // Counted from the start of the attack, so the wait includes the animation.
        cooldown_.start(kCooldown);
    }
}

void AcidBot::spriteListener(const AnimationEvent& event) {
    if (!endsSided(event, "attack")) return;
    // The speed dates from the start of the attack; a hero who has moved since doesn't change it.
    level.spawn<AcidBotProjectile>(*this, lobSpeed_).onShoot();
    playSound(Sound::AcidBotSpit);
    isAttacking = false;
    updateSequence();
}

void AcidBot::onWallCollision(WallContact /*contact*/) {
    // faceX stays as it is, so the walk sequence keeps its side while the bot moves the other way.
    directionX = -directionX;
    currentVelX = -currentVelX;
}

void AcidBot::updateSequence() {
    // An attack outranks a turn. If it cut one short, isTurning is still set, and the turn plays
    // when the attack's end calls this again.
    if (isAttacking) return switchTo(sided("attack", faceX));
    // A turn is named after the side it ends on, and directionX still holds the old one: a bot
    // walking right gets turnLeft.
    switchTo(isTurning ? sided("turn", -directionX) : sided("walk", faceX));
}

Vec2 AcidBot::getHitPosition() const {
    return {levelPosX() - 5 * faceX, box().top() - 6};
}

} // namespace dz
