/*
 * Shows and steers the last boss: it picks his picture and box from the state of his attack cycle,
 * speeds that cycle up as he loses health, and plays his death. While he lives, `update` goes
 * through `Enemy::update`, and `KidAttacks` decides his moves. Once he is dead it runs
 * `stepDeathShow` instead, and a director moves the show on by answering his signals: `died`, then
 * a glide that ends in `reachedCentre`, then a spin that ends in `spunAway`.
 */
#include "game/sprite/enemies/bosses/KidScientistBoss.h"

#include "game/Controls.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/enemies/types/FlyingEnemy.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

using Move = KidAttacks::Move;

constexpr Size kSize{72, 72};
constexpr Rect kBox{26, 12, 20, 48};
// Both boxes have their middle at x 36 and their lower edge at y 60, so a change between them
// shifts neither his centre line nor his feet.
constexpr Rect kDashBox{15, 18, 42, 42};
constexpr int kHealth = 12;
constexpr double kBobSpeed = 1.5;

struct Phase {
    int health;
    double timeFactor;
};
// The factors multiply: at 8 health the waits shrink to 0.75 of their length, at 4 to 0.75 * 0.5 =
// 0.375. The list must run from high health to low, because `onDamage` walks it once.
constexpr Phase kPhases[] = {{kHealth * 2 / 3, 0.75}, {kHealth / 3, 0.5}};

constexpr int kFewestDeathCells = 128;
constexpr Vec2 kLastPlace{kidArena::kCentreBound, kidArena::kCentreTopBound + 72};
constexpr double kSinkSpeed = 1;
constexpr double kGlideSpeedY = 0.5;
constexpr double kFastestGlideX = 6;

Sequences sequencesOf(const Atlas& sheet) {
    Sequences sequences{{"flyFront", {sheet.frame("KidScientistCopterFront")}, 1000}};
    for (const Side& side : bothSides()) {
        const std::string leap = side.direction == 1 ? "KidScientistStanceToFloat" : "KidScientistStanceToFloatLeft";
        sequences.insert(sequences.end(),
                         {{"fly" + side.name, sheet.frames("KidScientistFloatingBattleStance" + side.name, 1, 3), 1000},
                          {"preDash" + side.name, sheet.frames("KidScientistDash" + side.name, 1, 3), 500, kOnce},
                          {"windUp" + side.name, sheet.frames("KidScientistDash" + side.name, 1, 3), 330},
                          {"dash" + side.name, sheet.frames("KidScientistDash" + side.name, 4, 5), 500},
                          {"battle" + side.name, sheet.frames("KidScientistBattleStance" + side.name, 1, 3), 800},
                          {"battleJump" + side.name, sheet.frames(leap, 1, 3), 700, kOnce}});
    }
    return sequences;
}

} // namespace

KidScientistBoss::KidScientistBoss(Level& level, const ObjectRecord& object) : Boss(level, object, kHealth) {
    Group& group = showGroup({.size = kSize});
    setLighting(false);
    const auto sequences = std::make_shared<const Sequences>(sequencesOf(atlas(AtlasId::BossSpritesheet)));
    // The trails join the group before his own picture, so that he is drawn over them.
    trails_.emplace(group, sequences);
    useAnimation(group.add<AnimatedImage>(sequences));

    showEffect = false;
    acc = 0;
    FlyingEnemy& flight = moveBy<FlyingEnemy>();
    flight.isSine = flight.ignoresTurning = true;
    flight.sineHeight = kBobSpeed;
    attacks_.emplace(*this, flight, *trails_);
    updateSequence();
}

Rect KidScientistBoss::getBoundingBox() const {
    // `attacks_` is empty until the constructor fills it, and the standing box has to serve until
    // then.
    return attacks_ && attacks_->isDashing() ? kDashBox : kBox;
}

void KidScientistBoss::update() {
    if (isDead) return stepDeathShow();
    Enemy::update();
    // The end of a hit flash turns it on, and it would wash the tint out of the after-images.
    setLighting(false);
}

void KidScientistBoss::updateSequence() {
    // The order matters: the death show overrides everything else, and the leap is tested before
    // the flight pictures because it outlasts the rise.
    if (deathShow_ || attacks_->move() == Move::InCentre) {
        showWithTrails("flyFront");
    } else if (isGrounded) {
        switchTo(sided(attacks_->isWindingUp() ? "windUp" : "battle", directionX));
    } else if (attacks_->isPreJumping()) {
        switchTo(sided("battleJump", directionX));
    } else if (attacks_->move() == Move::PreDashing) {
        switchTo(sided("preDash", directionX));
    } else {
        showWithTrails(sided(attacks_->isDashing() ? "dash" : "fly", directionX));
    }
}

void KidScientistBoss::showWithTrails(std::string_view sequenceName) {
    switchTo(sequenceName);
    trails_->switchTo(sequenceName);
}

// The fight

void KidScientistBoss::startFight() {
    isStarted = fightStarted_ = true;
    directionX = -1;
    attacks_->drop();
}

void KidScientistBoss::onDamage() {
    isInvincible = true;
    if (isGrounded) attacks_->flee();
    // A loop, so that a blow that crosses both thresholds applies both factors.
    while (phase_ < std::size(kPhases) && health <= kPhases[phase_].health)
        attacks_->changeTimes(kPhases[phase_++].timeFactor);
}

// His end

void KidScientistBoss::spriteOnDeath() {
    changeLayer(MapLayer::Player);
    hero().view().setAlpha(1);
    level.controls->fadeOut();
    level.controls->disableDpad();
    declareVictory(Achievement::KsBoss);
    attacks_->burstShots();

    trails_->setVisible(false);
    isGrounded = false;
    // The show must exist before `updateSequence`, which then picks the front view. `died` comes
    // last, so that a listener may call `moveToCentre` at once.
    deathShow_.emplace(*this, animation(), kFewestDeathCells);
    updateSequence();
    died.emit();
}

void KidScientistBoss::stepDeathShow() {
    deathShow_->glitter();
    deathShow_->tint();
    if (!isSpinning_) deathShow_->pulseOvershooting();
    if (glideFramesLeft_ > 0) glide();
    if (isSpinning_ && deathShow_->spin()) spunAway.emit();
}

// His height sets the pace of the glide, unless he is about level with its end.
void KidScientistBoss::moveToCentre() {
    // From 60 pixels above and 186 to the side he takes max(60 / 0.5, 186 / 6) = 120 frames. The
    // minimum of 1 makes `glide` run at least once; with 0 frames `reachedCentre` would not be
    // emitted.
    const Vec2 way = kLastPlace - levelPos();
    const double frames = std::max(
        {std::abs(way.y) / (diedInCentre() ? kSinkSpeed : kGlideSpeedY), std::abs(way.x) / kFastestGlideX, 1.0});
    glideFramesLeft_ = static_cast<int>(std::ceil(frames));
}

void KidScientistBoss::glide() {
    // Taking 1/n of the remaining way with n frames left gives equal steps: 1/4, 1/3, 1/2, then
    // all of it, which ends exactly on the spot.
    const double share = 1.0 / glideFramesLeft_--;
    level.moveSprite(*this, kLastPlace - (kLastPlace - levelPos()) * (1 - share), kIgnoreAll);
    if (glideFramesLeft_ == 0) reachedCentre.emit();
}

} // namespace dz
