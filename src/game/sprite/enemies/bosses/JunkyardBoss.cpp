/*
 * Runs a boss made of an unseen core and three sprites, wheels, body and eye, which are moved to
 * the core's position. Walls, ledges and blows go through meet, which asks for a reversal or, in a
 * dash, a crash. reverse counts the turns and starts either an eye action or the wind-up to a
 * dash, and a crash leads through a stun to turnCompleted, which faces it the other way. Script
 * callbacks frame the fight, at the intro wall and after the death.
 */
#include "game/sprite/enemies/bosses/JunkyardBoss.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/enemies/bosses/JunkyardBossEye.h"
#include "game/sprite/enemies/bosses/JunkyardBossParts.h"
#include "game/sprite/enemies/projectiles/JYBossProjectile.h"
#include "game/sprite/enemies/types/WalkingEnemy.h"
#include "game/sprite/util/Groups.h"
#include "platform/time/Random.h"

namespace dz {
namespace {

constexpr int kHealth = 5;
constexpr int kSpoilLevel = 15;
constexpr double kRollSpeed = 1.3;
constexpr double kEntranceSpeed = 1;
constexpr double kDashSpeed = 3;
constexpr double kShakeCentre = 682.5;

// It dashes at every reversal whose count is a multiple of the interval. All are even, so it dashes from an edge.
constexpr int kFirstDashInterval = 4;
// Each entry sets the wait for the dash after the current one. The first dash comes at the fourth
// reversal, the next at the second after the turn, and the list starts again after six dashes.
constexpr std::array kDashIntervals{2, 4, 4, 2, 4, 6};

// The eye's next action is drawn from the fireball's code to the last; those between are blinks.
constexpr int kFlameCode = 1;
constexpr int kFireballCode = 3;
constexpr int kLastBlinkCode = 7;

constexpr double kActionDelay = 700;
constexpr double kAfterCrashDelay = 400;
constexpr double kStunTime = 1200;
constexpr double kRetaliationDelay = 100;

constexpr Vec2 kSpotOffset{43, -30}; // behind and above its centre
constexpr double kReversingSpotX = 55;
constexpr double kFireballSpeedX = 1.6;

constexpr int kLatestBurst = 400;
constexpr double kBlowApartDelay = 450;
constexpr double kVanishDelay = 250;
constexpr double kHandOverDelay = 4000;
constexpr double kDirectorDelay = 10;
constexpr std::array kBlastColumns{40.0, 16.0, -8.0, -32.0, -56.0};
constexpr std::array kBlastRows{72.0, 48.0, 24.0, 0.0};
constexpr double kOpenedWallX = 144;

// A blow turns it as a wall would, so it stands among the walls' names.
constexpr std::string_view kBlow = "hit";

template <std::size_t Count>
double anyOf(const std::array<double, Count>& values, Random& random) {
    // between includes its upper end, so the last index is Count - 1.
    return values[random.between(0, static_cast<int>(Count) - 1)];
}

} // namespace

JunkyardBoss::JunkyardBoss(Level& level, const ObjectRecord& object)
    : Boss(level, object, kHealth), dashInterval_(kFirstDashInterval),
      shake_(level, CameraShake::Axis::X, kShakeCentre) {
    name = "junkyardBoss";
    showNothing({.size = kSize});
    setBoundingBox({55, 0, 113, 192});
    spoilLevel = kSpoilLevel;
    acc = kRollSpeed;
    isJunkyardBoss = isInvincible = true;
    properties.set("directionX", -1.0);
    // walking_ and the three parts must exist before updateSequence is called, as it uses them.
    walking_ = &moveBy<WalkingEnemy>();
    walking_->canStart = false;

    wheels_ = level.spawn<JunkyardBossWheels>(*this);
    body_ = level.spawn<JunkyardBossBody>(*this);
    eye_ = level.spawn<JunkyardBossEye>(*this);
    updateSequence();
}

void JunkyardBoss::driveIn() {
    // Only the first call looks up the arena; a later one just sets the boss rolling again, for
    // example after onSceneShoot has halted it.
    if (!std::exchange(walking_->canStart, true)) findArena();
    isStarted = true;
    currentVelX = -kEntranceSpeed;
    updateSequence();
}

void JunkyardBoss::findArena() {
    centreLeft_ = level.sprites.named("enemyWallCentreLeft");
    centreRight_ = level.sprites.named("enemyWallCentreRight");
    if (updateGroupName) group_ = GroupUpdater::named(level, *updateGroupName);
    if (!group_) return;
    group_->addSprite(*wheels_);
    group_->addSprite(*body_);
    group_->addSprite(*eye_);
}

void JunkyardBoss::halt() {
    currentVelX = 0;
    wheels_->animation().pause();
}

void JunkyardBoss::onSceneShoot() {
    eye_->aimFlame();
    eye_->shootFire();
    halt();
    playSound(Sound::FireAttack);
}

void JunkyardBoss::init() {
    directionX = 1;
    currentVelX = kEntranceSpeed;
    // directionX has to be set first, since it is passed on to the wheels.
    updateSequence();
    eye_->arm();
}

void JunkyardBoss::spriteUpdate() {
    dashTimer_.update();
    actionTimer_.update();
    shortTimer_.update();
    if (isTurning) reverse();
    shake_.update();
}

// A dash that a blow has cut short can leave it astride a centre wall as that comes up again.
Response JunkyardBoss::filter(Sprite& other) {
    // The query asks whether this very wall lies within the box. Once the boss is clear of it, the
    // usual rules apply again.
    const bool isCentreWall = &other == centreLeft_.get() || &other == centreRight_.get();
    if (isCentreWall && !level.query(box(), [&other](Sprite& found) { return &found == &other; }).empty())
        return Response::Ignore;
    return Enemy::filter(other);
}

void JunkyardBoss::onWallCollision(WallContact contact) {
    if (contact.wall == nullptr) {
        meet(contact.isLedge ? "ledge" : "");
    } else if (contact.wall->name != "enemyWallIntro") {
        meet(contact.wall->name);
    } else if (script.hitWall) {
        script.hitWall();
    }
}

void JunkyardBoss::meet(std::string_view obstacle) {
    // Contact can last for many frames, so the same obstacle counts once until another comes
    // between.
    if (obstacle == lastContact_) return;
    // In a dash it does not reverse at once: crash stops it, and the turn follows the stun.
    isTurning = !isDashing_;
    if (isDashing_) crash();
    if (std::exchange(isAfterCrash_, false)) {
        // This must read lastContact_ before it is replaced below, as it tells which end the crash
        // was at. After a crash at the retractable wall, the right centre wall comes up.
        if (lastContact_ == "retractableWall") setCentreWall(1, true);
        if (lastContact_ == "enemyWallRight") setCentreWall(-1, true);
        turnCount_ = 0;
    }
    lastContact_ = obstacle;
}

void JunkyardBoss::setCentreWall(int side, bool isUp) {
    if (const Handle<Sprite>& wall = side == 1 ? centreRight_ : centreLeft_) wall->collisionDisabled = !isUp;
}

// It changes gear without turning round.
void JunkyardBoss::reverse() {
    directionX = -directionX;
    currentVelX = directionX * acc;
    // Cleared before updateSequence, which does nothing while isTurning is set.
    isTurning = false;
    updateSequence();
    // With an interval of 4, reversals 1 to 3 bring an eye action and the fourth a wind-up.
    if (++turnCount_ % dashInterval_ == 0) return windUp();
    actionTimer_.start(kActionDelay, [this] { eyeAction(nextEyeAction_); });
}

void JunkyardBoss::eyeAction(int code) {
    if (code < kFireballCode) {
        eye_->aimFlame();
    } else if (code == kFireballCode) {
        eye_->shootProjectile();
    } else {
        eye_->blink();
    }
    // Drawn now for next time. The draw starts at the fireball, so a drawn action is never a
    // flame.
    nextEyeAction_ = app().random().between(kFireballCode, kLastBlinkCode);
}

void JunkyardBoss::windUp() {
    halt();
    eyeAction(kFlameCode);
    dashTimer_.start(kActionDelay, [this] { dashForward(); });
}

void JunkyardBoss::dashForward() {
    isDashing_ = true;
    dashInterval_ = kDashIntervals[dashCount_++ % kDashIntervals.size()];
    // Opens the centre wall on the side it faces, so that it can cross to the other half.
    // turnCompleted raises the one on its new side.
    setCentreWall(faceX, false);
    currentVelX = directionX * kDashSpeed;
}

void JunkyardBoss::crash() {
    isDashing_ = false;
    playSound(Sound::Crusher);
    halt();
    shake_.start();
    // The flag comes up well before the stun ends, and the first new contact after that resets the
    // walls and the count.
    shortTimer_.start(kAfterCrashDelay, [this] { isAfterCrash_ = true; });
    actionTimer_.start(kStunTime, [this] {
        body_->showTurnAnimation();
        level.updateSprite(*wheels_);
    });
}

void JunkyardBoss::turnCompleted() {
    isTurning = false;
    turnCount_ = 0;
    // faceX changes first because the eye's update and the choice of centre wall below follow the
    // new side.
    faceX = -faceX;
    level.updateSprite(*wheels_);
    level.updateSprite(*eye_);
    directionX = -directionX;
    currentVelX = directionX * acc;
    eye_->showClosed();
    body_->showRolling();
    setCentreWall(faceX, true);
    // The wheels would otherwise show their old side for a frame.
    updateSequence();
}

// Struck while rolling, it backs to the edge behind it and dashes from there.
void JunkyardBoss::onDamage() {
    // While it stands still, in a stun or winding up, a blow does not alter its course.
    if (currentVelX == 0) return;
    if (faceX == directionX) {
        meet(kBlow);
        // Reversing for the blow makes the count -1, and the edge behind makes it 0, a multiple of
        // any interval, so it winds up there. When it is already backing, only the edge is left,
        // hence -1 below.
        turnCount_ = -2;
    } else {
        turnCount_ = -1;
    }
    shortTimer_.start(kRetaliationDelay, [this] { eye_->aimFlame(); });
}

Image* JunkyardBoss::getBody() const {
    return &body_->animation();
}

void JunkyardBoss::updateSequence() {
    if (isTurning) return;
    if (!walking_->canStart || currentVelX == 0) {
        wheels_->stand();
    } else {
        wheels_->roll(directionX, isDashing_);
    }
}

// Has to come after afterSpriteMove in a frame, which measures the step from the body's old
// position.
void JunkyardBoss::updateAfterPlayer() {
    level.moveSprite(*wheels_, levelPos() + JunkyardBossWheels::kOffset);
    level.moveSprite(*body_, levelPos());
    level.moveSprite(*eye_, levelPos());
}

// The deck is still where it was last frame, so the difference is this frame's step.
void JunkyardBoss::afterSpriteMove() {
    // Carries a hero who stands on the deck: if the boss went from 100 to 101.3, his base speed is
    // 1.3.
    if (body_->playerIsOnTop == true) hero().baseSpeedX = levelPosX() - body_->levelPosX();
}

void JunkyardBoss::onShootFire(Sprite& flame) {
    if (group_) group_->addSprite(flame);
}

void JunkyardBoss::onShootProjectile() {
    // True when it rolls backwards, towards the spot behind the eye. With the eye at 200 and faceX
    // -1, the shot starts at 255 when it moves right and at 243 when it moves left.
    const bool isSpotLeading = (currentVelX > 0) == (faceX == -1);
    const Vec2 eyeCentre = eye_->levelPos();
    const Vec2 start{eyeCentre.x - faceX * (isSpotLeading ? kReversingSpotX : kSpotOffset.x),
                     levelPosY() + kSpotOffset.y};
    const bool isHeroLeft = hero().levelPosX() < eyeCentre.x - faceX * kSpotOffset.x;
    auto& fireball = level.spawn<JYBossProjectile>(start, isHeroLeft ? -kFireballSpeedX : kFireballSpeedX);
    playSound(Sound::EnemyShoot);
    fireball.onShoot();
}

// Each part counts as a kill of its own.
void JunkyardBoss::spriteOnDeath() {
    eye_->onDeath();
    wheels_->onDeath();
    body_->onDeath();
    if (ItemSprite* ability = hero().itemSprite()) ability->onLevelEnd();
    declareVictory(Achievement::JyBoss);
    playSound(Sound::BossDead);
    changeLayer(MapLayer::Player);
    hero().view().setAlpha(1);
    disarmLevel();
    handOverTimer_.start(kHandOverDelay, [this] { handOver(); });
}

// Nothing may hurt the hero now, or keep him from the ground.
void JunkyardBoss::disarmLevel() {
    level.sprites.forEach([](Sprite& sprite) {
        const bool isOpenedWall = sprite.isWall && sprite.levelPosX() == kOpenedWallX;
        // The opened wall is recognised by its exact x position, so moving it in the level means
        // changing kOpenedWallX.
        if (isOpenedWall || sprite.isProjectile || sprite.isEnemy || sprite.isLadder || sprite.isFallingPlatform)
            sprite.collisionDisabled = true;
        if (sprite.isProjectile && sprite.hasView()) sprite.setVisible(false);
    });
}

void JunkyardBoss::showDeathEffect() {
    body_->offCollision();
    Random& random = app().random();
    for (TimerSlot& burst : burstTimers_) {
        const Vec2 offset{anyOf(kBlastColumns, random), anyOf(kBlastRows, random)};
        // The last single burst comes by 400, ahead of the full blast at 450.
        burst.start(random.between(0, kLatestBurst), [this, offset] { explodeAt(offset); });
    }
    wreckTimer_.start(kBlowApartDelay, [this] { blowApart(); });
}

void JunkyardBoss::explodeAt(Vec2 offset) {
    level.spawn<Effect>(EffectKind::SmallExplosion, levelPos() + offset);
}

void JunkyardBoss::blowApart() {
    for (const double x : kBlastColumns) {
        // 20 blasts cover the whole grid, and two more climb above its rear column, which is -56
        // when it faces right.
        for (const double y : kBlastRows)
            explodeAt({x, y});
    }
    const double towerX = faceX == 1 ? kBlastColumns.back() : kBlastColumns.front();
    explodeAt({towerX, -kTileSize});
    explodeAt({towerX, -2 * kTileSize});
    // The parts stay visible under the blasts for another 250. The timer can be used again, as its
    // first job is the one running now.
    wreckTimer_.start(kVanishDelay, [this] {
        eye_->setVisible(false);
        body_->setVisible(false);
        wheels_->setVisible(false);
    });
}

void JunkyardBoss::spriteDeadUpdate() {
    wreckTimer_.update();
    for (TimerSlot& burst : burstTimers_)
        burst.update();
    handOverTimer_.update();
}

void JunkyardBoss::handOver() {
    level.disableSystemRuntime = level.disableGameLoop = true;
    // The timers above advance only through spriteDeadUpdate, so with the game loop now disabled
    // the last step goes through after instead.
    after(kDirectorDelay, [this] {
        if (script.bossDead) script.bossDead();
        level.controls->fadeOut();
        level.controls->disableDpad();
    });
}

} // namespace dz
