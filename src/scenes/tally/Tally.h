#pragma once

#include "model/LevelResult.h"
#include "platform/display/Group.h"
#include "util/FpsTimer.h"

namespace dz {

class App;
class BitmapFont;
class Image;

// Tells a level's result, line by line: the parts counted up, the time, and the gears. It only shows; the result has
// been stored before. It has room for three gears, even where a level has five.
class Tally final : public Group {
public:
    Tally(Runtime& runtime, App& app, LevelResult result, Callback onDone);

    void update();

private:
    // What the frame has to do besides advancing the timers.
    enum class Step { Wait, Count, ShowGears, RevealGears, Finish };

    void addLines();
    void count();
    void showTime();
    void revealGear(std::size_t slot);
    void fadeIn(Group& line, Callback onComplete);

    App& app_;
    LevelResult result_;
    Callback onDone_;
    Group& gearRow_;
    Group& partsLine_;
    Group& timeLine_;
    std::vector<Image*> gears_;
    BitmapFont* partsText_ = nullptr;
    int shownParts_ = 0;
    Step step_ = Step::Wait;
    TimerSlot timeline_;
    TimerSlot soundLimiter_;
};

} // namespace dz
