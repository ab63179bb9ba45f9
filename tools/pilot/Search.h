#pragma once

#include "pilot/Flight.h"
#include "pilot/Goal.h"

#include <cstddef>
#include <vector>

namespace dz::pilot {

struct SearchOptions {
    std::uint64_t seed = 1;
    // How many tries a goal gets.
    int mostTries = 6000;
    // The hearts that may be lost on the way to one goal, once half the tries have failed.
    int spareHearts = 0;
};

// Plays a list of goals in turn. For each it tries short bursts of reckless play that it then takes back, keeps the
// safe places they reach, and goes on from the most promising; only the way that worked is then played for real.
//
// `hint` is an earlier recording of the same stretch, which is followed for as long as it still works. A goal that
// cannot be reached is a Failure that says how near the hero came.
void fly(Flight& flight, const std::vector<Goal>& goals, const Pads& hint, const SearchOptions& options);

} // namespace dz::pilot
