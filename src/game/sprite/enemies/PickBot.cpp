/*
 * Drives a robot whose rolling side, directionX, is separate from the side it looks to, faceX.
 * Walls, ledges and the end of the pace flip only directionX, which makes it roll backwards, while
 * finishTurn flips both. spriteUpdate raises isTurning or isAttacking, and the end of the matching
 * animation carries out the turn or the throw and clears the flag. The wheel is an image of its
 * own, kept in step with the body by updateSequence and the events of the turn.
 */
#include "game/sprite/enemies/PickBot.h"

#include "game/Level.h"
#include "game/sprite/enemies/projectiles/PickBotProjectile.h"
#include "game/sprite/enemies/types/WalkingEnemy.h"

#include <cmath>

namespace dz {
namespace {

constexpr Size kSize{48, 60};
constexpr Rect kBox{4, 4, 30, 56};
constexpr double kRollSpeed = 1;
constexpr Vec2 kJumpSpeed{3.2, -5};
constexpr double kTurnDistance = 24;
constexpr Vec2 kReach{192, 72};
constexpr double kShortLobReach = 108;
constexpr Vec2 kShortLob{1.2, -3};
constexpr Vec2 kLongLob{2, -4};
constexpr double kCooldown = 1800;
constexpr std::string_view kLandingWallName = "enemyWallPickBotJumper";

Sequences bodySequences(const Atlas& atlas) {
    const auto turn = [&atlas](std::string_view from, std::string_view to) {
        return atlas.frames({from, "PickBotFrontNoWheel", to});
    };
    Sequences sequences{{"turnLeft", turn("PickBotWalkingRight04", "PickBotWalkingLeft01"), 600, kOnce},
                        {"turnRight", turn("PickBotWalkingLeft03", "PickBotWalkingRight01"), 600, kOnce}};
    for (const Side& side : bothSides()) {
        sequences.push_back({"walk" + side.name, atlas.frames("PickBotWalking" + side.name, 1, 5), 900});
        sequences.push_back({"attack" + side.name, atlas.frames("PickBotAttack" + side.name, 1, 6), 600, kOnce});
    }
    return sequences;
}

Sequences wheelSequences(const Atlas& atlas) {
    // The left wheel runs the numbers down from 8 to 1, so it spins the other way.
    return {{"wheelFront", {atlas.frame("PickBotWheelFront")}, 0, kOnce},
            {"wheelLeft", atlas.frames("PickBotWheelLeft", 8, 1), 1200},
            {"wheelRight", atlas.frames("PickBotWheelRight", 1, 8), 1200}};
}

} // namespace

PickBot::PickBot(Level& level, const ObjectRecord& object)
    : Enemy(level, object), paceDistance_(properties.number("paceDistance", 0)), speed_(kRollSpeed) {
    const Atlas& sheet = atlas(AtlasId::EnemiesTwoSheet);
    Group& group = showGroup({.size = kSize});
    wheel_ = &group.add<AnimatedImage>(wheelSequences(sheet));
    useAnimation(group.add<AnimatedImage>(bodySequences(sheet)));
    setBoundingBox(kBox);
    isPickBot = true;
    setHealth(3);
    spoilLevel = 4;
    acc = kRollSpeed;
    hasGravity = false;
    auto& walking = moveBy<WalkingEnemy>();
    walking.groundOffSet = 6;
    // The end of a turn is handled by finishTurn, which has faceX and the pace to bring up to date
    // as well.
    walking.finishesTurns = false;
    updateSequence();
}

void PickBot::spriteUpdate() {
    sleeper_.update();
    if (sleeper_.isAsleep()) return;
    cooldown_.update();

    if (isHeroBehind(kTurnDistance) && !isAttacking) {
        // With no speed the pace does not grow during the turn either; finishTurn gives the speed
        // back.
        speed_ = 0;
        isTurning = true;
    }
    // Both must hold: the cooldown is over and the last pick is gone. A pick that flies for longer
    // than 1800 delays the next throw.
    const bool isArmed = !cooldown_.isRunning() && !pick_;
    if (isArmed && !isTurning && isOnScreen && facesHero() && isHeroWithin(kReach)) isAttacking = true;
    if (paceDistance_ != 0) pace();
    currentVelX = directionX * speed_;
}

// The pace is counted without `dt`, so in play it covers twice its length.
void PickBot::pace() {
    paced_ += speed_;
    if (paced_ < paceDistance_) return;
    directionX = -directionX;
    paced_ = 0;
}

// Without weight it never presses on the ground again, and the level would take it to be in the air, where ledges do
// not count.
void PickBot::afterSpriteMove() {
    hasLanded_ = hasLanded_ || isGrounded;
    isGrounded = hasLanded_ && !isJumping;
}

// A sleeper keeps its first speed, so it must keep feeling for the ledge on that side.
void PickBot::onWallCollision(WallContact /*contact*/) {
    if (!isTurning && !sleeper_.isAsleep()) directionX = -directionX;
}

void PickBot::jumpStart() {
    // speed_ has to change along with the velocity, because spriteUpdate works out currentVelX
    // from it again and would otherwise fall back to rolling speed in mid-jump.
    currentVelX = speed_ = kJumpSpeed.x;
    currentVelY = kJumpSpeed.y;
    hasGravity = isJumping = true;
    isGrounded = false;
}

void PickBot::onLanding() {
    // Landing makes the walls of that name solid throughout the level, not just those near the
    // robot.
    level.sprites.forEach([](Sprite& sprite) {
        if (sprite.name == kLandingWallName) sprite.collisionDisabled = false;
    });
    currentVelX = speed_ = kRollSpeed;
    currentVelY = 0;
    hasGravity = isJumping = false;
}

void PickBot::spriteListener(const AnimationEvent& event) {
    if (endsSided(event, "attack")) {
        shootProjectile();
        isAttacking = false;
        updateSequence();
    } else if (endsSided(event, "turn")) {
        finishTurn();
    } else if (isSided(event.sequence, "turn") && event.phase == AnimationPhase::Next) {
        // faceX still holds the old side until finishTurn, so -faceX is the side the wheel is
        // turning to.
        showWheel(event.frame == 2 ? "wheelFront" : sided("wheel", -faceX));
    }
}

// Both sides flip together, so a robot that was rolling backwards still does so afterwards. With a
// pace of 96 and 30 of it covered, the count becomes 66, which leaves 30 to go.
void PickBot::finishTurn() {
    directionX = -directionX;
    faceX = -faceX;
    speed_ = kRollSpeed;
    currentVelX = directionX * speed_;
    // The way back is as long as the way it has come.
    paced_ = paceDistance_ - paced_;
    isTurning = false;
    updateSequence();
}

void PickBot::shootProjectile() {
    // Only the sideways distance counts: a hero 80 away gets the short lob, one at 108 or more the
    // long one.
    auto& pick = level.spawn<PickBotProjectile>(*this, std::abs(toHero().x) < kShortLobReach ? kShortLob : kLongLob);
    pick.onShoot();
    pick_ = pick;
    cooldown_.start(kCooldown);
    playSound(Sound::Pickbot);
}

void PickBot::updateSequence() {
    // An attack leaves the wheel alone, so it keeps spinning under the throwing body.
    if (isAttacking) return switchTo(sided("attack", faceX));
    if (isTurning) return switchTo(sided("turn", -faceX));
    switchTo(sided("walk", faceX));
    showWheel(sided("wheel", faceX));
}

void PickBot::showWheel(std::string_view sequenceName) {
    // Playing the sequence again would set the wheel back to its start at each repeated call.
    if (wheel_->sequence() != sequenceName) wheel_->play(sequenceName);
}

} // namespace dz
