#pragma once

#include "model/Sounds.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

enum class BackgroundKind { Junkyard, Factory, Mine, Train };

// "junkyard", "factory", "mine", "train".
std::optional<BackgroundKind> backgroundNamed(std::string_view name);

// How one level is set up. `LevelDetails` answers questions from these.
struct LevelEntry {
    static constexpr int kNoTimeLimit = -1;

    int levelNumber = 0;
    std::string levelAsset;
    bool isBossLevel = false;
    std::optional<int> maxTimeInSec;
    std::optional<Music> backgroundMusicAsset;
    int totalGears = 3;
    int gearsRequired = 0;
    std::optional<BackgroundKind> background;
};

struct WorldEntry {
    int worldNumber = 0;
    std::string worldName; // in glyph bytes
    std::optional<Music> defaultBackgroundMusicAsset;
    std::vector<LevelEntry> levels;
};

} // namespace dz
