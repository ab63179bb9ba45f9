#pragma once

#include "platform/display/Group.h"

namespace dz {

class App;

// A group that travels up and down, 50 units a frame. Build its contents at their places on the screen; it starts
// parked one screen below. A new slide replaces the one under way, whose callback is dropped.
class SlidingPanel final : public Group {
public:
    SlidingPanel(Runtime& runtime, const App& app);

    // A slide under way stands still meanwhile.
    bool isPaused = false;

    // A slide takes at least one frame, even to where the panel already is.
    void slideTo(double offset, Callback onArrive = {});
    void slideIn(Callback onArrive = {}) { slideTo(0, std::move(onArrive)); }
    void slideDown(Callback onArrive = {}) { slideTo(screenHeight_, std::move(onArrive)); }
    void slideUp(Callback onArrive = {}) { slideTo(-screenHeight_, std::move(onArrive)); }

    bool isSliding() const { return frames_.isAttached(); }
    // In its place on the screen.
    bool isAtRest() const { return y == 0 && !isSliding(); }

private:
    void step();

    double screenHeight_;
    double goal_ = 0;
    Callback onArrive_;
    FrameListener frames_;
};

} // namespace dz
