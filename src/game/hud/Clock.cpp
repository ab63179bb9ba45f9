/*
 * Shows a countdown in whole seconds under a heading, and supplies that heading to other displays
 * too.
 */
#include "game/hud/Clock.h"

#include "app/App.h"
#include "ui/BitmapFont.h"

#include <cmath>

namespace dz {
namespace {

constexpr int kWarningSeconds = 15;
// The countdown's many small steps do not end on exactly zero.
constexpr double kAsGoodAsZero = 0.005;
constexpr Color kWarningColor{1, 0, 0};

} // namespace

Clock::Clock(Runtime& runtime, App& app, std::optional<double> seconds)
    : Group(runtime),
      value_(addText(app, *this, {.x = app.edges().centerX, .y = app.edges().topY + 46, .font = Font::Px24})) {
    addHudHeading(app, *this, "-TIME-");
    if (seconds) value_.setText(static_cast<int>(std::ceil(*seconds)));
}

void Clock::show(std::optional<double> seconds) {
    value_.isVisible = seconds.has_value();
    if (!seconds) return;
    if (*seconds < kAsGoodAsZero) return value_.setText(0);
    // Rounded up, so 0.3 left still reads 1, and 15.2 reads 16, just before the warning begins.
    const int whole = static_cast<int>(std::ceil(*seconds));
    value_.setText(whole);
    if (whole > kWarningSeconds) return;
    // The colour flips with each call in the warning time, so the caller's rate of updates sets
    // the speed of the flashing.
    isRed_ = !isRed_;
    value_.setFillColor(isRed_ ? kWarningColor : kWhite);
}

BitmapFont& addHudHeading(App& app, Group& group, const char* text) {
    const ScreenEdges& edges = app.edges();
    return addText(
        app, group,
        {.text = app.translate(text), .x = edges.centerX, .y = edges.topY + 34, .font = Font::Px16, .anchorY = 1});
}

} // namespace dz
