/*
 * Turns the times at which it is polled into frame rates, and looks at heap use on some of the
 * calls. Its state lasts between polls, so a result mixes fresh figures with earlier ones.
 */
#include "ostrel/Diagnostics.h"

#include "platform/time/Timers.h"

#include <fmt/core.h>
#include <malloc.h>

#include <cmath>
#include <utility>

namespace dz::ostrel {
namespace {

constexpr double kFramesBetweenMemoryReadings = 60;
constexpr double kFramesPerAverage = 20;
// A period of exactly one frame must not read as one frame a second less.
constexpr double kRoundingSlack = 1e-6;

double kilobytesInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace

Diagnostics DiagnosticsMeter::read(int drawnTiles, double nowMilliseconds, double callsPerSecond) {
    if (!framesPerCall_) framesPerCall_ = callsPerSecond > 0 ? kFramesPerSecond / callsPerSecond : 1;
    last_.drawnTiles = drawnTiles;
    // The count starts and restarts at 1, so at one frame per call the 59th call takes the
    // reading.
    if (++calls_ >= kFramesBetweenMemoryReadings / *framesPerCall_) {
        calls_ = 1;
        last_.memory = fmt::format("{:g}", kilobytesInUse() / 1000);
    }

    // At least 1 ms, so two calls at the same moment do not divide by zero.
    const double elapsed = std::max(1.0, nowMilliseconds - std::exchange(lastTime_, nowMilliseconds));
    last_.frameRate = std::floor(1000 / elapsed + kRoundingSlack) * *framesPerCall_;
    const double window = kFramesPerAverage / *framesPerCall_;
    if (sampleCount_ < window) {
        ++sampleCount_;
        sampleSum_ += last_.frameRate;
    } else {
        // This call publishes the mean of the full window; its own rate enters no sum.
        last_.averageFrameRate = std::exchange(sampleSum_, 0) / window;
        sampleCount_ = 0;
    }
    return last_;
}

} // namespace dz::ostrel
