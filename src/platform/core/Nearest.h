#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace dz {

// Characters put in, taken out or changed, capitals aside, to make one text of the other.
std::size_t editDistance(std::string_view from, std::string_view to);

// The candidate that takes the fewest such changes to become `word`; of equals, the one that begins as `word` does for
// longest, and then the first. Empty when there is none.
std::string nearestOf(std::string_view word, std::span<const std::string> candidates);

// The same, but only within reach: at most two changes, or half the letters of a longer `word`; a name further off is
// no slip of this one, and empty is returned.
std::string nearestWithinReach(std::string_view word, std::span<const std::string> candidates);

} // namespace dz
