#pragma once

#include "platform/display/AnimatedImage.h"
#include "platform/display/Group.h"
#include "util/FpsTimer.h"

namespace dz {

class App;

// The tutorial's phone, and the hands and thumbs that act out each step on it. It is drawn about its own position.
class PhonePicture final : public Group {
public:
    PhonePicture(Runtime& runtime, const App& app);

    // The demonstrations, in the order they must be asked for. Each one begins when the one before has made way.
    void showJoystickPress();
    // `onShown` follows every swing from the first whole one on.
    void showSlide(Callback onShown);
    void showJump();
    void showPunch();
    void showNothing();

    // Where the right hand may show, pressing or not, from over the jump button to over the punch button; measured from
    // the picture's position.
    Rect rightHandReach() const { return rightHandReach_; }
    // Shows nothing of the right hand below `y`, measured as its reach is.
    void cutRightHandAt(double y);

    void update();

private:
    enum class Act { Hold, Joystick, Slide, Jump, Punch, Done };

    void onLeftThumb(const AnimationEvent& event);
    void onRightThumb(const AnimationEvent& event);
    void holdJoystick();
    void slide();
    void bringRightThumb();
    void reachForPunch();
    void tapRightThumb();
    void fade(Node& node, double alpha, double time, Callback onComplete = {});

    Group& dpad_;
    Image& knob_;
    AnimatedImage& leftThumb_;
    AnimatedImage& jump_;
    AnimatedImage& punch_;
    Container& rightHand_;
    AnimatedImage& rightThumb_;
    Image& hands_;
    Rect rightHandReach_;

    Act act_ = Act::Hold;
    Callback onSlideShown_;
    TimerSlot rest_;
    TimerSlot slideShown_;
    int slideDirection_ = 1;
    int slideTurns_ = 0;
    bool isRightThumbStarted_ = false;
};

} // namespace dz
