/*
 * Answers questions about levels by joining two sources: the catalogue in the config and the
 * progress records in the save data. Both are searched by number through findBy, and each query
 * picks its own answer for a missing entry. Progress changes through incrementNumberOfAttempts and
 * onComplete, which get their record from openRecord, where it is created if need be. The mere
 * existence of a record is what makes a level open. The methods are const because the object
 * itself holds no progress, yet these two do alter the save data in memory.
 */
#include "game/LevelDetails.h"

#include "app/App.h"
#include "app/Config.h"
#include "model/GameData.h"
#include "model/LevelResult.h"
#include "platform/core/Failure.h"
#include "util/GlyphText.h"

#include <fmt/core.h>

#include <algorithm>

namespace dz {
namespace {

bool isIntro(int world, int level) {
    return world == 1 && level == 0;
}

// The first entry whose field holds the number, or null.
template <class List, class Entry>
auto* findBy(List& list, int Entry::*field, int number) {
    // The result points into the list itself, so a caller with a mutable list can change the entry
    // in place.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.*field == number; });
    return found == list.end() ? nullptr : &*found;
}

std::vector<GearStatus> withFoundAs(GearStatus found, std::vector<GearStatus> gears) {
    // Works on its own copy, so a stored record passed in is left alone. With Found, the slots
    // {PreviouslyFound, NotFound, Found} become {Found, NotFound, Found}.
    std::replace_if(
        gears.begin(), gears.end(), [](GearStatus gear) { return gear != GearStatus::NotFound; }, found);
    return gears;
}

} // namespace

const WorldEntry* LevelDetails::getWorld(int world) const {
    return findBy(app_.config().worlds, &WorldEntry::worldNumber, world);
}

const LevelEntry* LevelDetails::getLevel(int world, int level) const {
    const WorldEntry* entry = getWorld(world);
    return entry ? findBy(entry->levels, &LevelEntry::levelNumber, level) : nullptr;
}

std::string LevelDetails::getLevelAsset(int world, int level) const {
    // Must come before the lookup, since the intro has no catalogue entry and would end in the
    // Failure below.
    if (isIntro(world, level)) return "intro";
    const LevelEntry* entry = getLevel(world, level);
    if (!entry) throw Failure(fmt::format("there is no level {}-{}", world, level));
    return entry->levelAsset;
}

LabelPlaces LevelDetails::titlePlaces(Font font, double width) const {
    LabelPlaces places;
    const std::vector<WorldEntry>& worlds = app_.config().worlds;
    for (std::size_t index = 0; index < worlds.size(); ++index) {
        // The setting path takes the world's position in the list, not its number: a world
        // numbered 2 that stands first is blamed on index 0.
        for (const LevelEntry& level : worlds[index].levels)
            places.push_back({.key = getTitle(worlds[index].worldNumber, level.levelNumber),
                              .file = "settings.json",
                              .setting = {"worlds", index, "worldName"},
                              .font = font,
                              .width = width});
    }
    return places;
}

bool LevelDetails::isBossLevel(int world, int level) const {
    const LevelEntry* entry = getLevel(world, level);
    return entry && entry->isBossLevel;
}

std::optional<int> LevelDetails::getCountDownStartValue(int world, int level) const {
    const LevelEntry* entry = getLevel(world, level);
    if (!entry) return -1;
    // Three cases remain for a level with an entry: the no-limit mark gives an absent value, a
    // time of its own is used as it is, and an unset time takes the config's default.
    if (entry->maxTimeInSec == LevelEntry::kNoTimeLimit) return std::nullopt;
    return entry->maxTimeInSec.value_or(app_.config().defaultMaxTimeInSec);
}

std::optional<Music> LevelDetails::getBackgroundMusicAsset(int world, int level) const {
    if (isIntro(world, level)) return Music::Kid;
    // The level's own music goes before its world's default. Only when both are unset is the lack
    // logged and nothing returned.
    if (const LevelEntry* entry = getLevel(world, level); entry && entry->backgroundMusicAsset)
        return entry->backgroundMusicAsset;
    if (const WorldEntry* entry = getWorld(world); entry && entry->defaultBackgroundMusicAsset)
        return entry->defaultBackgroundMusicAsset;
    app_.log().print("Background music not found for level!");
    return std::nullopt;
}

int LevelDetails::getTotalGears(int world, int level) const {
    const LevelEntry* entry = gearEntry(world, level);
    return entry ? entry->totalGears : 0;
}

int LevelDetails::getTotalGearsRequired(int world, int level) const {
    const LevelEntry* entry = gearEntry(world, level);
    return entry ? entry->gearsRequired : 0;
}

std::string LevelDetails::getTitle(int world, int level) const {
    const WorldEntry* entry = getWorld(world);
    // A level without an entry is no boss level and shows its plain number, so the intro's title
    // ends in "-0". An unknown world leaves the part before the dash empty.
    const std::string number = isBossLevel(world, level) ? std::string(1, kBossSymbol) : std::to_string(level);
    return (entry != nullptr ? entry->worldName : "") + "-" + number;
}

double LevelDetails::getDefaultDeathLine() const {
    return app_.config().defaultDeathLine;
}

bool LevelDetails::isCompleted(int world, int level) const {
    const LevelRecord* record = findRecord(world, level);
    return record && record->completed;
}

std::optional<double> LevelDetails::getBestTime(int world, int level) const {
    const LevelRecord* record = findRecord(world, level);
    // Absent both for a level never opened and for one that has a record but no time yet.
    return record ? record->bestTimeInSec : std::nullopt;
}

bool LevelDetails::isLevelOpen(int world, int level) const {
    // Completion plays no part here: a record made by a first attempt is enough.
    return findRecord(world, level) != nullptr;
}

bool LevelDetails::isWorldOpen(int world) const {
    // World 1 is open from the start, even with no records; another world opens with its level 1.
    return world == 1 || isLevelOpen(world, 1);
}

std::vector<GearStatus> LevelDetails::getGearStatus(int world, int level) const {
    std::vector<GearStatus> gears;
    if (const LevelRecord* record = findRecord(world, level))
        gears = withFoundAs(GearStatus::PreviouslyFound, record->gearStatus);
    // The list is only ever lengthened. One saved find in a level of three gears gives
    // {PreviouslyFound, NotFound, NotFound}, while a record longer than the catalogue's total
    // keeps its extra slots.
    gears.resize(std::max<std::size_t>(gears.size(), getTotalGears(world, level)), GearStatus::NotFound);
    return gears;
}

bool LevelDetails::hasAllGearsInLevel(int world, int level) const {
    const auto gears = getGearStatus(world, level);
    // A level without gears has an empty list and so counts as having them all.
    return std::find(gears.begin(), gears.end(), GearStatus::NotFound) == gears.end();
}

int LevelDetails::getTotalCompleted() const {
    int total = 0;
    for (const WorldEntry& world : app_.config().worlds) {
        // Walks the catalogue rather than the records, so a completed intro does not add to the
        // total.
        for (const LevelEntry& level : world.levels)
            total += isCompleted(world.worldNumber, level.levelNumber) ? 1 : 0;
    }
    return total;
}

int LevelDetails::getTotalGearsFoundInWorld(int world) const {
    const WorldEntry* entry = getWorld(world);
    if (!entry) return 0;
    int total = 0;
    for (const LevelEntry& level : entry->levels) {
        const auto gears = getGearStatus(world, level.levelNumber);
        // getGearStatus has turned each saved find into PreviouslyFound, so counting that one
        // value is enough.
        total += static_cast<int>(std::count(gears.begin(), gears.end(), GearStatus::PreviouslyFound));
    }
    return total;
}

int LevelDetails::getTotalGearsFound() const {
    int total = 0;
    for (const WorldEntry& world : app_.config().worlds)
        total += getTotalGearsFoundInWorld(world.worldNumber);
    return total;
}

void LevelDetails::incrementNumberOfAttempts(int world, int level) const {
    // Opens the level as a side effect if it had no record.
    ++openRecord(world, level).numberOfAttempts;
    ++app_.gameData().saveData.levelsPlayed;
}

void LevelDetails::onComplete(const LevelResult& result) const {
    LevelRecord& record = openRecord(result.worldNumber, result.levelNumber);
    record.completed = true;
    // A run without a time leaves the best one alone, and a first time is stored as it is. With 80
    // stored, a run of 95 changes nothing and one of 72 replaces it.
    if (const auto time = result.completionTime)
        record.bestTimeInSec = std::min(*time, record.bestTimeInSec.value_or(*time));
    record.waterFound = std::max(result.waterFound, record.waterFound.value_or(result.waterFound));
    // The new slots replace the stored ones outright, which loses nothing when the run started
    // from getGearStatus: older finds come back as PreviouslyFound and are saved as Found again.
    // An empty list keeps the stored slots.
    if (!result.gearStatus.empty()) record.gearStatus = withFoundAs(GearStatus::Found, result.gearStatus);
}

const LevelEntry* LevelDetails::gearEntry(int world, int level) const {
    // The intro borrows the gear counts of level 1 of its world.
    return getLevel(world, isIntro(world, level) ? 1 : level);
}

LevelRecord* LevelDetails::findRecord(int world, int level) const {
    WorldRecord* record = findBy(app_.gameData().saveData.worlds, &WorldRecord::worldNumber, world);
    return record ? findBy(record->levels, &LevelRecord::levelNumber, level) : nullptr;
}

LevelRecord& LevelDetails::openRecord(int world, int level) const {
    if (LevelRecord* record = findRecord(world, level)) return *record;
    auto& worlds = app_.gameData().saveData.worlds;
    WorldRecord* record = findBy(worlds, &WorldRecord::worldNumber, world);
    // A missing world is added first, so that the level's record has a list to go into.
    if (!record) record = &worlds.emplace_back(WorldRecord{.worldNumber = world});
    // Appended, so records stand in the order they were opened, not by level number.
    return record->levels.emplace_back(LevelRecord{.levelNumber = level});
}

} // namespace dz
