#pragma once

#include "app/Config.h"
#include "model/GameData.h"

#include <string_view>

namespace dz {

// Puts any bytes through the save reader. What it takes gets a true checksum, which no fuzzer would hit upon, and is
// played: the world map, a level and its pause menu. Refusing the file is fine; anything else that goes wrong is a
// finding.
class SaveTrial {
public:
    SaveTrial();

    // True when the bytes were a save.
    bool run(std::string_view bytes);

private:
    void play(const std::string& save) const;

    Config config_;
    GameData lastPlayed_;
};

} // namespace dz
