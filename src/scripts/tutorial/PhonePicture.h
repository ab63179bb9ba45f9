#pragma once

#include "platform/core/FunctionRef.h"
#include "platform/display/AnimatedImage.h"
#include "platform/display/Group.h"
#include "util/FpsTimer.h"

namespace dz {

class App;

// The right arm reaches down past the phone's bottom right corner, or ends in its cuff at the wrist.
enum class RightArm { Long, Short };

// The tutorial's phone, and the hands and thumbs that act out each step on it. It is drawn about its own position.
class PhonePicture final : public Group {
public:
    PhonePicture(Runtime& runtime, const App& app, RightArm arm = RightArm::Long);

    // Whether the right hand with its long arm, pressing or not, anywhere from over the jump button to over the punch
    // button, shows anything at a place that `isBare`; measured from the picture's position.
    static bool longArmShowsWhere(const App& app, FunctionRef<bool(Vec2)> isBare);

    // The demonstrations, in the order they must be asked for. Each one begins when the one before has made way.
    void showJoystickPress();
    // `onShown` follows every swing from the first whole one on.
    void showSlide(Callback onShown);
    void showJump();
    void showPunch();
    void showNothing();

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
    AnimatedImage& rightThumb_;
    Image& hands_;

    Act act_ = Act::Hold;
    Callback onSlideShown_;
    TimerSlot rest_;
    TimerSlot slideShown_;
    int slideDirection_ = 1;
    int slideTurns_ = 0;
    bool isRightThumbStarted_ = false;
};

} // namespace dz
