#pragma once

#include "platform/core/Properties.h"

#include <optional>
#include <string>

namespace dz {

// What a map says about itself as a whole, in its "levelSettings" object.
struct LevelSettings {
    LevelSettings() = default;
    explicit LevelSettings(const Properties& properties)
        : deathLine(properties.number("deathLine")), startScript(properties.text("startScript")),
          levelIntroScript(properties.text("levelIntroScript")),
          levelCompleteScript(properties.text("levelCompleteScript")), background(properties.text("background")),
          backgroundYOffset(properties.number("backgroundYOffset")), startPosition(properties.text("startPosition")),
          noSystemEvent(properties.has("noSystemEvent")) {}

    // The hero dies when his centre is at or below this y.
    std::optional<double> deathLine;
    std::optional<std::string> startScript;
    std::optional<std::string> levelIntroScript;
    std::optional<std::string> levelCompleteScript;
    std::optional<std::string> background;
    std::optional<double> backgroundYOffset;
    std::optional<std::string> startPosition;
    // Suspending the application does not open the pause menu.
    bool noSystemEvent = false;
};

} // namespace dz
