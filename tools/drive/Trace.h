#pragma once

#include <string>

namespace dz {
class App;
}

namespace dz::drive {

// The state of the game after the latest frame, as one JSON object on one line.
std::string traceLine(App& app, bool withSprites);

} // namespace dz::drive
