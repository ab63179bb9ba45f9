#pragma once

#include "platform/display/Group.h"

#include <optional>

namespace dz {

class App;
class BitmapFont;

// "-TIME-" over the seconds left, which turn red and white by turns towards the end.
class Clock final : public Group {
public:
    Clock(Runtime& runtime, App& app, std::optional<double> seconds);

    // Without a time limit there is only the label.
    void show(std::optional<double> seconds);

private:
    BitmapFont& value_;
    bool isRed_ = false;
};

// The heading of the clock, or of what takes its place.
BitmapFont& addHudHeading(App& app, Group& group, const char* text);

} // namespace dz
