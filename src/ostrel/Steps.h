#pragma once

#include "platform/time/Easing.h"

namespace dz::ostrel {

// How long a change takes, and on which curve.
struct Timing {
    double time = 0; // milliseconds
    easing::Curve transition = easing::linear;
};

// The number of updates that a change of that many milliseconds lasts: rounded up, and at least one.
int updatesFor(double milliseconds);

// A distance shared out over updates: what sprite moves, camera moves, fades, tints and zooms are all made of.
class Steps {
public:
    Steps() = default;
    Steps(double distance, Timing timing);

    bool isEmpty() const { return taken_ == count_; }
    // The next step, or 0 when there is none.
    double take();

private:
    double distance_ = 0;
    double covered_ = 0;
    easing::Curve curve_ = easing::linear;
    int count_ = 0;
    int taken_ = 0;
};

// A value on its way to a target, which it ends on exactly.
class Ramp {
public:
    Ramp() = default;
    Ramp(double start, double target, Timing timing) : value_(start), target_(target), steps_(target - start, timing) {}

    bool isRunning() const { return !steps_.isEmpty(); }
    double advance();

private:
    double value_ = 0;
    double target_ = 0;
    Steps steps_;
};

} // namespace dz::ostrel
