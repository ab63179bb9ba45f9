#include "game/sprite/enemies/bosses/JunkyardBossEye.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/enemies/bosses/JunkyardBoss.h"

#include <fmt/core.h>

#include <cmath>

namespace dz {
namespace {

constexpr double kActionTime = 1600;
constexpr double kFirstBlinkDelay = 1500;
constexpr int kOpenNozzleFrames = 9;
constexpr int kFlameFrame = 7;
constexpr int kFireballFrame = 5;
constexpr int kFirstOpenFrame = 4;
constexpr int kLastOpenFrame = 10;

// The boxes are those of a machine that faces left.
constexpr Rect kEyeBox{146, 59, 13, 15};
constexpr Rect kFlameBoxes[] = {{148, 65, 3, 3},  {139, 64, 5, 5},  {131, 62, 9, 9},  {106, 59, 30, 16},
                                {98, 59, 32, 16}, {95, 54, 24, 25}, {84, 59, 30, 16}, {75, 59, 35, 16},
                                {80, 54, 24, 25}, {66, 58, 30, 16}, {55, 58, 35, 16}, {55, 58, 35, 16}};

constexpr Size kFlameSize{223, 168};
constexpr double kFlameTime = 800;
constexpr int kFirstHotFrame = 3;
constexpr double kPushSpeed = 6;
constexpr double kPushRange = 156;
constexpr double kLeftmostPushX = 182;

Rect turnedTo(Rect box, int faceX) {
    if (faceX == 1) box.x = JunkyardBoss::kSize.width - box.right();
    return box;
}

void addEyeSequences(Sequences& to, const Atlas& art, const std::string& side) {
    const auto frame = [&](std::string_view pose, std::string_view number) {
        return art.frame(fmt::format("JunkyardBossFlameSpot{}{}{}", pose, side, number));
    };
    const ImageFrame shut = frame("Closed", "01");
    const ImageFrame ajar = frame("Closed", "03");
    const ImageFrame wide = frame("Blink", "01");
    const ImageFrame half = frame("Blink", "02");
    std::vector<ImageFrame> shot{shut, frame("Closed", "02")};
    shot.insert(shot.end(), kOpenNozzleFrames, frame("Open", ""));
    shot.insert(shot.end(), {frame("Closed", "02"), shut});

    to.push_back({"closed" + side, {shut}, 0, kOnce});
    to.push_back({"blink" + side,
                  {shut, ajar, half, wide, wide, wide, half, wide, wide, wide, half, ajar, shut},
                  kActionTime,
                  kOnce});
    to.push_back({"shoot" + side, shot, kActionTime, kOnce});
    to.push_back({"shootProjectile" + side, shot, kActionTime, kOnce});
}

} // namespace

JunkyardBossEye::JunkyardBossEye(Level& level, JunkyardBoss& machine)
    : JunkyardBossPart(level, machine, "junkyardBossEye", {}, JunkyardBoss::kSize) {
    isJunkyardBossEye = true;
    Sequences sequences;
    for (const char* side : {"", "Right"})
        addEyeSequences(sequences, atlas(AtlasId::BossSpritesheet), side);
    show(std::move(sequences));
}

Rect JunkyardBossEye::getBoundingBox() const {
    return turnedTo(kEyeBox, boss ? boss->faceX : -1);
}

void JunkyardBossEye::update() {
    if (isDead) return;
    firstBlink_.update();
    if (boss->isStarted && !std::exchange(hasWoken_, true)) firstBlink_.start(kFirstBlinkDelay, [this] { blink(); });
}

void JunkyardBossEye::spriteListener(const AnimationEvent& event) {
    if (!isArmed_) return;
    if (event.sequence == facing("blink")) {
        isOpen = event.frame >= kFirstOpenFrame && event.frame <= kLastOpenFrame;
    } else if (event.sequence == facing("shoot") && event.frame == kFlameFrame) {
        shootFire();
    } else if (event.sequence == facing("shootProjectile") && event.frame == kFireballFrame) {
        boss->onShootProjectile();
    }
}

void JunkyardBossEye::shootFire() {
    playSound(Sound::FireAttack);
    boss->onShootFire(level.spawn<JunkyardBossFire>(*boss));
}

void JunkyardBossEye::onTakeDamage(const DamageInfo& blow) {
    if (!isOpen) return;
    isOpen = false;
    showClosed();
    if (blow.attackDirection == -boss->faceX) boss->onTakeDamage(blow);
}

JunkyardBossFire::JunkyardBossFire(Level& level, JunkyardBoss& machine)
    : Sprite(level, "junkyardBossFire", objectAt(machine.eye().levelPos(), kFlameSize, level.layerOf(MapLayer::Items))),
      boss_(machine), direction_(machine.faceX) {
    isNonSolidCollidable = collisionDisabled = alwaysUpdate = true;
    const std::string side = direction_ == 1 ? "Right" : "";
    auto frames = atlas(AtlasId::BossSpritesheet).frames("JunkyardBossFlameSpotAttack" + side, 2, 12);
    frames.push_back(frames.back());
    showAnimation({{"animate" + side, std::move(frames), kFlameTime, kOnce}}, {.size = kFlameSize}).play();
}

Rect JunkyardBossFire::getBoundingBox() const {
    return turnedTo(kFlameBoxes[animation().frame() - 1], direction_);
}

void JunkyardBossFire::onAnimation(const AnimationEvent& event) {
    if (event.phase == AnimationPhase::Ended) {
        isNonSolidCollidable = false;
        setVisible(false);
        return;
    }
    if (event.frame >= kFirstHotFrame) collisionDisabled = false;
    level.updateSprite(*this);
}

void JunkyardBossFire::update() {
    Player& victim = hero();
    if (!isNonSolidCollidable && !isPushing_ && !victim.isBeingPushed) removeSoon();
    if (!isPushing_ || !isPushOver()) return;
    isPushing_ = victim.isBeingPushed = false;
    victim.windSpeedX = victim.currentVelY = 0;
}

// A wall ends the push too: the hero would hang there until the machine had rolled out of range.
bool JunkyardBossFire::isPushOver() const {
    const double x = hero().levelPosX();
    const JunkyardBossEye& eye = boss_->eye();
    return isHeldByWall_ || std::abs(x - eye.levelPosX()) > kPushRange || x < kLeftmostPushX || eye.isDead;
}

// The machine has placed its eye by now.
void JunkyardBossFire::updateAfterPlayer() {
    level.sendSpriteNow(*this, boss_->eye().levelPos());
    if (isPushing_) isHeldByWall_ = std::exchange(lastHeroX_, hero().levelPosX()) == hero().levelPosX();
}

void JunkyardBossFire::onCollision(Player& hero, const Contact& /*contact*/) {
    if (hero.isInvincible || hero.isGettingHit || hero.isBeingPushed) return;
    boss_->body().offCollision();
    if (ItemSprite* ability = hero.itemSprite()) ability->onPush();
    hero.windSpeedX = kPushSpeed * direction_;
    isPushing_ = hero.isBeingPushed = true;
    hero.onTakeDamage(damage, this);
}

} // namespace dz
