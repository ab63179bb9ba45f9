#pragma once

#include "model/Ability.h"
#include "model/ControlLayout.h"
#include "model/Enums.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dz {

struct GameSettings {
    std::string language; // as stored; ask `Localization` for what it means
    bool musicEnabled = false;
    bool soundEnabled = false;
    bool heartTutorialShown = false;
    bool heartTutorialShown2 = false;
    bool itemTutorialShown = false;
    bool itemTutorialShown2 = false;
    bool waterToggleTutorialShown = false;
    bool rateAppShown = false;
    bool icloudEnabled = false;

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

struct LevelRecord {
    int levelNumber = 0;
    bool completed = false;
    int numberOfAttempts = 0;
    std::vector<GearStatus> gearStatus; // empty until the first completion
    std::optional<double> waterFound;
    std::optional<double> bestTimeInSec;

    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

struct WorldRecord {
    int worldNumber = 0;
    std::vector<LevelRecord> levels;

    friend bool operator==(const WorldRecord&, const WorldRecord&) = default;
};

struct SaveData {
    // As of the last save. The live pair is the App's.
    int currentWorldNumber = 1;
    int currentLevelNumber = 0;
    int totalHearts = 3;
    int totalScrap = 0;
    // Absent until the first equip; `Ability::None` after unequipping.
    std::optional<Ability> currentItem;
    // The day of the last free-parts reward as YYYYMMDD; empty before the first.
    std::string rewardTime;
    int ads = 0;
    int levelsPlayed = 0;
    int levelsCompleted = 0;
    std::vector<WorldRecord> worlds;
    // The latest store transactions that were paid out, so that one delivered again is not paid twice.
    std::vector<std::string> creditedTransactions;

    friend bool operator==(const SaveData&, const SaveData&) = default;
};

// Everything that outlasts a run. `DataManager` alone reads and writes its file.
struct GameData {
    using Flags = std::map<std::string, bool, std::less<>>;

    GameSettings gameSettings;
    SaveData saveData;
    // By their keys in the file, which the checksum covers. Use them through `Upgrades`.
    Flags items;
    Flags upgrades;
    ControlLayout controls;

    friend bool operator==(const GameData&, const GameData&) = default;
};

} // namespace dz
