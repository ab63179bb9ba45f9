#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dz {

// One of the two ways to face, for building the left and the right form of a sequence from one description:
//
//     for (const Side& side : bothSides())
//         sequences.push_back({"walk" + side.name, atlas.frames("BotWalking" + side.name, 1, 3), 300});
struct Side {
    std::string name;
    std::string opposite;
    int direction;
};

inline std::array<Side, 2> bothSides() {
    return {Side{"Right", "Left", 1}, Side{"Left", "Right", -1}};
}

// "walkRight" for a direction of 1 and "walkLeft" for any other; `suffix` follows the side.
inline std::string sided(std::string_view stem, int direction, std::string_view suffix = {}) {
    return std::string(stem).append(direction == 1 ? "Right" : "Left").append(suffix);
}

// Whether the name is either form of `sided(stem, direction, suffix)`.
constexpr bool isSided(std::string_view name, std::string_view stem, std::string_view suffix = {}) {
    if (!name.starts_with(stem) || !name.substr(stem.size()).ends_with(suffix)) return false;
    const std::string_view side = name.substr(stem.size(), name.size() - stem.size() - suffix.size());
    return side == "Right" || side == "Left";
}

} // namespace dz
