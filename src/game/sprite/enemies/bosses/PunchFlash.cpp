/*
 * Borrows a finish line's orb as a still, pink burst beside the puncher, then shrinks it with each
 * update until its time is up.
 */
#include "game/sprite/enemies/bosses/PunchFlash.h"

#include "game/Level.h"
#include "game/sprite/misc/FinishLine.h"

namespace dz {
namespace {

constexpr double kReach = 40;
constexpr int kBurstFrame = 7;
constexpr double kScale = 3;
constexpr double kShrinkStep = 0.02;
constexpr int kLifetime = 25;
constexpr Color kPink{1, 0, 0.7};
constexpr double kBrightness = 0.85;

} // namespace

// It is a finish line's orb, stopped in the middle of its explosion.
void PunchFlash::show(Sprite& puncher) {
    // Only one handle is kept, so a flash that still shows has to go before the next one is
    // spawned.
    hide();
    ObjectRecord place = puncher.object;
    place.name = "punchFlash";
    // The offset goes to the right, whichever way the puncher faces.
    place.x = puncher.levelPosX() + kReach;
    place.y = puncher.levelPosY();
    auto& orb = puncher.level.spawn<FinishLineTarget>(place);
    orb.acc = 0;
    orb.setLighting(false);

    AnimatedImage& picture = orb.animation();
    picture.setSequence("explode");
    picture.setFrame(kBurstFrame);
    picture.setFillColor(kPink);
    picture.effect = BrightnessEffect{kBrightness};
    picture.scale(kScale, kScale);
    orb_ = orb;
    age_ = 0;
}

void PunchFlash::update() {
    if (!orb_) return;
    // The factor falls from 1 on the first update to 0.52 on the 25th, which then removes the orb.
    const double factor = 1 - kShrinkStep * age_;
    orb_->view().scale(factor, factor);
    if (++age_ == kLifetime) hide();
}

} // namespace dz
