/*
 * Runs a spinning arm from button press to closing pose. The press pays and fixes the direction;
 * the end of the wind-up sequence puts the arm at the shoulder; `update` then turns it, and
 * `updateAfterPlayer` strikes along it once the hero has moved. When the spin is over, a short
 * delay leads to the closing pose, whose end calls `stop`. There are two arms, one for each side,
 * and `direction_` picks the one in use.
 */
#include "game/sprite/items/CircularPunch.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "platform/Runtime.h"
#include "platform/core/Angle.h"

#include <cmath>

namespace dz {
namespace {

constexpr double kCost = 10;
constexpr int kDamage = 2;
constexpr double kArmLength = 69;
constexpr Size kArmGroupSize{84, 60};
constexpr Vec2 kShoulder{-6, -5}; // from the hero's centre, facing right
constexpr double kStartAngle = -90;
// A spin to the right goes from -90 upwards and one to the left from 90 downwards; either ends
// when the size of the angle reaches this. With `dt` 1 that takes 33 steps, ending at 405.
constexpr double kEndAngle = 400;
constexpr double kTurnSpeed = 15;
constexpr double kCloseDelay = 100;

// The arm and its two after-images, which strike as well.
struct Trail {
    double lag;
    double alpha;
};
constexpr Trail kTrails[] = {{0, 1}, {20, 0.6}, {40, 0.3}};

} // namespace

CircularPunch::CircularPunch(Level& level) : ItemSprite(level, Ability::CircularPunch, kCost) {
    const auto [right, left] = bothSides();
    rightArm_ = makeArm(right);
    leftArm_ = makeArm(left);
}

void CircularPunch::onDestroy() {
    // The base comes first because it calls `stop`, which still works on the arms.
    ItemSprite::onDestroy();
    rightArm_.destroy();
    leftArm_.destroy();
}

Group& CircularPunch::makeArm(const Side& side) const {
    const ImageFrame& frame = level.app.atlas(AtlasId::DuzizozaSheetTwo).frame("KelvoRadiusPunch" + side.name + "06");
    auto& group = runtime().stage().add<Group>();
    for (const Trail& trail : kTrails) {
        auto& image = group.add<Image>(frame);
        image.anchorX = side.direction == 1 ? 0 : 1;
        // The lag is taken against the direction of spin: the second image stands at -20 on the
        // right arm and at 20 on the left.
        image.rotation = -trail.lag * side.direction;
        image.setAlpha(trail.alpha);
        image.toBack();
    }
    addToMap(group, MapLayer::Player, kArmGroupSize);
    return group;
}

Vec2 CircularPunch::shoulder() const {
    return hero().levelPos() + Vec2{kShoulder.x * direction_, kShoulder.y};
}

void CircularPunch::onItemButton(ButtonPhase phase, bool /*slidOff*/) {
    if (isOn || phase != ButtonPhase::Pressed || !checkWater()) return;
    isOn = true;
    hero().playFx(Sound::CircularPunch);
    hero().useWater(water);
    strikes_.clear();
    direction_ = hero().directionX;
    // Both starting angles point straight up, since the left arm's picture extends from its right
    // edge: -90 facing right, 90 facing left.
    arm().rotation = angle_ = kStartAngle * direction_;
}

void CircularPunch::stop() {
    isOn = hasSwung_ = isClosing_ = false;
    closeDelay_.cancel();
    hideArms();
    // He takes up his own pose at once; a dead hero's is the death scene's.
    if (!hero().isDead) hero().refreshSequence();
}

void CircularPunch::hideArms() {
    isStartPending_ = false;
    if (rightArm_) rightArm_->isVisible = false;
    if (leftArm_) leftArm_->isVisible = false;
}

bool CircularPunch::updateSequence() {
    const std::string_view phase = isClosing_ ? "End" : "";
    showPose(sided("circularPunch", direction_, phase), sided("airCircularPunch", direction_, phase));
    return true;
}

void CircularPunch::spriteListener(const AnimationEvent& event) {
    if (!isOn) return;
    if (endsSided(event, "circularPunch") || endsSided(event, "airCircularPunch")) {
        placeOnMap(arm(), shoulder());
        // The arm is only placed here. The next `update` shows it and returns, and the one after
        // that makes the first turn.
        isStartPending_ = true;
    } else if (endsSided(event, "circularPunch", "End") || endsSided(event, "airCircularPunch", "End")) {
        stop();
    }
}

void CircularPunch::update() {
    if (std::exchange(isStartPending_, false)) {
        arm().isVisible = true;
        return;
    }
    closeDelay_.update();
    if (arm().isVisible && !hasSwung_) swing();
}

// The picture is one step behind the angle that strikes.
void CircularPunch::swing() {
    arm().rotation = angle_;
    angle_ += kTurnSpeed * level.dt * direction_;
    if (std::abs(angle_) < kEndAngle) return;
    // Keeps `swing` from being called again. Until the delay is over the arm stays visible at its
    // last angle, and `updateAfterPlayer` goes on striking with it.
    hasSwung_ = true;
    closeDelay_.start(kCloseDelay, [this] {
        isClosing_ = true;
        hideArms();
        updateSequence();
    });
}

void CircularPunch::updateAfterPlayer() {
    if (!arm().isVisible) return;
    const Vec2 pivot = shoulder();
    placeOnMap(arm(), pivot);

    // The sprites are gathered before any is struck, so a blow cannot disturb the queries. One
    // that crosses several of the three lines is listed more than once, and `strikes_` sees to it
    // that it is hit once.
    Level::Found crossed;
    for (const Trail& trail : kTrails) {
        // To the left the length is negative, which mirrors the vector: 90 degrees, downwards,
        // times -69 gives a fist 69 above the shoulder.
        const Vec2 fist = pivot + unitVector(angle_ - trail.lag * direction_) * (kArmLength * direction_);
        for (Sprite* other : level.querySegment(pivot, fist, [](Sprite& each) { return isInFistsWay(each); }))
            crossed.push_back(other);
    }
    // A blow may end the fight, and the spin with it.
    for (Sprite* other : crossed) {
        if (isOn) strike(*other);
    }
}

void CircularPunch::strike(Sprite& other) {
    if (strikes_.canStrike(other)) {
        hero().punchDirection = direction_; // breakable walls go by it
        strikes_.remember(other);
        other.onTakeDamage({.damage = kDamage, .attackDirection = direction_});
    } else if (other.isCollectible && other.has(Hook::OnCollision)) {
        other.onCollision(hero(), {});
    }
}

} // namespace dz
