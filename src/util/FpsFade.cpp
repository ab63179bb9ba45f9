/*
 * Steps a node's alpha toward a target on each update call, then runs the callback and destroys
 * itself.
 */
#include "util/FpsFade.h"

#include "platform/Runtime.h"
#include "util/FpsTimer.h"

namespace dz {

FpsFade::FpsFade(Node& sprite, double alpha, double milliseconds, Callback onComplete)
    : Mortal(sprite.runtime()), sprite_(sprite), alpha_(alpha), onComplete_(std::move(onComplete)),
      totalFrames_(framesIn(milliseconds)) {
    runtime().log.print("FpsFade: new");
}

void FpsFade::update() {
    if (isDestroyed()) return;
    if (sprite_) {
        // Of 30 frames the first has share 0 and the last 29/30; with no frames, alpha jumps to
        // the target.
        const double share = totalFrames_ > 0 ? static_cast<double>(currentFrame_) / totalFrames_ : 1;
        sprite_->setAlpha(sprite_->alpha() + share * (alpha_ - sprite_->alpha()));
    }
    if (++currentFrame_ < totalFrames_) return;
    if (onComplete_) onComplete_();
    // Set after the callback, which still sees isCompleted() false.
    isCompleted_ = true;
    destroy();
}

void FpsFade::onDestroy() {
    runtime().log.print("FpsFade: destroy");
}

} // namespace dz
