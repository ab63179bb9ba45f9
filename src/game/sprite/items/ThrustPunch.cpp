/*
 * Carries the hero through a dash in three animations, with a hit box that follows him. The press
 * starts the wind-up, whose end sets the dash speed and a timer; the timer, or an early stop,
 * leads to endDash, which gives the hero his gravity back and plays the recovery. The box strikes
 * from the press until endDash and is reused from dash to dash.
 */
#include "game/sprite/items/ThrustPunch.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "platform/Runtime.h"

namespace dz {
namespace {

constexpr double kCost = 15;
constexpr double kDashSpeed = 8; // not scaled by the level's `dt`
constexpr double kDashTime = 500;

constexpr Size kSize{52, 48};
constexpr double kRestBehindHero = 22;
constexpr double kFrontFacingRight = 48;

} // namespace

ThrustPunchCollision::ThrustPunchCollision(Level& level)
    : Sprite(level, "thrustPunchCollision", objectAt(level.player().levelPos(), kSize, level.player().layer())) {
    // It lies where the last dash ended, so it may well count as off screen when the next begins.
    isPlayerFilter = alwaysUpdate = true;
    showNothing({.size = kSize});
}

void ThrustPunchCollision::onPunch(int direction) {
    direction_ = direction;
    reach_ = {};
    // The reach was just reset, so the box has to be registered anew before it moves. The move
    // ignores everything, since the way from the end of the last dash to the hero must strike
    // nobody.
    level.updateSprite(*this);
    level.moveSprite(*this, goal(), kIgnoreAll);
    isPunching_ = true;
}

void ThrustPunchCollision::endPunch() {
    isPunching_ = false;
    // Forgetting them lets the next dash strike the same enemies again.
    enemiesHit_.clear();
}

ThrustPunchCollision::Reach ThrustPunchCollision::reachOfHero() const {
    constexpr Reach kFull{30, 20};
    constexpr Reach kByFrame[] = {{12, 8}, {24, 14}, kFull, kFull, kFull};
    if (isSided(hero().sequence(), "thrustPunch", "Middle")) return kFull;
    const int frame = hero().animation().frame();
    // Frames count from 1: the second gives a reach of 24 and a width of 14, and a sixth would
    // give none.
    return frame <= std::ssize(kByFrame) ? kByFrame[frame - 1] : Reach{};
}

Vec2 ThrustPunchCollision::goal() const {
    // Full reach puts the centre 30 - 22 = 8 ahead of the hero; the first frame's 12 leaves it 10
    // behind him.
    return hero().levelPos() + Vec2{(reach_.extension - kRestBehindHero) * direction_, 0};
}

Rect ThrustPunchCollision::getBoundingBox() const {
    // With no reach a single unit is left at the front edge: x is 51 facing right, 0 facing left.
    if (reach_.extension == 0) return {direction_ == 1 ? kSize.width - 1 : 0, 0, 1, 1};
    return {direction_ == 1 ? kFrontFacingRight - reach_.width : 0, 0, reach_.width, kSize.height};
}

void ThrustPunchCollision::update() {
    if (!isPunching_) return;
    // The exchange stores the new reach before the comparison, and goal() below reads it. Each
    // extension has its own width, so comparing extensions is enough to notice a changed box.
    if (const Reach reach = reachOfHero(); std::exchange(reach_, reach).extension != reach.extension)
        level.updateSprite(*this);
    level.moveSprite(*this, goal());
}

Response ThrustPunchCollision::filter(Sprite& other) {
    return isInFistsWay(other) && !other.isGrowBot ? Response::Cross : Response::Ignore;
}

void ThrustPunchCollision::handleCollisions(const MoveResult& move) {
    for (const Contact& contact : move.contacts) {
        Sprite& other = otherOf(contact);
        if (!enemiesHit_.canStrike(other)) continue;
        // Breakables that are no enemies are not remembered and can be struck again at the next
        // contact.
        if (other.isEnemy) enemiesHit_.remember(other);
        other.onTakeDamage({.attackDirection = direction_});
    }
}

ThrustPunch::ThrustPunch(Level& level)
    : ItemSprite(level, Ability::ThrustPunch, kCost), punch_(level.spawn<ThrustPunchCollision>()) {}

void ThrustPunch::onDestroy() {
    // The base stops the dash first, while the hit box still exists to be told.
    ItemSprite::onDestroy();
    punch_.destroy();
}

void ThrustPunch::onItemButton(ButtonPhase phase, bool /*slidOff*/) {
    if (isOn || phase != ButtonPhase::Pressed || !checkWater()) return;
    Player& kelvo = hero();
    kelvo.playFx(Sound::DashPunch);
    isOn = isWindUpDue_ = true;
    direction_ = kelvo.directionX;
    punch_->onPunch(direction_);

    // Held from the wind-up on. Both are given back in endDash, so every way out of a dash has to
    // pass through it.
    kelvo.isInvincible = true;
    kelvo.hasGravity = false;
    kelvo.currentVelY = 0;
    kelvo.useWater(water);
}

bool ThrustPunch::updateSequence() {
    if (std::exchange(isWindUpDue_, false)) hero().play(sided("thrustPunch", direction_, "Start"));
    return true;
}

void ThrustPunch::spriteListener(const AnimationEvent& event) {
    // Until the wind-up is playing, an end event belongs to an earlier animation. A recovery left
    // over from a stopped dash would otherwise switch the new one off.
    if (!isOn || isWindUpDue_) return;
    if (endsSided(event, "thrustPunch", "Start")) {
        hero().play(sided("thrustPunch", direction_, "Middle"));
        thrustSpeed = kDashSpeed * direction_;
        dash_.start(kDashTime, [this] { endDash(); });
    } else if (endsSided(event, "thrustPunch", "End")) {
        isOn = false;
    }
}

// The ability stays on through the recovery.
void ThrustPunch::endDash() {
    thrustSpeed = 0;
    dash_.cancel();
    if (punch_) punch_->endPunch();

    Player& kelvo = hero();
    kelvo.hasGravity = true;
    kelvo.isInvincible = false;
    if (!kelvo.isCrushed) kelvo.play(sided("thrustPunch", direction_, "End"));
}

void ThrustPunch::stop() {
    runtime().log.print("ThrustPunch: stopPunch");
    // Only a running dash is ended, so a repeated stop leaves the hero's gravity and invincibility
    // alone. With the flag cleared, the end of the recovery is ignored too.
    if (std::exchange(isOn, false)) endDash();
}

} // namespace dz
