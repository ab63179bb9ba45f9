#pragma once

#include "platform/display/Group.h"
#include "platform/display/ImageFrame.h"
#include "util/FpsTimer.h"

namespace dz {

struct GrowMenuStyle {
    double speed = 25;    // milliseconds a step
    double growRate = 10; // how far each edge moves in a step
    double headerSize = 10;
    double middleSize = 10;
    double bottomSize = 10;
};

// A framed panel that grows open from a strip and shrinks shut again: three windows onto one picture.
class GrowMenu final : public Group {
public:
    GrowMenu(Runtime& runtime, const ImageFrame& picture, Vec2 centre, Size size, GrowMenuStyle style);

    // Both take their first step at once.
    void open(Callback onDone);
    void close(Callback onDone);
    void show() { isVisible = true; }
    void hide() { isVisible = false; }
    void update() { stepTimer_.update(); }
    void onPause() { isPaused_ = true; }
    void onUnpause();

protected:
    void onDestroy() override;

private:
    enum class Motion { Growing, Shrinking };

    Container& addWindow(const ImageFrame& picture, double height, double centreY, double pictureAnchorY);
    void begin(Motion motion, Callback onDone);
    void step();

    GrowMenuStyle style_;
    Size fullSize_;
    Container& middle_;
    Container& header_;
    Container& footer_;
    Motion motion_ = Motion::Growing;
    Callback onDone_;
    TimerSlot stepTimer_;
    bool isPaused_ = false;
    bool isStepDue_ = false;
};

} // namespace dz
