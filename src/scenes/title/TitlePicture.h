#pragma once

#include "platform/display/AnimatedImage.h"
#include "platform/display/Group.h"
#include "util/FpsTimer.h"

#include <vector>

namespace dz {

class App;

// The title screen's picture: the sunset, the two rivals, the name with its smoke and shine, and a robot flying by.
// The rivals, the name and the lower bar slide in and out.
class TitlePicture final : public Group {
public:
    TitlePicture(Runtime& runtime, App& app);

    // For the buttons and the prompt.
    Group& lowerBar() const { return *lowerBar_; }

    // One frame of the decorations.
    void update();
    // One frame of the slide. Each answers whether all pieces have arrived.
    bool slideIn() { return slideTowards(&Slider::rest); }
    bool slideOut() { return slideTowards(&Slider::away); }
    // Starts the shine's cycle anew; the old one goes on until the new one's first shine.
    void shineSoon();

private:
    struct Slider {
        double* coordinate;
        double away;
        double rest;
        double speed;
    };

    void addRobot();
    void addRivals();
    void addName();
    void addSlider(Slider slider);
    bool slideTowards(double Slider::*goal);
    void parkRobot();

    App& app_;
    std::vector<Slider> sliders_;
    Group* lowerBar_ = nullptr;
    AnimatedImage* robot_ = nullptr;
    AnimatedImage* shine_ = nullptr;
    AnimatedImage* smoke_ = nullptr;
    TimerSlot robotWait_;
    TimerSlot firstShine_;
    TimerSlot shineTimer_;
    TimerSlot firstSmoke_;
    TimerSlot smokeTimer_;
};

} // namespace dz
