/*
 * Translates between keys and their names through one table in the order of the Key enum, where an
 * entry's index is the key's number, so both must change together; the assertion notices a wrong
 * count but not a wrong order.
 */
#include "platform/input/Events.h"

#include <algorithm>
#include <array>

namespace dz {
namespace {

// clang-format off
constexpr auto kKeyNames = std::to_array<std::string_view>({
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "left", "right", "up", "down", "space", "enter", "tab", ";", "'",
    "leftShift", "rightShift", "leftControl", "rightControl", "back",
});
// clang-format on
static_assert(kKeyNames.size() == static_cast<std::size_t>(Key::Back) + 1);

} // namespace

std::string_view nameOf(Key key) {
    return kKeyNames[static_cast<std::size_t>(key)];
}

// Case matters: "leftShift" gives Key::LeftShift, while "leftshift" gives nothing.
std::optional<Key> keyNamed(std::string_view name) {
    const auto found = std::find(kKeyNames.begin(), kKeyNames.end(), name);
    if (found == kKeyNames.end()) return {};
    return static_cast<Key>(found - kKeyNames.begin());
}

} // namespace dz
