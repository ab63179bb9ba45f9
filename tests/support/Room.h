#pragma once

#include <string>
#include <string_view>

namespace dz {

// A walled room 20 tiles across, `height` tiles high inside, with the hero's centre at x 84 standing on its floor at
// y 24 * (height + 1). A floor with a gap lacks its tiles from x 288 to 360. `objects` are further lines of level
// source.
inline std::string roomWith(std::string_view objects, int height = 5, bool hasGap = false) {
    const std::string wall(20, '#');
    std::string source = "grid\n" + wall + "\n";
    for (int row = 1; row < height; ++row)
        source += "#" + std::string(18, '.') + "#\n";
    std::string floor = wall;
    if (hasGap) floor.replace(12, 3, "...");
    return source + "#..P" + std::string(15, '.') + "#\n" + floor + "\nend\n" + std::string(objects);
}

} // namespace dz
