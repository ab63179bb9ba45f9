/*
 * Fades a node by one level an update, down to nothing and back, then rests it in full view. The
 * sign of direction_ steers the fade, and zero means resting or stopped.
 */
#include "ui/Blink.h"

#include "platform/display/Node.h"

namespace dz {

Blink::Blink(Node& node, int fadeFrames, double restMilliseconds)
    : node_(node), fadeFrames_(fadeFrames), restMilliseconds_(restMilliseconds) {}

void Blink::start(double firstRestMilliseconds) {
    level_ = fadeFrames_;
    node_.setAlpha(1);
    direction_ = -1;
    if (firstRestMilliseconds > 0) rest(firstRestMilliseconds);
}

void Blink::stop() {
    direction_ = 0;
    rest_.cancel();
}

void Blink::update() {
    rest_.update();
    if (direction_ == 0) return;
    level_ += direction_;
    // With fadeFrames_ at 4, the first step down gives 3 / 4, an alpha of 0.75.
    node_.setAlpha(static_cast<double>(level_) / fadeFrames_);
    if (level_ == fadeFrames_) rest(restMilliseconds_);
    if (level_ > 0) return;
    direction_ = 1;
    ++fadeOuts_;
}

void Blink::rest(double milliseconds) {
    direction_ = 0;
    rest_.start(milliseconds, [this] { direction_ = -1; });
}

} // namespace dz
