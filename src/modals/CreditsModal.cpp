/*
 * Runs the short credits in a panel that waits one screen's height above. Only when `start` has
 * slid it down does the frame listener begin to call `step`, which scrolls the roll until it has
 * run out.
 */
#include "modals/CreditsModal.h"

#include "app/App.h"
#include "modals/CreditsRoll.h"

namespace dz {
namespace {

constexpr double kRestOffset = -18;
constexpr double kRunOut = 40;

} // namespace

CreditsModal::CreditsModal(App& app, Group& parent, Callback isDoneScrolling)
    : Mortal(app.runtime()), isDoneScrolling_(std::move(isDoneScrolling)), panel_(parent.add<SlidingPanel>(app)),
      roll_(panel_->add<CreditsRoll>(app, CreditsRoll::Thanks::Short)),
      rolling_(scope(), runtime().enterFrame, [this] { step(); }) {
    panel_->y = -app.edges().height;
}

void CreditsModal::start() {
    panel_->toFront();
    panel_->slideTo(kRestOffset, [this] { rolling_.attach(); });
}

void CreditsModal::hide() {
    panel_->isVisible = false;
}

void CreditsModal::step() {
    roll_.update();
    if (!roll_.hasRisenPast(kRunOut)) return;
    // Detached before the owner is told, so that it is told once.
    rolling_.detach();
    isDoneScrolling_();
}

void CreditsModal::onDestroy() {
    panel_.destroy();
}

} // namespace dz
