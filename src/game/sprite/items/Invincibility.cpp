/*
 * Shields the hero for a fixed time by setting his `isInvincible` flag and making him half
 * transparent inside a bubble. The press does all the setting up and starts `duration_`, which
 * `updateAfterPlayer` advances and which ends in `stop`. The bubble is moved after the hero so
 * that it stays on him.
 */
#include "game/sprite/items/Invincibility.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "platform/Runtime.h"

namespace dz {
namespace {

constexpr double kCost = 20;
constexpr double kDuration = 2000;
constexpr Size kBubbleSize{48, 84};
constexpr Vec2 kBubbleOffset{0, -6};
constexpr double kBubbleAlpha = 0.5;
constexpr double kShieldedAlpha = 0.6;

} // namespace

Invincibility::Invincibility(Level& level) : ItemSprite(level, Ability::Invincibility, kCost) {
    const Atlas& misc = level.app.atlas(AtlasId::MiscSheet);
    bubble_ =
        runtime().stage().add<AnimatedImage>(Sequences{{"animate", misc.frames("KelvoInvincibility", 1, 4), 300}});
    bubble_->setAlpha(kBubbleAlpha);
    addToMap(*bubble_, MapLayer::Items, kBubbleSize);
}

void Invincibility::onDestroy() {
    ItemSprite::onDestroy();
    bubble_.destroy();
}

void Invincibility::onItemButton(ButtonPhase phase, bool /*slidOff*/) {
    // There is no test of `isOn`, so a press during the shield renews it. With too little water
    // `checkWater` calls `stop`, and such a press ends the shield early.
    if (phase != ButtonPhase::Pressed || !checkWater()) return;
    isOn = true;
    followHero();
    bubble_->isVisible = true;
    bubble_->play();

    Player& kelvo = hero();
    kelvo.playFx(Sound::Invincibility);
    kelvo.useWater(water);
    // The grace after a hit would otherwise end the shield along with itself.
    kelvo.killInvincibilityTimer();
    kelvo.isInvincible = true;
    kelvo.view().setAlpha(kShieldedAlpha);
    duration_.start(kDuration, [this] { stop(); });
}

void Invincibility::stop() {
    isOn = false;
    duration_.cancel();
    hero().isInvincible = false;
    hero().view().setAlpha(1);
    // The hero is restored before this test, so he loses the shield even when there is no bubble
    // to hide.
    if (!bubble_) return;
    bubble_->isVisible = false;
    bubble_->pause();
}

void Invincibility::updateAfterPlayer() {
    if (!isOn) return;
    // This may call `stop`; the bubble is then moved once more while hidden.
    duration_.update();
    followHero();
}

void Invincibility::followHero() {
    placeOnMap(*bubble_, hero().levelPos() + kBubbleOffset);
}

} // namespace dz
