/*
 * Steps the other sprites, the update listeners and the hero before the camera, tile map and
 * background, so that the view follows what has already moved. A cycling counter decides which
 * frames do the slower work. Screen flags set on a classifying frame stay in force until the next
 * one, and help choose which sprites animate and update.
 */
#include "game/MainLoop.h"

#include "game/CountDownTimer.h"
#include "game/Hud.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/util/Camera.h"
#include "ostrel/Ostrel.h"

namespace dz {
namespace {

constexpr int kClassifyPeriod = 10;
constexpr int kClockPeriod = 15;
constexpr Vec2 kNearMargin{9 * kTileSize, 6 * kTileSize};

void classify(Sprite& sprite, const Rect& screen) {
    sprite.isNearScreen = Level::isSpriteOnScreen(sprite, screen, kNearMargin);
    sprite.isOnScreen = sprite.isNearScreen && Level::isSpriteOnScreen(sprite, screen);
    sprite.isFarOffScreen = !sprite.isNearScreen;
    if (sprite.isNearScreen) {
        sprite.unpauseAnimation();
    } else if (!sprite.movesFarOffScreen) {
        sprite.pauseAnimation(false);
    }
}

bool wantsUpdate(const Sprite& sprite) {
    return (sprite.isOnScreen || sprite.alwaysUpdate || (sprite.updateNearScreen && sprite.isNearScreen)) &&
           sprite.has(Hook::Update) && !sprite.updateGroupName && !sprite.isDestroyed();
}

} // namespace

MainLoop::MainLoop(Level& level, const CountDownTimer& countDown)
    : Mortal(level.runtime()), level_(level), countDown_(countDown) {}

void MainLoop::step() {
    stepSprites();
    level_.stepUpdateListeners();
    if (!level_.disableUpdates && !level_.isDestroyed()) stepHero();
    // The steps above can leave the level destroyed, so this is checked again before its camera
    // and HUD are touched.
    if (level_.isDestroyed()) return;

    if (level_.camera) level_.camera->update();
    if (alternator_ % kClockPeriod == 0) level_.hud->updateTime(countDown_.getTimeRemaining());
    level_.ostrel.update(level_.camera.get());
    level_.update();
    level_.updateBackground();
    // Runs from 1 to 30 and back to 1, never 0: at 30, 30 % 30 + 1 = 1. Classifying falls on 10,
    // 20 and 30, the clock on 15 and 30.
    alternator_ = alternator_ % kFramesPerSecond + 1;
}

void MainLoop::stepSprites() {
    const bool isClassifying = alternator_ % kClassifyPeriod == 0;
    const Rect screen = isClassifying ? level_.screenRect() : Rect{};
    level_.sprites.forEach([&](Sprite& sprite) {
        if (sprite.isPlayer) return;
        if (isClassifying) classify(sprite, screen);
        if (sprite.isAnimated && sprite.isOnScreen && isOddFrame() && sprite.has(Hook::UpdateSequence))
            sprite.updateSequence();
        // Stands outside the `disableUpdates` test, so contacts are still ended while updates are
        // off.
        if (sprite.isOnCollision) level_.offCollision(sprite);
        if (!level_.disableUpdates && wantsUpdate(sprite)) sprite.update();
    });
}

void MainLoop::stepHero() {
    Player& hero = level_.player();
    if (hero.has(Hook::Update)) {
        hero.update();
        if (ItemSprite* ability = hero.itemSprite()) ability->updateAfterPlayer();
        // Comes after the hero's own update, so that sprites which depend on the hero read its new
        // state in the same frame.
        level_.sprites.forEach([](Sprite& sprite) {
            if (sprite.has(Hook::UpdateAfterPlayer)) sprite.updateAfterPlayer();
        });
    }
    if (isOddFrame()) hero.refreshSequence();
}

} // namespace dz
