/*
 * Reads a curve by gliding from the last point reached to the next.
 */
#include "synth/Patch.h"

#include <cmath>

namespace dz::bake {

double Curve::at(double seconds) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& from = points[i - 1];
        const Point& to = points[i];
        if (seconds >= to.seconds) continue;
        // From 100 at 0 s to 400 at 2 s, 1 s gives 200.
        return from.value * std::pow(to.value / from.value, (seconds - from.seconds) / (to.seconds - from.seconds));
    }
    return points.back().value;
}

} // namespace dz::bake
