/*
 * Turns a GameData into the JSON text of a save and back, with a checksum over part of the record.
 * Encoding caps the counts, digests the capped record and stores the digest under "v"; decoding
 * reads the record, digests what it has read and refuses the text if the two differ. Reading is
 * lenient: outside the parts that the checksum covers, a bad value gives way to a default. A
 * template written by hand therefore passes a strict check first, and is then read and encoded
 * like any other record. Reader, writer and check share the key tables at the top.
 */
#include "model/SaveFile.h"

#include "app/Config.h"
#include "model/Ability.h"
#include "model/Language.h"
#include "model/Product.h"
#include "platform/core/Failure.h"
#include "platform/core/Nearest.h"
#include "platform/files/Files.h"
#include "platform/files/JsonFile.h"
#include "platform/files/JsonText.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

using Json = nlohmann::json;

// Leaves room for the game to go on counting.
constexpr double kLargestCount = 1e9;
// The same limit as kLargestCount, as an int. The two have to agree: withinReach caps at this one
// and asNumber accepts up to the other, so a capped count can be read back.
constexpr int kMostCounted = 1'000'000'000;

// Ties a JSON key to the member that holds its value. Reading, writing and the template check loop
// over tables of these, so one new row reaches all three.
template <class Record, class Value>
struct Field {
    const char* key;
    Value Record::*member;
};

constexpr Field<GameSettings, bool> kSettingFlags[] = {
    {"musicEnabled", &GameSettings::musicEnabled},
    {"soundEnabled", &GameSettings::soundEnabled},
    {"heartTutorialShown", &GameSettings::heartTutorialShown},
    {"heartTutorialShown2", &GameSettings::heartTutorialShown2},
    {"itemTutorialShown", &GameSettings::itemTutorialShown},
    {"itemTutorialShown2", &GameSettings::itemTutorialShown2},
    {"waterToggleTutorialShown", &GameSettings::waterToggleTutorialShown},
    {"rateAppShown", &GameSettings::rateAppShown},
    {"icloudEnabled", &GameSettings::icloudEnabled},
};

// A save without a valid value for one of these is refused, since they go into the checksum.
// checksumText names the two members itself, so a row added here is not digested until it is added
// there too.
constexpr Field<SaveData, int> kCoveredCounts[] = {
    {"totalHearts", &SaveData::totalHearts},
    {"totalScrap", &SaveData::totalScrap},
};

// Outside the checksum, so a bad value falls back to the default and does not cost the player the
// save.
constexpr Field<SaveData, int> kOtherCounts[] = {
    {"currentWorldNumber", &SaveData::currentWorldNumber},
    {"currentLevelNumber", &SaveData::currentLevelNumber},
    {"ads", &SaveData::ads},
    {"levelsPlayed", &SaveData::levelsPlayed},
    {"levelsCompleted", &SaveData::levelsCompleted},
};

// Each key is a stem that gets an X and a Y: "jumpButton" becomes "jumpButtonX" and "jumpButtonY".
// checkTemplateRecord spells out the full names, so a new button has to be added there as well.
constexpr Field<ControlLayout, Vec2> kButtons[] = {
    {"jumpButton", &ControlLayout::jumpButton},
    {"itemButton", &ControlLayout::itemButton},
    {"punchButton", &ControlLayout::punchButton},
};

// Reading. Each of these takes any JSON value and answers nothing unless it has the wanted form.

const Json& member(const Json& record, const std::string& key) {
    // Static, because the caller gets a reference that has to outlive the call. For a value that
    // is no object, find answers end(), so calls can be nested: a key looked up in an absent
    // section is simply absent too.
    static const Json kAbsent;
    const auto found = record.find(key);
    return found == record.end() ? kAbsent : *found;
}

// Lets the callers loop without a test: anything but a list gives no turns. Where a missing list
// has to be an error, as in readWorlds, the caller tests for it first.
const Json& asList(const Json& value) {
    static const Json kEmpty = Json::array();
    return value.is_array() ? value : kEmpty;
}

// The type is tested first because get throws on a mismatch, and one odd value would then fail the
// whole read.
std::optional<bool> asFlag(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::string> asText(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

// The limit holds on both sides of zero and includes its ends: 1000000000 passes, 1000000001 does
// not. Negative numbers are let through here; asAmount and asCount turn them away.
std::optional<double> asNumber(const Json& value) {
    if (!value.is_number() || std::abs(value.get<double>()) > kLargestCount) return std::nullopt;
    return value.get<double>();
}

// Water found or time taken, which is never below zero, nor "-0" on the screen.
std::optional<double> asAmount(const Json& value) {
    // signbit is also true for -0.0, which a comparison with zero would let through.
    const auto number = asNumber(value);
    return number && !std::signbit(*number) ? number : std::nullopt;
}

// Whole numbers from 0 to the limit, whichever way they are written: 3 and 3.0 both give 3, while
// 2.5 and -1 give nothing. The limit in asNumber is what keeps the cast within an int.
std::optional<int> asCount(const Json& value) {
    const auto number = asNumber(value);
    if (!number || *number < 0 || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

[[noreturn]] void failOn(std::string_view key) {
    throw Failure(fmt::format("\"{}\" is missing, mistyped or out of range", key));
}

// The object itself has to be there, since the checksum runs over its entries. An entry that is no
// boolean counts as not owned but keeps its key, and names that the game does not know are kept as
// well. The map sorts by key, so the order in the file has no effect on the checksum.
GameData::Flags readFlags(const Json& root, const char* key) {
    const Json& record = member(root, key);
    if (!record.is_object()) failOn(key);
    GameData::Flags flags;
    for (const auto& entry : record.items())
        flags[entry.key()] = asFlag(entry.value()).value_or(false);
    return flags;
}

// `settings` arrives filled with the defaults, and each value that can be read replaces its own.
// The language is taken as any text, without a look at the known codes.
GameSettings readSettings(const Json& record, GameSettings settings) {
    settings.language = asText(member(record, "language")).value_or(settings.language);
    for (const auto& [key, flag] : kSettingFlags)
        settings.*flag = asFlag(member(record, key)).value_or(settings.*flag);
    return settings;
}

// A record without a number keeps its place, which the checksum counts, but belongs to no level.
LevelRecord readLevel(const Json& record) {
    LevelRecord level{
        .levelNumber = asCount(member(record, "levelNumber")).value_or(-1),
        .completed = asFlag(member(record, "completed")).value_or(false),
        .numberOfAttempts = asCount(member(record, "numberOfAttempts")).value_or(0),
        .waterFound = asAmount(member(record, "waterFound")),
        .bestTimeInSec = asAmount(member(record, "bestTimeInSec")),
    };
    // Each entry gives one slot whatever it holds, so the slots after it keep their positions.
    // Anything but "notFound" reads as found.
    for (const Json& gear : asList(member(record, "gearStatus")))
        level.gearStatus.push_back(asText(gear) == "notFound" ? GearStatus::NotFound : GearStatus::Found);
    return level;
}

std::vector<WorldRecord> readWorlds(const Json& list) {
    if (!list.is_array()) failOn("worlds");
    std::vector<WorldRecord> worlds;
    for (const Json& record : list) {
        WorldRecord& world = worlds.emplace_back();
        // The record is already in the list here, so size() is its position counted from 1: the
        // first world without a number becomes world 1.
        world.worldNumber = asCount(member(record, "worldNumber")).value_or(static_cast<int>(worlds.size()));
        for (const Json& level : asList(member(record, "levels")))
            world.levels.push_back(readLevel(level));
    }
    return worlds;
}

// `progress` starts as the defaults. Hearts, scrap and the list of worlds have to be in the file,
// because a default in their place would only surface later as a checksum that does not match,
// without naming the key.
SaveData readProgress(const Json& record, SaveData progress) {
    for (const auto& [key, count] : kCoveredCounts) {
        const auto value = asCount(member(record, key));
        if (!value) failOn(key);
        progress.*count = *value;
    }
    for (const auto& [key, count] : kOtherCounts)
        progress.*count = asCount(member(record, key)).value_or(progress.*count);
    // A name that belongs to no ability leaves the default item in place.
    if (const auto name = asText(member(record, "currentItem")); name && abilityNamed(*name)) {
        progress.currentItem = abilityNamed(*name);
    }
    progress.rewardTime = asText(member(record, "rewardTime")).value_or(progress.rewardTime);
    progress.worlds = readWorlds(member(record, "worlds"));
    for (const Json& entry : asList(member(record, "creditedTransactions"))) {
        if (const auto identifier = asText(entry)) progress.creditedTransactions.push_back(*identifier);
    }
    return progress;
}

ControlLayout readControls(const Json& record, ControlLayout layout) {
    // `value` is both the target and its own fallback: it holds the default until a number
    // replaces it.
    const auto read = [&record](const std::string& key, double& value) {
        value = asNumber(member(record, key)).value_or(value);
    };
    read("deviceWidth", layout.device.width);
    read("deviceHeight", layout.device.height);
    for (const auto& [key, button] : kButtons) {
        read(std::string(key) + 'X', (layout.*button).x);
        read(std::string(key) + 'Y', (layout.*button).y);
    }
    return layout;
}

// "gameSettings" and "controls" may be missing altogether, and the defaults then stand.
// "saveData", "items" and "upgrades" may not: without "saveData", for one, readProgress fails on
// "totalHearts". The members are read in the order written here, so the first problem in that
// order is the one reported.
GameData readRecord(const Json& root, const GameData& defaults) {
    if (!root.is_object()) throw Failure("it is not a JSON object");
    return {
        .gameSettings = readSettings(member(root, "gameSettings"), defaults.gameSettings),
        .saveData = readProgress(member(root, "saveData"), defaults.saveData),
        .items = readFlags(root, "items"),
        .upgrades = readFlags(root, "upgrades"),
        .controls = readControls(member(root, "controls"), defaults.controls),
    };
}

// Writing.

Json writeSettings(const GameSettings& settings) {
    Json record{{"language", settings.language}};
    for (const auto& [key, flag] : kSettingFlags)
        record[key] = settings.*flag;
    return record;
}

Json writeLevel(const LevelRecord& level) {
    Json record{{"levelNumber", level.levelNumber},
                {"completed", level.completed},
                {"numberOfAttempts", level.numberOfAttempts}};
    // The first push_back turns the absent value into a list, so a level without gear gets no
    // "gearStatus" key, which reads back as an empty list. PreviouslyFound is written as "found".
    for (const GearStatus gear : level.gearStatus)
        record["gearStatus"].push_back(gear == GearStatus::NotFound ? "notFound" : "found");
    if (level.waterFound) record["waterFound"] = *level.waterFound;
    if (level.bestTimeInSec) record["bestTimeInSec"] = *level.bestTimeInSec;
    return record;
}

Json writeProgress(const SaveData& progress) {
    // The list is there from the start because readWorlds refuses a save without one, even when
    // there are no worlds to put in it.
    Json record{{"worlds", Json::array()}};
    for (const auto& [key, count] : kCoveredCounts)
        record[key] = progress.*count;
    for (const auto& [key, count] : kOtherCounts)
        record[key] = progress.*count;
    // What is unset is left out, and the reader then falls back to its defaults.
    if (progress.currentItem) record["currentItem"] = nameOf(*progress.currentItem);
    if (!progress.rewardTime.empty()) record["rewardTime"] = progress.rewardTime;
    if (!progress.creditedTransactions.empty()) record["creditedTransactions"] = progress.creditedTransactions;
    for (const WorldRecord& world : progress.worlds) {
        Json levels = Json::array();
        for (const LevelRecord& level : world.levels)
            levels.push_back(writeLevel(level));
        record["worlds"].push_back({{"worldNumber", world.worldNumber}, {"levels", std::move(levels)}});
    }
    return record;
}

// "dpadType" is a fixed value that readControls does not look at.
Json writeControls(const ControlLayout& layout) {
    Json record{{"deviceWidth", layout.device.width}, {"deviceHeight", layout.device.height}, {"dpadType", "analog"}};
    for (const auto& [key, button] : kButtons) {
        record[std::string(key) + 'X'] = (layout.*button).x;
        record[std::string(key) + 'Y'] = (layout.*button).y;
    }
    return record;
}

// What the reader would refuse or forget is not written: a count goes no higher than it takes.
GameData withinReach(GameData record) {
    // Caps at the top only: 1200000000 parts become 1000000000, and smaller counts stay as they
    // are.
    const auto keep = [](int& count) { count = std::min(count, kMostCounted); };
    SaveData& progress = record.saveData;
    for (const auto& [key, count] : kCoveredCounts)
        keep(progress.*count);
    for (const auto& [key, count] : kOtherCounts)
        keep(progress.*count);
    for (WorldRecord& world : progress.worlds) {
        for (LevelRecord& level : world.levels)
            keep(level.numberOfAttempts);
    }
    return record;
}

// A new game, as it is written by hand: every value of the form that the reader takes, and no name that it does not.
void checkTemplateRecord(const JsonValue& root) {
    const auto count = [](const JsonValue& value) { value.integer(0); };
    // A template may carry a checksum, but its value is not compared with anything:
    // signSaveTemplate computes a new one.
    root.keep("v");
    if (const auto settings = root.find("gameSettings")) {
        if (const auto language = settings->find("language"); language && !languageWithCode(language->text()))
            language->refuse(fmt::format("is no language that the game has: write {}", knownLanguageCodes()));
        for (const auto& [key, flag] : kSettingFlags) {
            if (const auto value = settings->find(key)) value->flag();
        }
    }
    // What is fetched with [] is needed in a template; what is fetched with find may be left out.
    // The needed parts include the two counts that the checksum covers.
    const JsonValue progress = root["saveData"];
    for (const auto& [key, field] : kCoveredCounts)
        count(progress[key]);
    for (const auto& [key, field] : kOtherCounts) {
        if (const auto value = progress.find(key)) count(*value);
    }
    if (const auto item = progress.find("currentItem"); item && !abilityNamed(item->text())) {
        item->refuse("names no ability: write one of those of \"items\"");
    }
    if (const auto time = progress.find("rewardTime")) time->text();
    if (const auto credited = progress.find("creditedTransactions")) {
        for (const JsonValue& entry : credited->list())
            entry.text();
    }
    for (const JsonValue& world : progress["worlds"].list()) {
        // Needed here, although readWorlds would fill in the position for a world without a
        // number.
        count(world["worldNumber"]);
        for (const JsonValue& level : world["levels"].list()) {
            count(level["levelNumber"]);
            for (const char* key : {"completed"}) {
                if (const auto value = level.find(key)) value->flag();
            }
            for (const char* key : {"numberOfAttempts"}) {
                if (const auto value = level.find(key)) count(*value);
            }
            for (const char* key : {"waterFound", "bestTimeInSec"}) {
                if (const auto value = level.find(key)) value->require(value->number() >= 0, "a number, 0 or more");
            }
            if (const auto gears = level.find("gearStatus")) {
                for (const JsonValue& gear : gears->list()) {
                    const std::string status = gear.text();
                    // Stricter than readLevel, which would take a misspelt "notFound" for a gear
                    // that was found.
                    gear.require(status == "found" || status == "notFound", "\"found\" or \"notFound\"");
                }
            }
        }
    }
    std::vector<std::string> abilities;
    for (const Ability ability : kAbilities)
        abilities.emplace_back(nameOf(ability));
    // readFlags keeps whatever names it meets, so a misspelt ability would otherwise go unnoticed
    // into each new game.
    for (const auto& [name, owned] : root["items"].members()) {
        if (!abilityNamed(name)) {
            owned.refuse(fmt::format("names no ability that the game has: write \"{}\", the nearest, or take it out",
                                     nearestOf(name, abilities)));
        }
        owned.flag();
    }
    // Only the template is held to the upgrades of this build: a save keeps whatever upgrades an earlier one gave it.
    const std::vector<std::string> upgrades(kUpgradeNames.begin(), kUpgradeNames.end());
    for (const auto& [name, owned] : root["upgrades"].members()) {
        if (std::ranges::find(kUpgradeNames, name) == kUpgradeNames.end()) {
            owned.refuse(fmt::format("names no upgrade that the game has: write \"{}\", the nearest, or take it out",
                                     nearestOf(name, upgrades)));
        }
        owned.flag();
    }
    if (const auto controls = root.find("controls")) {
        for (const std::string key : {"deviceWidth", "deviceHeight", "jumpButtonX", "jumpButtonY", "itemButtonX",
                                      "itemButtonY", "punchButtonX", "punchButtonY"}) {
            if (const auto value = controls->find(key)) value->number();
        }
        controls->keep("dpadType");
    }
}

} // namespace

// refuseUnknownNames is given no list of names, so it has to follow checkTemplateRecord, which
// goes through the known ones.
void checkSaveTemplate(std::string_view name, std::string text) {
    const JsonFile file{std::string(name), std::move(text)};
    checkTemplateRecord(file.root());
    file.refuseUnknownNames();
}

// The rules are lopsided on purpose, and every existing save depends on them: the key follows an owned item but a
// missing upgrade, and a completed level adds its own position while an open one adds its world's.
std::string checksumText(const GameData& record, const ChecksumTokens& tokens) {
    std::string text;
    for (const auto& [key, isOwned] : record.items)
        text += isOwned ? tokens.itemOwnedToken + key : tokens.itemMissingToken;
    for (const auto& [key, isOwned] : record.upgrades)
        text += isOwned ? tokens.upgradeOwnedToken : tokens.upgradeMissingToken + key;
    // The numbers are joined without a separator: 3 hearts and 250 parts add "3250".
    text += std::to_string(record.saveData.totalHearts) + std::to_string(record.saveData.totalScrap);

    const auto& worlds = record.saveData.worlds;
    // The positions in the lists count here, not worldNumber or levelNumber, so reordering the
    // records changes the checksum. In the second world, a completed third level adds its token
    // and "3", while an open one adds the other token and "2".
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        for (std::size_t j = 0; j < worlds[i].levels.size(); ++j) {
            text += worlds[i].levels[j].completed ? tokens.levelCompletedToken + std::to_string(j + 1)
                                                  : tokens.levelOpenToken + std::to_string(i + 1);
        }
    }
    return text;
}

std::string generateChecksum(const GameData& record, const ChecksumTokens& tokens) {
    return md5Hex(checksumText(record, tokens));
}

std::string encodeSave(const GameData& given, const ChecksumTokens& tokens) {
    // Capped before the digest is taken, because decodeSave digests the values that it reads. A
    // checksum over uncapped hearts or parts would not match the text written.
    const GameData record = withinReach(given);
    Json root{
        {"v", generateChecksum(record, tokens)},
        {"gameSettings", writeSettings(record.gameSettings)},
        {"saveData", writeProgress(record.saveData)},
        {"items", record.items},
        {"upgrades", record.upgrades},
    };
    // A layout equal to the built-in one is left out, so on reading, the defaults given to
    // decodeSave apply.
    if (record.controls != ControlLayout{}) root["controls"] = writeControls(record.controls);
    // Compact, on one line, with characters beyond ASCII written as they are. With `replace`,
    // bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw and nothing would be saved.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

GameData decodeSave(std::string_view text, const ChecksumTokens& tokens, const GameData& defaults) {
    const Json root = parseJson(text);
    GameData record = readRecord(root, defaults);
    // The digest is taken of the record as read, not of the text, so spacing and the order of keys
    // make no difference. A missing or mistyped "v" gives no text at all, which equals no digest
    // and fails like a wrong one.
    if (asText(member(root, "v")) != generateChecksum(record, tokens)) throw Failure("its checksum does not match");
    return record;
}

GameData decodeUnsignedSave(std::string_view text) {
    return readRecord(parseJson(text), {});
}

// The strict check has to come first, since decodeUnsignedSave quietly replaces or skips much of
// what it cannot use. It gets a copy of the text, which is still needed for the reading.
std::string signSaveTemplate(std::string_view name, std::string text, const ChecksumTokens& tokens) {
    checkSaveTemplate(name, text);
    return encodeSave(decodeUnsignedSave(text), tokens);
}

} // namespace dz
