#pragma once

#include "game/controls/PadState.h"
#include "game/controls/Sectors.h"
#include "platform/display/Group.h"

namespace dz {

class App;
class Image;

// The floating d-pad. It comes up where a thumb lands in the lower left corner, and is dragged along by one that
// strays. It is analog in its looks only: the target gets directions, again with every move of the finger.
class Dpad final : public Group {
public:
    Dpad(Runtime& runtime, App& app, PadState& state);

    void attach();
    void detach() { isAttached_ = false; }
    // As though the finger had lifted.
    void release();
    void showPictures(bool isShown);
    // Twice, where it last stood.
    void blink();

private:
    void onTouch(TouchEvent& event);
    void start(const TouchEvent& event);
    void move(Vec2 finger);
    Directions steer(Vec2 offset, Vec2 finger);
    void hold(Directions held);
    void blinkAgain(int blinksLeft);
    void cancelFade();
    void vanish();

    App& app_;
    PadState& state_;
    const Rect touchArea_;
    // The top-right corner of the zone in which the d-pad can be.
    const Vec2 zoneCorner_;
    Group& pictures_;
    Image& ring_;
    Image& stick_;
    Vec2 centre_;
    bool isAttached_ = false;
    bool owesRelease_ = false;
    bool hasStickReturned_ = false;
    Tween stickReturn_;
    Tween fade_;
    Timer blinkTimer_;
};

} // namespace dz
