#include "platform/time/Random.h"

#include <algorithm>

namespace dz {

int Random::between(int low, int high) {
    const double choices = std::max(1.0, static_cast<double>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(fraction() * choices));
}

// The SplitMix64 generator, whose top 53 bits fill a double.
double Random::fraction() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    bits ^= bits >> 31U;
    return static_cast<double>(bits >> 11U) * 0x1.0p-53;
}

} // namespace dz
