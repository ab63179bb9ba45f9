/*
 * Draws a background, a fill and a frame in one group and keeps it over an enemy. A call to
 * updateHealth sizes the fill, makes the bar opaque and restarts its wait; follow then moves the
 * bar, runs that wait down and fades it. The owner has to keep calling follow, since nothing else
 * here advances the timer.
 */
#include "game/sprite/effects/EnemyHealthBar.h"

namespace dz {
namespace {

constexpr Size kSize{48, 12};
constexpr Size kBarSize{22, 8};
constexpr Size kFrameSize{24, 12};
constexpr double kRise = 13;
constexpr double kFillLeft = -9;
constexpr double kFullWindowWidth = 40; // the fill takes its left half
constexpr double kShowTime = 1250;
constexpr double kFadeSpeed = 0.1;

Vec2 placeOver(const Sprite& enemy) {
    return {enemy.levelPosX(), enemy.box().top() - kRise};
}

} // namespace

EnemyHealthBar::EnemyHealthBar(const Sprite& enemy) : Sprite(enemy.level, "enemyHealthBar", {}) {
    const Atlas& ui = atlas(AtlasId::UISprites);
    Group& group = showGroup({.size = kSize, .centre = placeOver(enemy), .layer = layerOf(MapLayer::Items)});
    group.add<Image>(ui.frame("EnemyHealthBarBackground"), kBarSize);
    window_ = &group.add<Container>(Size{kFullWindowWidth, kBarSize.height});
    window_->x = kFillLeft;
    window_->anchorX = 0;
    window_->add<Image>(ui.frame("EnemyHealthBar"), kBarSize).anchorX = 1;
    group.add<Image>(ui.frame("EnemyHealthBarFrame"), kFrameSize);
}

void EnemyHealthBar::updateHealth(int health, int maxHealth) {
    // The double comes first, so the division isn't cut to an integer. At health 1 of 2 the window
    // is 20 wide and the fill, which ends at its middle, shows 10.
    window_->setSize({kFullWindowWidth * health / maxHealth, kBarSize.height});
    isFading_ = false;
    view().setAlpha(1);
    showTimer_.start(kShowTime, [this] { isFading_ = true; });
}

void EnemyHealthBar::follow(const Sprite& enemy) {
    // At alpha 0 the bar neither moves nor counts until updateHealth sets alpha back to 1.
    if (view().alpha() == 0) return;
    placeAt(placeOver(enemy));
    showTimer_.update();
    if (isFading_) view().setAlpha(view().alpha() - kFadeSpeed * dt());
}

} // namespace dz
