#pragma once

#include "platform/core/Signal.h"
#include "platform/time/Easing.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace dz {

class Node;
struct TweenState;

struct TweenOptions {
    double time = 500;
    double delay = 0;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    easing::Curve easing = easing::linear;
    Callback onComplete;
};

// Refers to a running tween. Dropping it leaves the tween running; on an empty or finished one every call does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    void cancel();
    void pause();
    void resume();
    bool isRunning() const;

private:
    std::weak_ptr<TweenState> state_;
};

// Moves fields of nodes to their targets on the wall clock, ending exactly on them. A tween dies, without completing,
// with its scope or its node.
class Tweens {
public:
    Tween start(const Scope& scope, Node& node, TweenOptions options);

    void setTime(double nowMilliseconds) { now_ = nowMilliseconds; }
    void advance();
    std::size_t runningCount() const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
    double now_ = 0;
};

} // namespace dz
