#include "game/sprite/enemies/GrowBot.h"

#include "game/Level.h"
#include "game/sprite/enemies/types/WalkingEnemy.h"

#include <algorithm>

namespace dz {
namespace {

constexpr Size kSize{24, 96};
constexpr Rect kBoxAtRest{3, 72, 18, 24};
constexpr Vec2 kReach{120, 48};
constexpr double kHoldTime = 2000;
constexpr double kRestTime = 2000;

constexpr double kLiftAcceleration = 0.8;
constexpr double kTopLiftSpeed = 1.3;
constexpr double kFullLift = 136;
// Up to this lift the box keeps the height below; from there it grows to the whole rectangle.
constexpr double kShortLift = 18;
constexpr double kShortHeight = 28;

// From its centre downward.
constexpr double kFloorY = kSize.height / 2;
constexpr double kChinAtRest = 42;
constexpr double kChinOnLegs = 40;
constexpr double kLegsBehindChin = 2;

} // namespace

GrowBot::GrowBot(Level& level, const ObjectRecord& object) : Enemy(level, object) {
    const Atlas& sheet = atlas(AtlasId::EnemiesSheet);
    Group& group = showGroup({.size = kSize});
    legs_ = &group.add<Container>(kSize);
    legs_->add<Image>(sheet.frame("GrowBotLegs06")).anchorY = 1;
    feet_ = &group.add<AnimatedImage>(Sequences{{"walking", sheet.frames("GrowBotWalking", 1, 2), 500}});
    useAnimation(
        group.add<AnimatedImage>(Sequences{{"head", sheet.frames("GrowBotFace", {1, 3}), 500},
                                           {"headAngry", {sheet.frame("GrowBotFace02")}, 0, kOnce},
                                           {"gettingHit", sheet.frames("GrowBotHitAnimation", 1, 2), 500, 3}}));
    legs_->anchorY = feet_->anchorY = animation().anchorY = 1;
    legs_->y = feet_->y = kFloorY;
    showLift();
    feet_->play();
    play("head");

    isGrowBot = true;
    setHealth(2);
    spoilLevel = 5;
    acc = 0.7;
    moveBy<WalkingEnemy>();
}

Rect GrowBot::getBoundingBox() const {
    if (!isAttacking) return kBoxAtRest;
    const double height =
        kShortHeight + (kSize.height - kShortHeight) * std::max(lift_ - kShortLift, 0.0) / (kFullLift - kShortLift);
    return {kBoxAtRest.x, kSize.height - height, kBoxAtRest.width, height};
}

void GrowBot::spriteUpdate() {
    rest_.update();
    hold_.update();
    // It looks the same either way, so a turn takes no time.
    if (std::exchange(isTurning, false)) head(-directionX);
    watchHero();
    if (isAttacking) moveLegs();
}

// Once the hold has begun it runs out, even if the hero comes back.
void GrowBot::watchHero() {
    const bool isInReach = isHeroWithin(kReach);
    if (isInReach && !isAttacking && !rest_.isRunning()) {
        isAttacking = true;
        currentVelX = 0;
        liftSpeed_ = kLiftAcceleration;
    } else if (!isInReach && isAttacking && !isSinking_ && !hold_.isRunning()) {
        hold_.start(kHoldTime, [this] {
            isSinking_ = true;
            liftSpeed_ = -kLiftAcceleration;
        });
    }
}

// `dt` counts twice, in the speed and in the step: that is what makes it spring up in under a second.
void GrowBot::moveLegs() {
    const double topSpeed = kTopLiftSpeed * dt();
    liftSpeed_ = std::clamp(liftSpeed_ + (isSinking_ ? -1 : 1) * kLiftAcceleration * dt(), -topSpeed, topSpeed);
    lift_ = std::clamp(lift_ + liftSpeed_ * dt(), 0.0, kFullLift);
    if (isSinking_ && lift_ == 0) {
        isAttacking = isSinking_ = false;
        head(directionX);
        rest_.start(kRestTime);
    }
    showLift();
    level.updateSprite(*this);
}

void GrowBot::showLift() {
    const double chin = isAttacking ? kChinOnLegs - lift_ / 2 : kChinAtRest;
    animation().y = chin;
    legs_->setSize({kSize.width, kFloorY - chin + kLegsBehindChin});
    legs_->child(0).y = legs_->height() / 2; // on the window's lower edge, which is the floor
    legs_->isVisible = isAttacking;
    feet_->isVisible = !isAttacking;
}

void GrowBot::onTakeDamage(const DamageInfo& blow) {
    if (blow.isJumpAttack) Enemy::onTakeDamage({});
}

void GrowBot::onWallCollision(WallContact /*contact*/) {
    if (!isAttacking) isTurning = true;
}

// The wince outlasts the hit window, unless the bot has stopped being updated.
void GrowBot::spriteListener(const AnimationEvent& event) {
    if (event.sequence != "gettingHit") return;
    if (event.phase == AnimationPhase::Began) isTurning = false;
    if (event.phase == AnimationPhase::Ended) isGettingHit = false;
    updateSequence();
}

void GrowBot::updateSequence() {
    if (isGettingHit) return switchTo("gettingHit");
    switchTo(isAttacking && !isSinking_ ? "headAngry" : "head");
}

} // namespace dz
