/*
 * Paints an enemy while its hit window lasts and puts the plain look back afterwards. `show` picks
 * the body or the whole view, `update` swings the hue frame by frame, and `hide` undoes both. The
 * body is kept as a bare pointer, so it must outlive the flash.
 */
#include "game/sprite/enemies/types/HitFlash.h"

#include "game/Level.h"
#include "platform/Runtime.h"
#include "platform/display/Screen.h"

namespace dz {
namespace {

constexpr int kStartHue = 180;
constexpr int kLowestHue = 120;
constexpr int kHighestHue = 240;
constexpr int kHueStep = 15;
constexpr Color kRed{1, 0, 0};

} // namespace

HitFlash::HitFlash(Sprite& enemy)
    : enemy_(enemy), hasShaders_(enemy.runtime().device().supportsHighPrecisionShaders), hue_(kStartHue),
      hueStep_(kHueStep) {}

void HitFlash::show(Image* body) {
    body_ = body;
    isShowing_ = true;
    enemy_.setLighting(false);
    if (hasShaders_ && body_ != nullptr) {
        // Without shaders nothing is painted red in the dark, though the flash still counts as on.
        body_->effect = HueEffect{};
    } else if (hasShaders_ || !enemy_.level.isBlack) {
        (body_ != nullptr ? *body_ : enemy_.view()).setFillColor(kRed);
    }
}

void HitFlash::hide() {
    isShowing_ = false;
    hue_ = kStartHue;
    unpaint();
}

void HitFlash::unpaint() {
    enemy_.setLighting(true);
    Node& flashed = body_ != nullptr ? *body_ : enemy_.view();
    flashed.setFillColor(kWhite);
    flashed.setAlpha(1);
    if (body_ != nullptr) body_->effect = {};
}

void HitFlash::update() {
    if (!isShowing_ || !hasShaders_) return;
    if (body_ != nullptr) body_->effect = HueEffect{static_cast<double>(hue_)};
    hue_ += hueStep_;
    // Steps of 15 from 180 land exactly on 240 and 120, so the hue turns at either end without
    // sticking there.
    if (hue_ >= kHighestHue || hue_ <= kLowestHue) hueStep_ = -hueStep_;
}

} // namespace dz
