#pragma once

#include "platform/display/Group.h"

namespace dz {

class App;
class BitmapFont;

// The parts icon and four digits, which turn gold at 9999. It stands where the HUD has it; move the group for another
// place. It only displays: the purse is somebody else's.
class PartsCounter final : public Group {
public:
    PartsCounter(Runtime& runtime, App& app, int parts);

    void show(int parts);
    // One frame of counting, up or down, 25 at a time.
    void countTowards(int parts);
    int shown() const { return shown_; }
    BitmapFont& digits() const { return digits_; }

private:
    BitmapFont& digits_;
    int shown_ = 0;
};

} // namespace dz
