/*
 * Works as a queue that keeps its past: lines stay in the list after their turn, which is how a
 * repeat is recognised, and an index marks the next one to show. A plate on the screen means that
 * a timer is due to call `showNext`; without one, `add` has to start the chain itself.
 */
#include "scenes/game/MapNotice.h"

#include "app/App.h"
#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Textures.h"
#include "platform/services/dialogs/AlertPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kShownMilliseconds = 8000;
// Below the clock and the counters of the HUD.
constexpr double kBelowHud = 58;
constexpr double kSideMargin = 8;
constexpr int kWidest = 440;

} // namespace

MapNotice::MapNotice(App& app, Group& parent) : Mortal(app.runtime()), app_(app), parent_(parent) {}

void MapNotice::add(std::string line) {
    if (std::find(lines_.begin(), lines_.end(), line) != lines_.end()) return;
    lines_.push_back(std::move(line));
    if (!plate_) showNext();
}

void MapNotice::toFront() {
    if (plate_) plate_->toFront();
}

void MapNotice::showNext() {
    plate_.destroy();
    shown_.clear();
    if (next_ >= lines_.size()) return;
    shown_ = lines_[next_++];
    // The count is that of the moment. Of three lines added in a row, the first goes up at once
    // under the title for a single slip, and the others follow as 2 of 3 and 3 of 3.
    const std::string title = lines_.size() == 1
                                  ? std::string("THE MAP HAS A SLIP; THE LEVEL PLAYS ON")
                                  : fmt::format("SLIP {} OF {} IN THE MAP; THE LEVEL PLAYS ON", next_, lines_.size());
    const ScreenEdges& screen = app_.edges();
    const int widest = std::min(kWidest, static_cast<int>(screen.width - 2 * kSideMargin));
    Image& plate = parent_.add<Image>(frameOf(paintNotice(title, shown_, widest)));
    plate.setPosition({std::floor(screen.centerX), std::floor(screen.topY + kBelowHud + plate.height() / 2)});
    plate_ = plate;
    after(kShownMilliseconds, [this] { showNext(); });
}

} // namespace dz
