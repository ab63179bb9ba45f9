/*
 * Plays a boss's death as separate per-frame effects on its view and body image. The caller runs
 * glitter, tint and a pulse for as many glitter cycles as it likes, then spin until that returns
 * true; once spin has begun, glitter stops by itself.
 */
#include "game/sprite/enemies/bosses/BossDeathShow.h"

#include "game/sprite/Sprite.h"

namespace dz {
namespace {

constexpr int kFirstTiles = 2048;
constexpr int kRestartTiles = 2046;
constexpr int kTileStep = 16;
constexpr double kPulseStep = 0.005;
constexpr int kFramesToFullPulse = 50;
constexpr double kFullPulse = 1 + kFramesToFullPulse * kPulseStep;
constexpr int kSpinFrames = 120;
constexpr double kSpinAcceleration = 0.3; // degrees a frame, each frame
constexpr double kGrowthAcceleration = 0.0005;

} // namespace

BossDeathShow::BossDeathShow(Sprite& boss, Image& body, int fewestTiles)
    : boss_(boss), body_(body), fewestTiles_(fewestTiles), tiles_(kFirstTiles), throbStep_(kPulseStep) {
    boss_.setLighting(false);
    body_.effect = CrystallizeEffect{kFirstTiles};
}

void BossDeathShow::glitter() {
    if (hasSpun()) return;
    body_.effect = CrystallizeEffect{static_cast<double>(tiles_)};
    tiles_ -= kTileStep;
    // With fewestTiles 384, a cycle takes 104 frames: 2048 less 104 steps of 16 is 384.
    if (tiles_ > fewestTiles_) return;
    tiles_ = kRestartTiles;
    ++glitterCycles_;
}

void BossDeathShow::tint() {
    body_.setFillColor(glow_.color());
    glow_.update();
}

void BossDeathShow::pulse() {
    swell_ += swellStep_;
    // Counting whole steps makes the comparison exact; at 50 the scale is 1.25.
    if (swell_ == 0 || swell_ == kFramesToFullPulse) swellStep_ = -swellStep_;
    boss_.view().xScale = boss_.view().yScale = 1 + swell_ * kPulseStep;
}

void BossDeathShow::pulseOvershooting() {
    throb_ += throbStep_;
    const double shown = boss_.view().xScale;
    if (shown > kFullPulse || shown < 1) {
        throbStep_ = -throbStep_;
        throb_ = shown > kFullPulse ? kFullPulse : 1;
    }
    boss_.view().xScale = boss_.view().yScale = throb_;
}

bool BossDeathShow::spin() {
    if (spinFrames_ == kSpinFrames) return false;
    ++spinFrames_;
    body_.effect = {};
    // Both effects speed up: on frame 120 the turn is 36 degrees and the growth factor 1.06.
    const double growth = 1 + spinFrames_ * kGrowthAcceleration;
    boss_.view().rotate(spinFrames_ * kSpinAcceleration);
    boss_.view().scale(growth, growth);
    return spinFrames_ == kSpinFrames;
}

} // namespace dz
