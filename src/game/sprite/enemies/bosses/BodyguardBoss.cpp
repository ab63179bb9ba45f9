/*
 * Drives one of a pair of bosses as a state machine built from flags. Trigger contacts, wall hits
 * and slam landings leave requests in pending_, spriteUpdate carries them out, and chooseSequence
 * turns the resulting flags into an animation. Some animations move the state on in turn when
 * spriteListener hears them end. The two bosses change each other directly: the runner counts his
 * passes in the jumper's waitCount_ and swaps roles with him, and a blow to one copies health and
 * speed to the other. lead has to link them before startAfterScript, which picks the starting
 * direction from isLeader_.
 */
#include "game/sprite/enemies/bosses/BodyguardBoss.h"

#include "game/Level.h"
#include "game/sprite/enemies/bosses/BodyguardSequences.h"
#include "game/sprite/enemies/projectiles/BGLaser.h"
#include "game/sprite/enemies/projectiles/KSProjectile.h"
#include "game/sprite/enemies/types/WalkingEnemy.h"
#include "game/sprite/util/ScriptZones.h"

namespace dz {
namespace {

constexpr Size kSize{96, 96};
constexpr Rect kBox{34, 20, 27, 64};
// Both boxes end 84 down (20 + 64 and 53 + 31), so changing boxes for a slam leaves his feet at
// the same height.
constexpr Rect kSlamBox{25, 53, 46, 31};
constexpr int kHealth = 12;
constexpr int kAngryHealth = 6;
constexpr int kSpoilLevel = 15;

constexpr double kPace = 2;
constexpr double kAngryPace = 3;
constexpr double kJumpVel = 7.5;
constexpr double kBigJumpVel = 10.5;
constexpr double kBiggerJumpVel = 13;
constexpr double kOffWallVel = 3;
constexpr int kStopsToReversal = 3;

constexpr double kFlatAngle = 14;
constexpr double kSteepAngle = 30;
constexpr Vec2 kMuzzleLeft{-25, -8};
constexpr Vec2 kMuzzleRight{22, -17};
constexpr int kSlamLandings = 3;
constexpr double kArenaCameraY = 988;

constexpr double kWallWaitTime = 1700;
constexpr int kPunchImpactFrame = 5;
constexpr double kFireballDelay = 200;
constexpr double kPunchRecoveryTime = 500;

// Only the twin with directionX -1 fires these, so the negative x offsets lie ahead of him. The
// horizontal speeds are mirrored, 1.7 and 2.1 each way, which sends two shots to either side.
constexpr KSProjectile::Shot kFireballs[] = {
    {{-58, -16}, {1.7, 1}}, {{-58, -32}, {2.1, 1}}, {{-38, -16}, {-1.7, 1}}, {{-38, -32}, {-2.1, 1}}};

constexpr double kDeathStepOffWall = 20;
constexpr int kFewestCrystals = 384;
constexpr int kGlitterCycles = 3;

} // namespace

BodyguardBoss::BodyguardBoss(Level& level, const ObjectRecord& object)
    : Boss(level, object, kHealth), runSpeed_(kPace), laser_(level.spawn<BGLaser>()),
      shake_(level, CameraShake::Axis::Y, kArenaCameraY) {
    showAnimation(bodyguardBossSequences(atlas(AtlasId::NPCSheet), atlas(AtlasId::BossSpritesheet)),
                  {.size = kSize, .layer = layerOf(MapLayer::Sprites)});
    play("wallRight");
    spoilLevel = kSpoilLevel;
    acc = kPace;
    isStarted = false;
    movesFarOffScreen = true;
    WalkingEnemy& walking = moveBy<WalkingEnemy>();
    walking.overrideMoving = true;
    walking.canStart = false;
}

void BodyguardBoss::lead(BodyguardBoss& partner) {
    partner_ = partner;
    partner.partner_ = *this;
    isLeader_ = isJumper_ = quickJump_ = isNextShotFlat_ = true;
}

void BodyguardBoss::startAfterScript() {
    // He starts as if in mid-jump with no sideways speed; isFallingIn_ tells onLanding to give him
    // his first run, left for the leader and right for his partner.
    isStarted = isFallingIn_ = isJumping = isDash_ = true;
    isGrounded = false;
    currentVelX = 0;
    directionX = isLeader_ ? -1 : 1;
    updateSequence();
}

Rect BodyguardBoss::getBoundingBox() const {
    return isSlamming_ ? kSlamBox : kBox;
}

void BodyguardBoss::updateSequence() {
    switchTo(chooseSequence());
}

// On a wall he heads into it and faces away from it.
std::string BodyguardBoss::chooseSequence() const {
    // The order matters because flags overlap. A slam, its wind-up and a punch all happen with
    // isJumping set, and a wall shot with isWallJump_ set, so each must be tested before the
    // plainer state.
    if (isSlamming_) return sided("slam", directionX);
    if (isPreShoot_) return sided("wallShoot", -directionX);
    if (isPreSlamming_) return sided("preSlam", directionX);
    if (isPunching_) return sided("punch", directionX);
    if (isJumping) return sided("jump", directionX);
    if (isTurning) return sided("turn", -directionX);
    if (isWallJump_) return sided("wall", -directionX);
    if (isDance_) return "rainDance";
    if (!isDash_) return sided("walk", directionX);
    return currentVelX == 0 ? "stand" : sided("dash", currentVelX > 0 ? 1 : -1);
}

void BodyguardBoss::spriteUpdate() {
    flash_.update();
    action_.update();
    // A positive currentVelY means he is past the top of the leap. freezeForPunch disarms him, so
    // this fires once for each arming.
    if (isJumping && isPunchArmed_ && currentVelY > 0) freezeForPunch();
    if (std::exchange(pending_.jump, false)) leap(kJumpVel);
    if (std::exchange(pending_.jumpUp, false)) jumpUp();
    // Unlike the others, this request is not cleared here, since takeBigJump may have to keep it
    // for a later update.
    if (pending_.bigJump) takeBigJump();
    if (std::exchange(pending_.biggerJump, false)) leap(kBiggerJumpVel);
    if (std::exchange(pending_.wallHang, false)) hangOnWall();
    if (std::exchange(pending_.stop, false)) startDance();
    shake_.update();
}

void BodyguardBoss::spriteListener(const AnimationEvent& event) {
    if (event.phase == AnimationPhase::Ended && event.sequence == "rainDance") {
        endDance();
    } else if (endsSided(event, "wallShoot")) {
        isPreShoot_ = false;
        shootLaser();
    } else if (endsSided(event, "preSlam")) {
        isPreSlamming_ = false;
        setSlamming(true);
    } else if (isPunchSeq_ && isSided(event.sequence, "punch") && event.frame == kPunchImpactFrame) {
        landPunch();
    }
}

// Getting about

void BodyguardBoss::handleCollisions(const MoveResult& move) {
    for (const Contact& contact : move.contacts) {
        if (const Sprite& other = otherOf(contact); other.isTrigger) obey(static_cast<const Trigger&>(other));
    }
}

// A trigger that has acted rests until another one has.
void BodyguardBoss::obey(const Trigger& trigger) {
    // Triggers count only on the ground, and the last one is remembered by its position, so
    // standing in it for several frames gives one request.
    if (!isGrounded || lastTrigger_ == trigger.levelPos()) return;
    const std::string& kind = trigger.triggerType;
    const auto isForHisRun = [&](std::string_view stem) {
        return currentVelX != 0 && kind == sided(stem, currentVelX > 0 ? 1 : -1);
    };
    // A jump-punch trigger is named after the side of the arena that it lies on.
    const bool isBigJump = (!isPunchSeq_ && kind == sided("bigJump", directionX)) ||
                           (isPunchArmed_ && kind == sided("jumpPunch", -directionX));
    if (isForHisRun("jump")) {
        pending_.jump = true;
    } else if (kind == "jumpUp") {
        pending_.jumpUp = true;
    } else if (isBigJump) {
        pending_.bigJump = true;
    } else if (isForHisRun("biggerJump")) {
        pending_.biggerJump = true;
    } else if (kind == "stop") {
        pending_.stop = true;
    }
    // "megaJump" does nothing but wake the trigger before it.
    if (pending_.jump || pending_.jumpUp || pending_.bigJump || pending_.biggerJump || pending_.stop ||
        kind == "megaJump")
        lastTrigger_ = trigger.levelPos();
}

void BodyguardBoss::leap(double speed) {
    currentVelY = -speed;
    // acc falls back to kPace for the leap even when runSpeed_ has risen; onLanding restores it.
    acc = kPace;
    isJumping = true;
    updateSequence();
}

void BodyguardBoss::jumpUp() {
    currentVelX = 0;
    isDash_ = false;
    isJumpingUp_ = true;
    leap(2 * kJumpVel);
}

// During a jump punch it stays pending until he is armed.
void BodyguardBoss::takeBigJump() {
    if (isPunchSeq_ && !isPunchArmed_) return;
    pending_.bigJump = false;
    // A bouncing slammer, the jumper, and a twin due to punch all leap here. For a plain runner
    // the same trigger is instead the signal to the partner on the wall.
    if (isJumper_ || isSlamming_ || isPunchInit_ || isPunchArmed_) {
        currentVelX = directionX * kPace;
        leap(kBigJumpVel);
    } else {
        passUnderPartner();
    }
}

void BodyguardBoss::onLanding() {
    acc = runSpeed_;
    isJumping = false;
    isGrounded = true;
    if (std::exchange(isFallingIn_, false)) currentVelX = directionX * acc;
    if (std::exchange(isJumpingUp_, false)) {
        isDash_ = isTurning = true;
        updateSequence();
    }
    if (isSlamming_) landSlam();
    if (isPunchSeq_) {
        isDash_ = true;
        acc = runSpeed_;
    }
}

void BodyguardBoss::onWallCollision(WallContact /*contact*/) {
    // The hang itself waits for spriteUpdate. Only a plain run into a wall gets past this test and
    // turns him.
    if (isJumping || pending_.wallHang || isSlamming_ || isTurning) {
        pending_.wallHang = true;
        return;
    }
    acc = runSpeed_;
    isTurning = true;
    // He is armed nowhere else, so after leaving his own wall he must reach another before a
    // jumpPunch trigger counts.
    if (isPunchSeq_) isPunchArmed_ = true;
}

// Every third dance sends him back the way he came, though he still heads the old way.
void BodyguardBoss::startDance() {
    const double way = currentVelX == 0 ? directionX : currentVelX / acc;
    // With a speed of 2 and acc 2, way is 1: the first two dances resume at 2, the third at -2.
    speedAfterDance_ = (++stopCount_ % kStopsToReversal == 0 ? -way : way) * kPace;
    currentVelX = 0;
    isDance_ = true;
    isDash_ = false;
    updateSequence();
}

void BodyguardBoss::endDance() {
    currentVelX = speedAfterDance_;
    isDance_ = false;
    isDash_ = true;
    updateSequence();
}

// On the wall

void BodyguardBoss::hangOnWall() {
    // The side has to be read before the next line zeroes the speed it comes from.
    wallSide_ = currentVelX == 0 ? directionX : currentVelX > 0 ? 1 : -1;
    currentVelX = currentVelY = 0;
    isDash_ = isJumping = hasGravity = false;
    isWallJump_ = true;
    // isWaiting_ outlasts a slam, as only endPunch clears it. Whoever hangs while his partner has
    // it set starts the one timer that releases both, so they set off in the same update.
    if (isPunchInit_) isWaiting_ = true;
    if (partner_ && partner_->isWaiting_) {
        action_.start(kWallWaitTime, [this] {
            partner_->onPunchStart();
            onPunchStart();
        });
    }
    updateSequence();
}

void BodyguardBoss::leaveWall(double speed) {
    acc = speed;
    head(-wallSide_);
    currentVelY = -kOffWallVel;
    // hangOnWall switched gravity off; without this he would never come down.
    hasGravity = isJumping = true;
    isWallJump_ = false;
    level.updateSprite(*this);
    updateSequence();
}

void BodyguardBoss::passUnderPartner() {
    if (!partner_ || !partner_->isWallJump_) return;
    BodyguardBoss& jumper = *partner_;
    // It is the runner's own quickJump_ that counts. If it is false, the first pass makes the
    // jumper's count 1 and he shoots, and the second makes it 2 and he slams; if true, the first
    // pass brings the slam at once.
    const int passesToSlam = quickJump_ ? 1 : 2;
    if (++jumper.waitCount_ < passesToSlam) {
        jumper.isPreShoot_ = true;
        jumper.updateSequence();
    } else if (jumper.waitCount_ == passesToSlam) {
        jumper.bodySlam();
        jumper.isJumper_ = false;
        jumper.waitCount_ = 0;
        jumper.quickJump_ = !jumper.quickJump_;
        isJumper_ = true;
        // Only one of the two carries isPunchInit_ at a time: the new jumper gets it unless the
        // old one still has it.
        if (!jumper.isPunchInit_) isPunchInit_ = true;
    }
}

void BodyguardBoss::shootLaser() {
    const double angle = isNextShotFlat_ ? kFlatAngle : kSteepAngle;
    isNextShotFlat_ = !isNextShotFlat_;
    playSound(Sound::EnemyShoot);
    // On the right wall directionX is 1 but he faces left, hence the left muzzle and the negated
    // direction.
    laser_->onShoot(levelPos() + (directionX == 1 ? kMuzzleLeft : kMuzzleRight), angle, -directionX);
}

// The body slam: a drop from the wall and two bounces

void BodyguardBoss::bodySlam() {
    // Set before leaveWall, whose updateSequence would otherwise choose the jump animation.
    isPreSlamming_ = true;
    leaveWall(kPace);
}

void BodyguardBoss::setSlamming(bool isSlamming) {
    isSlamming_ = isSlamming;
    level.updateSprite(*this);
    updateSequence();
}

void BodyguardBoss::landSlam() {
    if (!shake_.isRunning()) playSound(Sound::Crusher);
    shake_.start();
    // The next update turns this into a bounce while isSlamming_ holds. After the third landing
    // the flag is off, so the request goes through takeBigJump's ordinary test.
    pending_.bigJump = true;
    acc = kPace;
    if (++slamLandings_ < kSlamLandings) return;
    slamLandings_ = 0;
    isDash_ = true;
    setSlamming(false);
}

// The jump punch: off the wall, across to the other, and back to the middle in one leap

void BodyguardBoss::onPunchStart() {
    isPunchSeq_ = true;
    isPunchInit_ = false;
    leaveWall(runSpeed_);
}

void BodyguardBoss::freezeForPunch() {
    currentVelX = currentVelY = 0;
    hasGravity = isPunchArmed_ = false;
    isPunching_ = true;
    updateSequence();
}

void BodyguardBoss::landPunch() {
    // The animation holds on the impact frame until endPunch plays it again, after both delays.
    animation().pause();
    if (directionX == 1) flash_.show(*this);
    action_.start(kFireballDelay, [this] {
        // Both twins run this, and direction splits the work: the one heading right showed the
        // flash and becomes the jumper, the one heading left fires. isDead is checked again
        // because the delay may outlive him.
        isJumper_ = directionX == 1;
        if (!isJumper_ && !isDead) shootFireballs();
        action_.start(kPunchRecoveryTime, [this] { endPunch(); });
    });
}

void BodyguardBoss::shootFireballs() {
    for (const KSProjectile::Shot& shot : kFireballs)
        KSProjectile::fire(*this, KSProjectile::Kind::Plain, shot);
}

void BodyguardBoss::endPunch() {
    animation().play();
    isPunchSeq_ = isPunchArmed_ = isPunching_ = isWaiting_ = false;
    // He is still in the air here, so jumping and gravity come back together, and onLanding
    // finishes the leap.
    isDash_ = isJumping = hasGravity = true;
    currentVelX = directionX * acc;
    updateSequence();
}

// Health and death

bool BodyguardBoss::acceptsBlow(const DamageInfo& blow) const {
    return !(blow.isJumpAttack && isSlamming_);
}

void BodyguardBoss::onTakeDamage(const DamageInfo& blow) {
    Enemy::onTakeDamage(blow);
    // Health is shared, so one death must bring the other.
    if (isDead && partner_) partner_->onDeath();
}

void BodyguardBoss::onDamage() {
    // From 6 of 12 health the pace is 3 instead of 2. It takes hold when acc is next set from
    // runSpeed_, at a landing, a wall or the start of a punch.
    if (health <= kAngryHealth) runSpeed_ = kAngryPace;
    if (!partner_) return;
    partner_->health = health;
    partner_->runSpeed_ = runSpeed_;
}

void BodyguardBoss::spriteOnDeath() {
    flash_.hide();
    // Moves him 20 away from the wall: with wallSide_ 1, to the left.
    if (isWallJump_) level.sendSpriteNow(*this, levelPos() - Vec2{wallSide_ * kDeathStepOffWall, 0});
    // Both twins die, but the victory must be declared once.
    if (isLeader_) {
        declareVictory(Achievement::BgBoss);
        defeated.emit();
    }
    updateSequence();
    deathShow_.emplace(*this, animation(), kFewestCrystals);
}

void BodyguardBoss::spriteDeadUpdate() {
    // A punch under way when he dies still runs on to endPunch.
    action_.update();
    BossDeathShow& show = *deathShow_;
    show.glitter();
    show.tint();
    if (show.glitterCycles() < kGlitterCycles) return show.pulse();

    if (!show.hasSpun()) changeLayer(MapLayer::Player);
    // spin comes first in the test so that the partner spins too. It returns true on a single
    // frame, so the leader completes the level once.
    if (!show.spin() || !isLeader_) return;
    vanished.emit();
    setVisible(false);
    partner_->setVisible(false);
    level.onLevelComplete({.skipAnimation = true});
}

} // namespace dz
