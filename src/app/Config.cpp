#include "app/Config.h"

#include "platform/core/Failure.h"
#include "platform/display/Screen.h"
#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "ui/BitmapFont.h"
#include "util/GlyphText.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace dz {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kSettingsFile = "settings.json";

// One value of the settings file, which knows its way there so that a complaint can name it.
class Setting {
public:
    Setting(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    bool has(const std::string& key) const { return value_->contains(key); }
    Setting operator[](const std::string& key) const {
        const std::string path = path_.empty() ? key : path_ + '.' + key;
        if (!has(key)) throw Failure(fmt::format("{}: {} is missing", kSettingsFile, path));
        return {value_->at(key), path};
    }

    bool flag() const { return require(value_->is_boolean(), "true or false").get<bool>(); }
    // A number too large for the game is refused as such, not taken as another.
    int integer(std::int64_t least = std::numeric_limits<int>::min()) const {
        constexpr std::int64_t kMost = std::numeric_limits<int>::max();
        require(value_->is_number_integer(), "a whole number");
        const bool fits = value_->is_number_unsigned()
                              ? value_->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMost)
                              : value_->get<std::int64_t>() >= least && value_->get<std::int64_t>() <= kMost;
        return require(fits, fmt::format("a whole number from {} to {}", least, kMost)).get<int>();
    }
    double number() const { return require(value_->is_number(), "a number").get<double>(); }
    std::string text() const { return require(value_->is_string(), "a text").get<std::string>(); }
    // A name that the game draws, in glyph bytes.
    std::string name() const {
        const std::string utf8 = text();
        std::string glyphs;
        try {
            glyphs = toGlyphBytes(utf8);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}: {}: write it with other signs", kSettingsFile, path_, failure.what()));
        }
        if (const auto fault = whyMarksAreWrong(glyphs))
            throw Failure(fmt::format("{}: {}: {}", kSettingsFile, path_, *fault));
        if (const auto foreign = firstForeignSign(glyphs)) {
            throw Failure(fmt::format("{}: {}: no font has the {} of \"{}\": write it with other signs", kSettingsFile,
                                      path_, signName(glyphs[*foreign]), glyphExcerptOf(glyphs, *foreign)));
        }
        return glyphs;
    }
    std::optional<std::string> textIfAny(const std::string& key) const {
        return has(key) ? std::optional((*this)[key].text()) : std::nullopt;
    }

    template <class Enum>
    Enum named(std::optional<Enum> (*lookUp)(std::string_view)) const {
        const auto value = lookUp(text());
        require(value.has_value(), "a name that the game knows");
        return *value;
    }

    std::vector<Setting> list() const {
        std::vector<Setting> entries;
        for (const Json& entry : require(value_->is_array() && !value_->empty(), "a list with entries"))
            entries.emplace_back(entry, fmt::format("{}[{}]", path_, entries.size()));
        return entries;
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> names;
        for (const auto& entry : require(value_->is_object(), "a record").items())
            names.push_back(entry.key());
        return names;
    }

    const Json& require(bool isRight, std::string_view wanted) const {
        if (!isRight) throw Failure(fmt::format("{}: {} must be {}", kSettingsFile, path_, wanted));
        return *value_;
    }

private:
    const Json* value_;
    std::string path_;
};

PlatformIds readIds(const Setting& entry, const std::string& keySuffix = {}) {
    return {entry.textIfAny("apple" + keySuffix), entry.textIfAny("google" + keySuffix)};
}

template <class Enum>
std::map<Enum, PlatformIds> readIdTable(const Setting& table, std::optional<Enum> (*lookUp)(std::string_view),
                                        const std::string& keySuffix = {}) {
    std::map<Enum, PlatformIds> ids;
    for (const std::string& key : table.keys()) {
        table[key].require(lookUp(key).has_value(), "a key that the game knows");
        ids[*lookUp(key)] = readIds(table[key], keySuffix);
    }
    return ids;
}

AdNetworkIds readAdNetwork(const Setting& network) {
    const auto unit = [&network](const char* key) {
        return PlatformIds{network["apple"].textIfAny(key), network["google"].textIfAny(key)};
    };
    return {unit("default"), unit("loadingScreen"), unit("deathScreen"), unit("freeScrapVideo")};
}

LevelEntry readLevel(const Setting& entry) {
    LevelEntry level{.levelNumber = entry["levelNumber"].integer(), .levelAsset = entry["levelAsset"].text()};
    if (entry.has("isBossLevel")) level.isBossLevel = entry["isBossLevel"].flag();
    if (entry.has("maxTimeInSec")) level.maxTimeInSec = entry["maxTimeInSec"].integer();
    if (entry.has("backgroundMusicAsset")) level.backgroundMusicAsset = entry["backgroundMusicAsset"].named(musicNamed);
    if (entry.has("totalGears")) level.totalGears = entry["totalGears"].integer(0);
    if (entry.has("gearsRequired")) level.gearsRequired = entry["gearsRequired"].integer();
    if (entry.has("background")) level.background = entry["background"].named(backgroundNamed);
    return level;
}

WorldEntry readWorld(const Setting& entry) {
    WorldEntry world{.worldNumber = entry["worldNumber"].integer(), .worldName = entry["worldName"].name()};
    if (entry.has("defaultBackgroundMusicAsset")) {
        world.defaultBackgroundMusicAsset = entry["defaultBackgroundMusicAsset"].named(musicNamed);
    }
    for (const Setting& level : entry["levels"].list())
        world.levels.push_back(readLevel(level));
    return world;
}

ChecksumTokens readTokens(const Setting& tokens) {
    return {
        .itemOwnedToken = tokens["itemOwnedToken"].text(),
        .itemMissingToken = tokens["itemMissingToken"].text(),
        .upgradeOwnedToken = tokens["upgradeOwnedToken"].text(),
        .upgradeMissingToken = tokens["upgradeMissingToken"].text(),
        .levelCompletedToken = tokens["levelCompletedToken"].text(),
        .levelOpenToken = tokens["levelOpenToken"].text(),
    };
}

// A file's path that stays inside the folder that it is kept in.
bool isPathInside(const std::string& path) {
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    return normal.is_relative() && normal.has_filename() && normal != "." && *normal.begin() != ".." &&
           path.find('\0') == std::string::npos;
}

Config readConfig(const Setting& root) {
    const Setting persistence = root["persistence"];
    const Setting website = root["website"];
    const Setting probe = root["internetVerifiction"];
    Config config{
        .debugMode = root["debugMode"].flag(),
        .productionMode = root["productionMode"].flag(),
        .footageMode = root["footageMode"].flag(),
        .versionNumber = root["versionNumber"].name(),
        .iOSAppId = root["iOSAppId"].text(),
        .website = {website["homepage"].text(), website["facebook"].text(), website["twitter"].text()},
        .buttonRolloverTimeInMs = root["gameSettings"]["menu"]["buttonRolloverTimeInMs"].number(),
        .defaultMaxTimeInSec = root["gameSettings"]["level"]["defaultMaxTimeInSec"].integer(),
        .defaultDeathLine = root["defaultDeathLine"].number(),
        .saveFileName = persistence["saveFileName"].text(),
        .templateFileName = persistence["templateFileName"].text(),
        .checksumTokens = readTokens(persistence["checksumTokens"]),
        .googleAnalytics = readIds(root["googleAnalytics"]),
        .inAppPurchases = readIdTable(root["inAppPurchases"], productNamed),
        .listPrices = readIdTable(root["inAppPurchases"], productNamed, "Price"),
        .achievements = readIdTable(root["achievements"], achievementNamed),
        .upgradeTimeoutInMs = root["upgradeTimeoutInMs"].number(),
        .internetVerifiction = {probe["host"].text(), probe["port"].integer(), probe["timeoutInSec"].number()},
    };
    persistence["saveFileName"].require(isPathInside(config.saveFileName), "a file's path inside the documents folder");
    for (const std::string& network : root["ads"].keys())
        config.ads[network] = readAdNetwork(root["ads"][network]);
    for (const Setting& world : root["worlds"].list())
        config.worlds.push_back(readWorld(world));
    for (const Setting& entry : root["localization"]["languages"].list())
        config.languages.push_back({entry["languageCode"].named(languageWithCode), entry["languageName"].name()});
    return config;
}

} // namespace

Config loadConfig(const Files& files) {
    const std::string text = files.read(Folder::Resource, kSettingsFile, kLargestDocumentBytes);
    Json root;
    try {
        root = parseJson(text);
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{}: {}", kSettingsFile, failure.what()));
    }
    try {
        return readConfig({root, ""});
    } catch (const Json::exception& error) {
        throw Failure(fmt::format("{}: {}", kSettingsFile, error.what()));
    }
}

ContentSettings contentSettingsFor(int pixelWidth, int pixelHeight) {
    constexpr Size kSmallest{320, 480};
    constexpr Size kLargest{400, 667};

    double chosen = 1;
    for (const double scale : {1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0}) {
        const Size candidate{pixelWidth / scale, pixelHeight / scale};
        if (candidate.height > kLargest.height || candidate.width > kLargest.width) continue;
        if (candidate.width < kSmallest.width || candidate.height < kSmallest.height) break;
        chosen = scale;
    }

    Size size{pixelWidth / chosen, pixelHeight / chosen};
    if (chosen < 2) {
        const double factor = std::max(kSmallest.width / pixelWidth, kSmallest.height / pixelHeight);
        size = {pixelWidth * factor, pixelHeight * factor};
    }
    return {size.width, size.height, {{"@2x", 1.1}, {"@3x", 2.1}, {"@4x", 3.1}}};
}

} // namespace dz
