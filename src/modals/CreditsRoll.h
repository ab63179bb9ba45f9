#pragma once

#include "platform/display/Group.h"
#include "ui/LabelPlace.h"
#include "util/FpsTimer.h"

#include <string_view>

namespace dz {

class App;

// The credits in their box, in the current language. After a wait they rise through the box's window.
class CreditsRoll final : public Group {
public:
    // The finale's list of thanks is two lines shorter than the options'.
    enum class Thanks { Short, Long };

    static LabelPlaces labelPlaces(const App& app);

    CreditsRoll(Runtime& runtime, App& app, Thanks thanks);

    // What scrolls. Its origin starts at the centre of the window.
    Group& text() const { return text_; }
    // Where the web address stands within the text.
    Rect addressArea() const;

    void update();
    // Whether the text has risen by its own height and that much more.
    bool hasRisenPast(double margin) const { return text_.y <= -(textHeight_ + margin); }

private:
    Node& addLine(double drop, std::string text);
    void addHeading(double drop, std::string_view key);
    void addAddress();
    void addThanks(Thanks thanks);

    App& app_;
    Group& text_;
    double lastLineY_ = 0;
    double addressY_ = 0;
    double textHeight_ = 0;
    TimerSlot wait_;
};

} // namespace dz
