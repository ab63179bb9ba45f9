/*
 * Sweeps one flame out from the eye, hurts the hero it touches and drives him off with a wind
 * speed until he is out of range, stopped by a wall or too far left. The sprite outlives its
 * picture: at the end of the animation it only hides, and update removes it once no push is under
 * way. After the player has moved, it is put back on the eye and checks whether the hero is stuck.
 */
#include "game/sprite/enemies/bosses/JunkyardBossFire.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/enemies/bosses/JunkyardBoss.h"
#include "game/sprite/enemies/bosses/JunkyardBossEye.h"
#include "game/sprite/enemies/bosses/JunkyardBossParts.h"

#include <cmath>

namespace dz {
namespace {

constexpr Rect kBoxes[] = {{148, 65, 3, 3},  {139, 64, 5, 5},  {131, 62, 9, 9},  {106, 59, 30, 16},
                           {98, 59, 32, 16}, {95, 54, 24, 25}, {84, 59, 30, 16}, {75, 59, 35, 16},
                           {80, 54, 24, 25}, {66, 58, 30, 16}, {55, 58, 35, 16}, {55, 58, 35, 16}};

constexpr Size kSize{223, 168};
constexpr double kTime = 800;
constexpr int kFirstHotFrame = 3;
constexpr double kPushSpeed = 6;
constexpr double kPushRange = 156;
constexpr double kLeftmostPushX = 182;

} // namespace

JunkyardBossFire::JunkyardBossFire(Level& level, JunkyardBoss& machine)
    : Sprite(level, "junkyardBossFire", objectAt(machine.eye().levelPos(), kSize, level.layerOf(MapLayer::Items))),
      boss_(machine), direction_(machine.faceX) {
    isNonSolidCollidable = collisionDisabled = alwaysUpdate = true;
    const std::string side = direction_ == 1 ? "Right" : "";
    auto frames = atlas(AtlasId::BossSpritesheet).frames("JunkyardBossFlameSpotAttack" + side, 2, 12);
    // Pictures 2 to 12 are 11 frames. Repeating the last makes 12, one for each entry of kBoxes,
    // which is indexed by frame number less one.
    frames.push_back(frames.back());
    showAnimation({{"animate" + side, std::move(frames), kTime, kOnce}}, {.size = kSize}).play();
}

Rect JunkyardBossFire::getBoundingBox() const {
    return facingBox(kBoxes[animation().frame() - 1], direction_);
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
    // Removal waits for the push, because this sprite is what clears the hero's wind and pushed
    // state. A push that ends below leaves the removal to a later update.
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
    // The same x on two checks running means a wall holds him. lastHeroX_ starts empty, and an
    // empty optional equals no number, so the first check cannot end the push.
    if (isPushing_) isHeldByWall_ = std::exchange(lastHeroX_, hero().levelPosX()) == hero().levelPosX();
}

void JunkyardBossFire::onCollision(Player& hero, const Contact& /*contact*/) {
    if (hero.isInvincible || hero.isGettingHit || hero.isBeingPushed) return;
    // Ends his ride before the wind takes hold. It does nothing if he is not on the deck.
    boss_->body().offCollision();
    if (ItemSprite* ability = hero.itemSprite()) ability->onPush();
    hero.windSpeedX = kPushSpeed * direction_;
    // While this is set, the test at the top keeps a flame from hitting him again.
    isPushing_ = hero.isBeingPushed = true;
    hero.onTakeDamage(damage, this);
}

} // namespace dz
