#pragma once

#include <cstdint>

namespace dz {

// The game's one source of chance. The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // A whole number from `low` to `high`, both included.
    int between(int low, int high);
    // A number from 0 up to, but not including, 1.
    double fraction();

private:
    std::uint64_t state_;
};

} // namespace dz
