/*
 * Opens and shuts a panel by moving its header and footer while the middle window stretches or
 * shrinks between them. Each step sets the timer for the next, until the end is reached and the
 * callback runs. A step that falls due during a pause waits for `onUnpause`.
 */
#include "ui/GrowMenu.h"

#include "platform/Runtime.h"
#include "platform/display/Image.h"

namespace dz {

// fullSize_ must stay declared before the three windows, since addWindow reads it while they are
// being built.
GrowMenu::GrowMenu(Runtime& runtime, const ImageFrame& picture, Vec2 centre, Size size, GrowMenuStyle style)
    : Group(runtime), style_(style), fullSize_(size), middle_(addWindow(picture, style.middleSize, 0, 0.5)),
      header_(addWindow(picture, style.headerSize, -(style.middleSize + style.headerSize) / 2, 0)),
      footer_(addWindow(picture, style.bottomSize, (style.middleSize + style.bottomSize) / 2, 1)) {
    runtime.log.print("GrowMenu: new");
    runtime.log.print("GrowMenu: initialize");
    setPosition(centre);
}

// The picture's top edge, middle or bottom edge lies on the window's centre line.
Container& GrowMenu::addWindow(const ImageFrame& picture, double height, double centreY, double pictureAnchorY) {
    Container& window = add<Container>(Size{fullSize_.width, height});
    window.y = centreY;
    window.add<Image>(picture, fullSize_).anchorY = pictureAnchorY;
    return window;
}

void GrowMenu::open(Callback onDone) {
    runtime().log.print("GrowMenu: open");
    begin(Motion::Growing, std::move(onDone));
}

void GrowMenu::close(Callback onDone) {
    runtime().log.print("GrowMenu: close");
    begin(Motion::Shrinking, std::move(onDone));
}

void GrowMenu::onUnpause() {
    isPaused_ = false;
    if (std::exchange(isStepDue_, false)) step();
}

void GrowMenu::onDestroy() {
    runtime().log.print("GrowMenu: destroy");
    stepTimer_.cancel();
    isStepDue_ = false;
}

void GrowMenu::begin(Motion motion, Callback onDone) {
    setAlpha(1);
    motion_ = motion;
    onDone_ = std::move(onDone);
    stepTimer_.cancel();
    step();
}

void GrowMenu::step() {
    if (isPaused_) {
        isStepDue_ = true;
        return;
    }
    const bool isGrowing = motion_ == Motion::Growing;
    // Tested before moving, so onDone comes one timer wait after the last move. At a height of 100
    // and the default style, the header goes from -10 to -50 in four steps.
    const bool isDone = isGrowing ? header_.y <= -fullSize_.height / 2 : middle_.height() <= style_.middleSize;
    if (isDone) {
        // Emptied before the call, so that the callback may open or close the menu again without
        // losing the new callback.
        if (const Callback onDone = std::exchange(onDone_, {})) onDone();
        return;
    }
    const double growth = isGrowing ? style_.growRate : -style_.growRate;
    header_.y -= growth;
    // Twice the growth, as both edges move; this keeps the three windows touching.
    middle_.setSize({fullSize_.width, middle_.height() + 2 * growth});
    footer_.y += growth;
    stepTimer_.start(style_.speed, [this] { step(); });
}

} // namespace dz
