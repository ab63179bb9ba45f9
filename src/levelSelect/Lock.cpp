/*
 * Plays the breaking of a padlock as a chain of sequences, each started when the one before it
 * ends, and then lets the picture drop and fade a little with every update. Until the last
 * sequence has ended, update does nothing.
 */
#include "levelSelect/Lock.h"

#include "app/App.h"
#include "ostrel/Ostrel.h"
#include "spritesheets/Atlas.h"

namespace dz {
namespace {

constexpr double kFallSpeed = 2;
constexpr double kFallBeforeFading = 15;
constexpr double kFadeStep = 0.03;

Sequences lockSequences(const Atlas& icons) {
    constexpr std::string_view kStem = "LockedLevelBreak";
    return {
        {"lock", icons.frames(kStem, {1}), 0, 1},        {"break1", icons.frames(kStem, {1, 1}), 750, 1},
        {"break2", icons.frames(kStem, {2, 2}), 800, 1}, {"break3", icons.frames(kStem, {3, 3}), 1000, 1},
        {"break4", icons.frames(kStem, 4, 12), 500, 1},
    };
}

} // namespace

Lock::Lock(Runtime& runtime, const App& app, ostrel::Ostrel& ostrel, Vec2 levelPos)
    : AnimatedImage(runtime, lockSequences(app.atlas(AtlasId::MapIcons))), ostrel_(ostrel), start_(levelPos) {
    animated.connect(scope(), [this](const AnimationEvent& event) {
        if (event.phase == AnimationPhase::Ended) onSequenceEnded(event.sequence);
    });
}

void Lock::onSequenceEnded(std::string_view ended) {
    if (ended == "break1") play("break2");
    if (ended == "break2") play("break3");
    if (ended == "break3") play("break4");
    if (ended == "break4") isFalling_ = true;
}

// The fall is 2 per call. Fading begins once it exceeds 15, so in the ninth call, with 16 fallen;
// from full alpha, 34 steps of 0.03 then bring it to nothing.
void Lock::update() {
    if (!isFalling_) return;
    if (fallen_ > kFallBeforeFading) setAlpha(alpha() - kFadeStep);
    // The end of the fall only stops the movement; the node is not destroyed here, so pointers to
    // it stay good.
    isFalling_ = alpha() > 0;
    if (!isFalling_) return;
    fallen_ += kFallSpeed;
    ostrel_.sendSpriteTo(*ostrel::MapSprite::of(*this), start_ + Vec2{0, fallen_});
}

void Lock::onDestroy() {
    runtime().log.print("lock: destroy");
}

} // namespace dz
