#pragma once

#include "model/Catalogue.h"
#include "model/Enums.h"
#include "ui/LabelPlace.h"

#include <optional>
#include <string>
#include <vector>

namespace dz {

class App;
struct LevelRecord;
struct LevelResult;

// Answers questions about levels from the catalogue and the player's progress records, and keeps those records. It has
// no state, so make one wherever it is needed: `LevelDetails(app).isBossLevel(world, level)`. The intro, level 0 of
// world 1, has no catalogue entry. Nothing here writes the save file.
class LevelDetails {
public:
    // In the whole game.
    static constexpr int kAllGears = 63;

    explicit LevelDetails(const App& app) : app_(app) {}

    // Null where the catalogue has none.
    const WorldEntry* getWorld(int world) const;
    const LevelEntry* getLevel(int world, int level) const;

    // The map is "map/<asset>.json". A level that does not exist is a Failure.
    std::string getLevelAsset(int world, int level) const;
    // "MINE-3", as glyph bytes; a boss level has the boss symbol for its number.
    std::string getTitle(int world, int level) const;
    // A place of that font and width for each level's title, its world's name blamed on that world's setting.
    LabelPlaces titlePlaces(Font font, double width) const;
    bool isBossLevel(int world, int level) const;
    // In seconds. Absent for a level without a time limit; -1 for one without an entry.
    std::optional<int> getCountDownStartValue(int world, int level) const;
    std::optional<Music> getBackgroundMusicAsset(int world, int level) const;
    int getTotalGears(int world, int level) const;
    int getTotalGearsRequired(int world, int level) const;
    double getDefaultDeathLine() const;

    bool isCompleted(int world, int level) const;
    std::optional<double> getBestTime(int world, int level) const;
    bool isLevelOpen(int world, int level) const;
    bool isWorldOpen(int world) const;
    // The slots that a new run starts from: each `PreviouslyFound` or `NotFound`.
    std::vector<GearStatus> getGearStatus(int world, int level) const;
    bool hasAllGearsInLevel(int world, int level) const;
    int getTotalCompleted() const;
    int getTotalGearsFoundInWorld(int world) const;
    int getTotalGearsFound() const;

    void incrementNumberOfAttempts(int world, int level) const;
    void onComplete(const LevelResult& result) const;

private:
    const LevelEntry* gearEntry(int world, int level) const;
    LevelRecord* findRecord(int world, int level) const;
    LevelRecord& openRecord(int world, int level) const;

    const App& app_;
};

} // namespace dz
