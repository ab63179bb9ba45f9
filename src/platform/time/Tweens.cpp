/*
 * Moves node fields from where they stand to their targets as wall-clock time passes. `start`
 * stores a state with the scope's watch, the node's handle and a stopwatch made from `now_`; the
 * returned `Tween` refers to it only weakly. `advance` steps the running, unpaused states, oldest
 * first, then drops those that are no longer running. Completion and `cancel` both end a tween by
 * emptying its watch.
 */
#include "platform/time/Tweens.h"

#include "platform/display/Node.h"
#include "platform/time/Stopwatch.h"

#include <algorithm>

namespace dz {
namespace {

// The fields of a node that a tween can move.
struct Pose {
    double x, y, alpha, xScale, yScale, rotation;
};

} // namespace

struct TweenState {
    Watch watch; // emptied when the tween is over
    Handle<Node> node;
    Stopwatch stopwatch;
    TweenOptions options;
    std::optional<Pose> from; // taken when the delay is over

    bool isRunning() const { return watch.isAlive() && node; }

    void advance() {
        const double elapsed = stopwatch.elapsed() - options.delay;
        // With a delay of 100 and a time of 500, nothing moves before 100 ms, 350 gives the curve
        // 250, and 600 ends the tween. A frame a hair early still counts, hence the clamp to zero
        // below.
        if (elapsed < -kClockTolerance) return;
        const bool isOver = elapsed > options.time - kClockTolerance;
        moveNode(std::max(elapsed, 0.0), isOver);
        if (!isOver) return;
        // Emptied ahead of the callback, which therefore already finds `isRunning` false.
        watch = {};
        if (options.onComplete) options.onComplete();
    }

    void moveNode(double elapsed, bool isOver) {
        Node& moved = *node;
        // Read this late so that whatever moves the node during the delay sets the starting point.
        if (!from) from = Pose{moved.x, moved.y, moved.alpha(), moved.xScale, moved.yScale, moved.rotation};
        const auto between = [&](double start, double target) {
            return isOver ? target : options.easing(elapsed, options.time, start, target - start);
        };
        if (options.x) moved.x = between(from->x, *options.x);
        if (options.y) moved.y = between(from->y, *options.y);
        if (options.alpha) moved.setAlpha(between(from->alpha, *options.alpha));
        if (options.xScale) moved.xScale = between(from->xScale, *options.xScale);
        if (options.yScale) moved.yScale = between(from->yScale, *options.yScale);
        if (options.rotation) moved.rotation = between(from->rotation, *options.rotation);
    }
};

void Tween::cancel() {
    if (const auto state = state_.lock()) state->watch = {};
}

void Tween::pause() {
    if (const auto state = state_.lock()) state->stopwatch.pause();
}

void Tween::resume() {
    if (const auto state = state_.lock()) state->stopwatch.resume();
}

bool Tween::isRunning() const {
    const auto state = state_.lock();
    return state && state->isRunning();
}

Tween Tweens::start(const Scope& scope, Node& node, TweenOptions options) {
    tweens_.push_back(
        std::make_shared<TweenState>(TweenState{scope.watch(), node, Stopwatch(now_), std::move(options)}));
    return Tween(tweens_.back());
}

void Tweens::advance() {
    // The count is fixed first: a tween started by an `onComplete` is appended, perhaps moving the
    // vector's storage, and waits for the next call.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (TweenState& tween = *tweens_[i]; tween.isRunning() && !tween.stopwatch.isPaused()) tween.advance();
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isRunning(); });
}

std::size_t Tweens::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->isRunning(); }));
}

} // namespace dz
