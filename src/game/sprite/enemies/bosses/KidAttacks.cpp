/*
 * Drives a flying boss through a repeating round: fall, land, throw a bomb, take off by one of
 * three routes, shoot, and fall again. move_ holds the current stage, and begin is where nearly
 * every change of it sets the flight flags, gravity and velocity together. Moves in the air end
 * when update sees a bound passed, the wind-up ends with its animation, and the pauses between are
 * timed waits that name the next step. The entrance borrows the dash and puts a callback in place
 * of the drop. Fired shots are kept as handles, so that they can be burst or removed together.
 */
#include "game/sprite/enemies/bosses/KidAttacks.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/enemies/bosses/KidTrails.h"
#include "game/sprite/enemies/projectiles/KsBomb.h"
#include "game/sprite/enemies/types/FlyingEnemy.h"
#include "util/Sfx.h"

#include <cmath>

namespace dz {
namespace {

using namespace kidArena;
using Shot = KSProjectile::Shot;

constexpr double kDropDelay = 1500;
constexpr double kAfterAttackDelay = 1000;
constexpr double kBombDelay = 1000;
constexpr double kMissileDelay = 1500;
constexpr double kDashDelay = 1500;

constexpr double kDropGravity = 0.25;
constexpr double kRiseSpeed = 4.5;
constexpr double kRiseEnd = kCentreTopBound + 24;
constexpr double kDashSpeed = 10;
constexpr double kCornerSpeed = 9;
// Diagonal dashes end on height alone, so the slope must bring him to the far wall just as he
// reaches the top: full height over full width here, and the way to the centre for the next one.
constexpr double kCornerSlope = (kBottomBound - kTopBound) / (kRightBound - kLeftBound);
constexpr double kCentreSpeed = 6;
constexpr double kCentreSlope = (kBottomBound - kCentreTopBound) / (kRightBound - kCentreBound);
constexpr double kLeaveCentreSpeed = 5;
// To the left whichever way he faces.
constexpr Vec2 kBombOffset{-48, 0};

// As fired facing right.
constexpr Shot kCornerVolley[] = {{{8, 36}, {1.1, 1}}, {{4, 24}, {1.6, 1}}, {{12, -12}, {2.1, 1}}};
constexpr Shot kSpread[] = {
    {{-10, -16}, {-1.5, 1}}, {{-10, -32}, {-1.9, 1}}, {{10, -16}, {1.5, 1}}, {{10, -32}, {1.9, 1}}};
constexpr Shot kRain[] = {
    {{-10, -16}, {0.4, 2}}, {{-10, -32}, {1.2, 2}}, {{10, -16}, {-0.4, 2}}, {{10, -32}, {-1.2, 2}}};
constexpr Shot kStraightDown{{0, 12}, {0, 2}};

Vec2 mirrored(Vec2 vector, int directionX) {
    return {vector.x * directionX, vector.y};
}

double boundAhead(const Enemy& boss) {
    return boss.directionX == 1 ? kRightBound : kLeftBound;
}

void playDashSound(const Enemy& boss) {
    boss.level.app.sfx().play(Sound::DashPunch, {.isPlayerFx = true});
}

} // namespace

KidAttacks::KidAttacks(Enemy& boss, FlyingEnemy& flight, KidTrails& trails)
    : boss_(boss), flight_(flight), trails_(trails) {}

void KidAttacks::update() {
    attackTimer_.update();
    trails_.update();

    // Read after the timer, which may just have begun a new move. The dash test multiplies by the
    // direction so that it serves both ways: with a left bound of 50, x = 48 gives (48 - 50) * -1
    // = 2, which is past it.
    const Vec2 centre = boss_.levelPos();
    if (move_ == Move::Rising && centre.y <= kRiseEnd) {
        endRise();
    } else if (move_ == Move::Dashing && (centre.x - boundAhead(boss_)) * boss_.directionX >= 0) {
        endDash();
    } else if (move_ == Move::CornerDash && centre.y <= kTopBound) {
        endCornerDash();
    } else if (move_ == Move::CentreDash && centre.y <= kCentreTopBound) {
        endCentreDash();
    }
}

void KidAttacks::onAnimation(const AnimationEvent& event) {
    if (endsSided(event, "preDash")) {
        playDashSound(boss_);
        begin(Move::Dashing, {boss_.directionX * kDashSpeed, 0});
        trails_.trail(boss_.directionX);
    } else if (endsSided(event, "battleJump")) {
        isPreJumping_ = false;
        // The sequence is chosen again now that the jump's wind-up flag is down.
        boss_.updateSequence();
    }
}

// Only a fall is stopped by floors and walls.
void KidAttacks::begin(Move move, Vec2 velocity) {
    move_ = move;
    // Each call sets all of these afresh, so nothing of the last move, such as the bob or the
    // fall's gravity, leaks into the next.
    flight_.isSine = move == Move::Hovering;
    flight_.hasWallCollide = move == Move::Falling;
    boss_.gravity = move == Move::Falling ? kDropGravity : 0;
    boss_.isGrounded = false;
    boss_.currentVelX = velocity.x;
    boss_.currentVelY = velocity.y;
    boss_.level.updateSprite(boss_); // his box is wider in a dash
    boss_.updateSequence();
}

void KidAttacks::hover() {
    flight_.sineCount = 0;
    begin(Move::Hovering);
}

// The entrance

void KidAttacks::showOffDash(Callback afterwards) {
    afterShowOff_ = std::move(afterwards);
    // The dash waits for the top of the bob. endDash then finds the stored callback and runs it
    // after a pause, where a fight's dash would lead to a drop.
    flight_.onWaveTop = [this] { dash(); };
}

void KidAttacks::shootDown() {
    shootProjectile(KSProjectile::Kind::Plain, kStraightDown);
}

void KidAttacks::restAt(Vec2 centre) {
    attackTimer_.cancel();
    // With the timer cancelled and both callbacks emptied, no leftover step of the entrance can
    // move him from here.
    afterShowOff_ = flight_.onWaveTop = {};
    trails_.reset();
    boss_.level.moveSprite(boss_, centre, kIgnoreAll);
    boss_.directionX = -1;
    hover();
}

// The floor

void KidAttacks::drop() {
    boss_.isJumping = true;
    begin(Move::Falling);
}

void KidAttacks::onLanding() {
    // Set directly and not through begin, which would mark him as off the ground.
    move_ = Move::Standing;
    hasThrownBomb_ = false;
    wait(kBombDelay, [this] { throwBomb(); });
}

void KidAttacks::throwBomb() {
    keep(boss_.level.spawn<KsBomb>(boss_.object, boss_.directionX, boss_.levelPos() + kBombOffset));
    hasThrownBomb_ = true;
    wait(kAfterAttackDelay, [this] { takeOff(); });
}

// Rise, corner, centre, corner, rise, centre, and round again.
KidAttacks::Move KidAttacks::nextTakeOff() const {
    // Tested before the even numbers, so that 6, which divides by both, gives the centre. Counts 1
    // to 6 give rise, corner, centre, corner, rise, centre.
    if (floatCount_ % 3 == 0) return Move::CentreDash;
    return floatCount_ % 2 == 0 ? Move::CornerDash : Move::Rising;
}

void KidAttacks::takeOff() {
    const Move move = nextTakeOff();
    ++floatCount_;
    // No sound yet on this route: it comes when the wind-up of the dash across ends.
    if (move == Move::Rising) return rise();
    playDashSound(boss_);
    if (move == Move::CentreDash) return dashDiagonally(move, kCentreSpeed, kCentreSlope);
    dashDiagonally(move, kCornerSpeed, kCornerSlope);
}

void KidAttacks::flee() {
    // Otherwise the pending step would still fire and break off the escape. floatCount_ is left
    // alone, so the order of take-offs does not shift.
    attackTimer_.cancel();
    dashDiagonally(Move::CentreDash, kCentreSpeed, kCentreSlope);
}

// The rise, and the dash across

void KidAttacks::rise() {
    // Raised before begin, which finishes by choosing the sequence. The end of the jump animation
    // lowers it.
    isPreJumping_ = true;
    trails_.setVisible(true);
    begin(Move::Rising, {0, -kRiseSpeed});
}

void KidAttacks::endRise() {
    trails_.setVisible(false);
    hover();
    wait(kDashDelay, [this] { dash(); });
}

void KidAttacks::dash() {
    // No bound ends this stage. The end of the "preDash" animation starts the dash itself, with
    // its sound and trail.
    begin(Move::PreDashing);
}

void KidAttacks::endDash() {
    trails_.reset();
    boss_.directionX = -boss_.directionX;
    if (afterShowOff_) {
        begin(Move::Hovering); // the bob goes on from its top, where he left it
        // The exchange empties the callback, so the next dash ends in the ordinary way.
        wait(kDropDelay, std::exchange(afterShowOff_, {}));
    } else {
        hover();
        wait(kDropDelay, [this] { drop(); });
    }
}

// The diagonals

void KidAttacks::dashDiagonally(Move move, double speed, double slope) {
    trails_.setVisible(true);
    // Up is negative. At speed 9 and slope 0.5, facing left, he moves by (-9, -4.5).
    begin(move, {boss_.directionX * speed, -speed * slope});
}

void KidAttacks::endCornerDash() {
    trails_.reset();
    boss_.directionX = -boss_.directionX;
    hover();
    wait(kMissileDelay, [this] { missiles(); });
}

void KidAttacks::endCentreDash() {
    trails_.reset();
    trails_.becomeCrystals();
    begin(Move::InCentre);
    wait(kMissileDelay, [this] { missiles(); });
}

// He hangs a little off the true centre. Aiming at the bound ahead keeps that from adding up, round after round, until
// he lands inside a wall.
void KidAttacks::leaveCentre() {
    trails_.reset();
    // Height left to climb over distance left to the wall. At 60 below the top and 120 from the
    // wall the slope is 0.5, so speed 5 gives 2.5 upwards, and both run out after 24 steps.
    const double slope = (boss_.levelPosY() - kTopBound) / std::abs(boundAhead(boss_) - boss_.levelPosX());
    // As a corner dash it ends in endCornerDash, so a round through the centre fires there and
    // again at the corner before he drops.
    dashDiagonally(Move::CornerDash, kLeaveCentreSpeed, slope);
}

// Shots

void KidAttacks::missiles() {
    const int direction = boss_.directionX;
    trails_.fadeOut();
    // The stage tells the two places apart: a corner dash has already passed into hovering by now,
    // while the centre keeps its own stage until he leaves.
    if (move_ != Move::InCentre) {
        for (const Shot& shot : kCornerVolley)
            shootProjectile(KSProjectile::Kind::Plain,
                            {mirrored(shot.offset, direction), mirrored(shot.velocity, direction)});
        return wait(kAfterAttackDelay, [this] { drop(); });
    }
    // Spread and rain take turns from one visit to the centre to the next. The rain is
    // symmetrical, two shots slanting in from each side, so it is not mirrored.
    for (const Shot& shot : isRainDue_ ? kRain : kSpread)
        shootProjectile(KSProjectile::Kind::Bounce, {shot.offset, mirrored(shot.velocity, isRainDue_ ? 1 : direction)});
    isRainDue_ = !isRainDue_;
    wait(kAfterAttackDelay, [this] { leaveCentre(); });
}

void KidAttacks::shootProjectile(KSProjectile::Kind kind, Shot shot) {
    keep(KSProjectile::fire(boss_, kind, shot));
}

void KidAttacks::keep(Projectile& shot) {
    // Drops the handles of shots that are gone, or the list would grow for the whole fight.
    std::erase_if(firedShots_, [](const Handle<Projectile>& each) { return !each; });
    firedShots_.emplace_back(shot);
}

void KidAttacks::burstShots() {
    // The list is emptied before the loop, so a shot added while these burst goes into a new list
    // and does not upset the iteration.
    for (const Handle<Projectile>& shot : std::exchange(firedShots_, {})) {
        if (shot) shot->onDeath();
    }
}

void KidAttacks::removeShots() {
    // Takes the shots away without calling their onDeath, unlike burstShots.
    for (Handle<Projectile>& shot : std::exchange(firedShots_, {}))
        shot.destroy();
}

} // namespace dz
