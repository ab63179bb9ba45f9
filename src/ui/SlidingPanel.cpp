/*
 * While a slide is under way, step() runs each frame and moves y towards goal_; on arrival it
 * stops listening, then calls back.
 */
#include "ui/SlidingPanel.h"

#include "app/App.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kSpeed = 50;

} // namespace

SlidingPanel::SlidingPanel(Runtime& runtime, const App& app)
    : Group(runtime), screenHeight_(app.edges().height), frames_(scope(), runtime.enterFrame, [this] { step(); }) {
    y = screenHeight_;
}

void SlidingPanel::slideTo(double offset, Callback onArrive) {
    goal_ = offset;
    onArrive_ = std::move(onArrive);
    frames_.attach();
}

void SlidingPanel::step() {
    if (isPaused) return;
    // The clamp lands exactly on the goal: 120 units take steps of 50, 50 and 20.
    y = std::clamp(goal_, y - kSpeed, y + kSpeed);
    if (y != goal_) return;
    frames_.detach();
    if (const Callback onArrive = std::exchange(onArrive_, {})) onArrive();
}

} // namespace dz
