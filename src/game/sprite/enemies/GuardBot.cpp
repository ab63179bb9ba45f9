/*
 * Walks until the hero is in front and close, then swings a hammer that is a sprite of its own.
 * This robot spawns the hammer, guides it during each swing and destroys it along with itself. A
 * guard marked `teleport` starts out absent; onTeleport shows it and plays the arrival, and the
 * end of that animation calls arrive, which makes it a full enemy.
 */
#include "game/sprite/enemies/GuardBot.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/enemies/GuardBotHammer.h"
#include "game/sprite/enemies/types/WalkingEnemy.h"

namespace dz {
namespace {

constexpr Size kSize{108, 84};
constexpr Rect kBox{38, 16, 31, 72};
constexpr double kFlameX = -11;
constexpr Vec2 kReach{48, 48};

Sequences bodySequences(const Atlas& atlas) {
    Sequences sequences{{"teleport", atlas.frames("GuardBotTeleport", 1, 9), 900, kOnce}};
    for (const Side& side : bothSides()) {
        const std::string walking = "GuardBotWalking" + side.name;
        sequences.push_back({"walk" + side.name, {atlas.frame(walking)}, 600});
        sequences.push_back({"turn" + side.name,
                             atlas.frames({"GuardBotWalking" + side.opposite, "GuardBotFront", walking}), 350, kOnce});
        // Repeating a picture holds it longer: of the 23 steps the fourth picture has 2 and the
        // fifth 7.
        sequences.push_back({"attack" + side.name,
                             atlas.frames("GuardBotSwinging" + side.name,
                                          {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 5, 5, 5, 5, 5}),
                             600, kOnce});
    }
    return sequences;
}

} // namespace

GuardBot::GuardBot(Level& level, const ObjectRecord& object) : Enemy(level, object) {
    const Atlas& sheet = atlas(AtlasId::EnemiesTwoSheet);
    Group& group = showGroup({.size = kSize});
    flame_ = &group.add<AnimatedImage>(Sequences{{"flameLeft", sheet.frames("GuardBotFlameLeft", 1, 4), 500}});
    flame_->x = kFlameX;
    flame_->play();
    useAnimation(group.add<AnimatedImage>(bodySequences(sheet)));
    hammer_ = level.spawn<GuardBotHammer>(levelPos());

    setBoundingBox(kBox);
    setHealth(3);
    spoilLevel = 4;
    acc = 0.8;
    facePlayerOnGettingHit = true;
    // setPresent changes flame_, so the group has to be built before this.
    if (properties.isTrueText("teleport")) setPresent(false);
    moveBy<WalkingEnemy>();
    play(walkOrTurnSequence(*this));
}

void GuardBot::spriteDestroy() {
    if (hammer_) hammer_->destroy();
}

void GuardBot::setPresent(bool isPresent) {
    setVisible(isPresent);
    flame_->isVisible = isEnemy = isPresent;
    // An absent guard counts as dead but keeps its health, so setPresent(true) brings it back with
    // all 3.
    isDead = collisionDisabled = !isPresent;
}

void GuardBot::onTeleport() {
    // Only the body shows for now. The flame, the collisions and its standing as an enemy wait for
    // arrive.
    setVisible(true);
    isTeleporting_ = true;
    play("teleport");
}

void GuardBot::arrive() {
    // Has to be cleared first, or updateSequence below would do nothing.
    isTeleporting_ = false;
    setPresent(true);
    // With the hero to the left it keeps the direction it had.
    if (toHero().x >= 0) head(1);
    updateSequence();
}

void GuardBot::spriteUpdate() {
    // isAttacking is set at the end of this method, so the hammer joins in on the next update.
    if (isAttacking) {
        // A blow from behind spins it round in mid-swing; the picture starts again, and so must the hammer.
        hammer_->onPunch(levelPos(), directionX);
        hammer_->follow(levelPos(), animation().frame());
    }
    // These tests only start a swing. Once begun, it lasts until the attack animation ends, even
    // if the hero leaves.
    if (isTurning || !facesHero() || !isHeroWithin(kReach) || hero().isCrushed) return;
    isAttacking = true;
    currentVelX = 0;
}

void GuardBot::spriteListener(const AnimationEvent& event) {
    if (endsSided(event, "attack")) {
        hammer_->stop();
        isAttacking = false;
        head(directionX);
        updateSequence();
    } else if (event.phase == AnimationPhase::Ended && event.sequence == "teleport") {
        arrive();
    }
}

void GuardBot::updateSequence() {
    // Nothing may replace the teleport sequence, because its end is what calls arrive.
    if (!isTeleporting_) switchTo(isAttacking ? sided("attack", directionX) : walkOrTurnSequence(*this));
}

Vec2 GuardBot::getHitPosition() const {
    // At x 100 and facing right, this gives x 95, a little behind the middle.
    return {levelPosX() - 5 * faceX, box().top() - 6};
}

} // namespace dz
