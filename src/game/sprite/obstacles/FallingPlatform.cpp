/*
 * Waits for the hero to stand on it, crumbles for a moment, then drops through everything and
 * later returns to its starting place. Both onCollision() and watchHero() lead to stepOn(), which
 * starts dropTimer_; when that runs out, isDropping makes update() move the block. Once it is out
 * of sight, resetTimer_ leads to resetPlatform(). While playerIsOnTop holds, the hero's baseSpeedY
 * is kept in step with the block.
 */
#include "game/sprite/obstacles/FallingPlatform.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kCrumbleTime = 350;
constexpr double kResetTime = 1500;
constexpr double kRetryTime = 500;
constexpr double kFadeStep = 0.05;
// Centre to centre, within which it looks for the hero; and how far above its top it finds him.
constexpr Vec2 kWatchRange{24, 36};
constexpr double kWatchRise = 6;

} // namespace

FallingPlatform::FallingPlatform(Level& level, const ObjectRecord& object) : Sprite(level, "fallingPlatform", object) {
    isSolid = isFallingPlatform = true;
    alwaysUpdate = false;
    gravity = 0.1;
    onCollisionOffset = 3;
    const Atlas& art = atlas(AtlasId::ObstaclesSheet);
    showAnimation({{"normal", art.frames("FallingPlatform", {1}), 0, kOnce},
                   {"falling", art.frames("FallingPlatform", 1, 6), 300, kOnce}},
                  {.size = {kTileSize, kTileSize}});
    if (properties.has("disabled")) {
        // With isDestroyedByEnemy_ set, update() does not look for the hero and breakPlatform()
        // returns at once.
        collisionDisabled = isDestroyedByEnemy_ = true;
        setVisible(false);
    }
}

void FallingPlatform::breakPlatform() {
    if (std::exchange(isDestroyedByEnemy_, true)) return;
    collisionDisabled = true;
    resetTimer_.cancel();
    if (view().isVisible) play("falling");
    if (playerIsOnTop == true) {
        offCollision();
        hero().baseSpeedY = 0;
        playerIsOnTop = false;
    }
    level.spawn<Effect>(EffectKind::BigSmokeFast, levelPos());
    // This takes over dropTimer_, so a block that was still crumbling is hidden instead of
    // starting to drop.
    dropTimer_.start(kCrumbleTime, [this] { setVisible(false); });
}

void FallingPlatform::update() {
    dropTimer_.update();
    resetTimer_.update();

    const ostrel::MapRecord& map = *level.ostrel.getMap();
    const bool isBelowMap = levelPosY() >= (map.height - map.locOffsetY) * map.tileheight;
    if (isBelowMap) setVisible(false);
    // A running timer is left alone, or the wait would start afresh on each update. The retry in
    // resetPlatform() relies on this too, as isDropping is still set then.
    if (isDropping && (!isOnScreen || isBelowMap) && !resetTimer_.isRunning())
        resetTimer_.start(kResetTime, [this] { resetPlatform(); });
    if (view().alpha() < 1) view().setAlpha(std::min(view().alpha() + kFadeStep * dt(), 1.0));
    if (isDropping) drop();
    if (!isDestroyedByEnemy_) watchHero();
}

void FallingPlatform::onCollision(Player& /*hero*/, const Contact& contact) {
    // A normal of 1 means that the hero has hit the underside. stepOn() turns away contacts at the
    // sides by comparing his feet with the block's top.
    if (contact.normal.y != 1) stepOn(contact.itemRect, contact.otherRect);
}

void FallingPlatform::offCollision() {
    hero().setIsOnSprite(false);
}

void FallingPlatform::stepOn(const Rect& heroBox, const Rect& ownBox) {
    if (heroBox.bottom() > ownBox.top()) return;
    playerIsOnTop = true;
    if (!isAtRest()) return;
    play("falling");
    // The drop and the reset timer have to go on once the block is off screen.
    alwaysUpdate = true;
    dropTimer_.start(kCrumbleTime, [this] { isDropping = true; });
}

bool FallingPlatform::isAtRest() const {
    // "falling" remains the sequence until resetPlatform() plays "normal", so this stays false
    // through the whole drop, even with no timer running.
    return sequence() != "falling" && !dropTimer_.isRunning() && !resetTimer_.isRunning();
}

void FallingPlatform::drop() {
    currentVelY = std::min(currentVelY + gravity * dt(), maxVelY);
    const double step = currentVelY * dt();
    // Set before the block moves, so that the hero sinks at least as fast as the block. A greater
    // speed of his own is kept.
    if (playerIsOnTop == true) hero().baseSpeedY = std::max(hero().baseSpeedY, step);
    level.moveSprite(*this, levelPos() + Vec2{0, step}, kIgnoreAll);
}

// A carried hero makes no contacts of his own, so the block has to look for him.
void FallingPlatform::watchHero() {
    const Vec2 distance = hero().levelPos() - levelPos();
    const bool isNear = std::abs(distance.x) < kWatchRange.x && std::abs(distance.y) < kWatchRange.y;
    if (playerIsOnTop != true && !(isNear && isAtRest())) return;

    // drop() has already moved the block in this update, so the hero may be a step behind. At a
    // baseSpeedY of 2 the search box is raised by 6 + 2 = 8.
    const Rect footing = box().movedBy({0, -kWatchRise - hero().baseSpeedY});
    if (!level.query(footing, [](Sprite& other) { return other.isPlayer; }).empty()) {
        stepOn(hero().box(), box());
    } else if (playerIsOnTop == true) {
        playerIsOnTop = false;
        hero().baseSpeedY = 0;
    }
}

void FallingPlatform::resetPlatform() {
    const Vec2 home = object.centre();
    // An item or enemy in the way puts off the return, and nothing of the block's state changes
    // until the place is free.
    if (!level.query(boxAt(home), [](Sprite& other) { return other.isItem || other.isEnemy; }).empty()) {
        resetTimer_.start(kRetryTime, [this] { resetPlatform(); });
        return;
    }
    play("normal");
    currentVelY = 0;
    // Starting from 0 sets off the fade in update(), which takes 20 updates when dt() is 1.
    view().setAlpha(0);
    setVisible(true);
    isDestroyedByEnemy_ = alwaysUpdate = collisionDisabled = isDropping = false;
    level.sendSpriteNow(*this, home);
}

} // namespace dz
