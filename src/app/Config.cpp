/*
 * Turns the text of the settings file into a Config and picks the content size for a screen. The
 * file on disk and the copy built into the game go through the same readConfig(), so both meet the
 * same checks. It walks the document through Setting, whose complaints name the value at fault,
 * and stops with a Failure at the first one. Names that nobody asked for are refused last, once
 * everything has been read.
 */
#include "app/Config.h"

#include "platform/core/Failure.h"
#include "platform/core/Utf8.h"
#include "platform/display/Screen.h"
#include "platform/files/Files.h"
#include "platform/files/JsonFile.h"
#include "ui/BitmapFont.h"
#include "util/GlyphText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace dz {
namespace {

// Also the name that complaints give, even when the text is the built-in copy.
constexpr std::string_view kSettingsFile = "settings.json";

// The host's name alone, in capitals, as the credits show it.
std::string shownAddress(std::string_view address) {
    if (const std::size_t scheme = address.find("://"); scheme != std::string_view::npos)
        address.remove_prefix(scheme + 3);
    std::string host(address.substr(0, address.find('/')));
    for (char& letter : host)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return host;
}

// One value of the settings file, which knows its way there so that a complaint can name it.
class Setting {
public:
    explicit Setting(JsonValue value) : value_(std::move(value)) {}

    bool has(const std::string& key) const { return value_.has(key); }
    Setting operator[](const std::string& key) const { return Setting(value_[key]); }
    // A setting that the game keeps in the file, but does not read.
    void keep(const std::string& key) const { value_.keep(key); }

    bool flag() const { return value_.flag(); }
    // The caller may set a lower bound, as totalGears does with 0 to refuse a negative count.
    int integer(std::int64_t least = std::numeric_limits<int>::min()) const { return value_.integer(least); }
    double number() const { return value_.number(); }
    std::string text() const { return value_.text(); }
    std::string typed() const { return value_.typed(); }
    // A name that the game draws, in glyph bytes.
    std::string name() const { return drawn(text()); }
    // What the game draws of a text, in glyph bytes, held to the signs and marks that it can draw.
    std::string drawn(const std::string& utf8) const {
        // The text is passed in and not taken from the value, so that the homepage can be checked
        // in its shortened form while a complaint still names the setting it came from.
        std::string glyphs;
        try {
            glyphs = toGlyphBytes(utf8);
        } catch (const Failure& failure) {
            value_.refuseSaying(failure.what());
        }
        if (const auto fault = whyMarksAreWrong(glyphs)) value_.refuseSaying(*fault);
        if (const auto foreign = firstForeignSign(glyphs)) {
            // Quoted as typed, around the sign where it was typed as it is drawn.
            const std::string typed = value_.typed();
            const std::size_t at = typed.find(toUtf8(glyphs.substr(*foreign, 1)));
            value_.refuseSaying(fmt::format("no font has the {} of \"{}\": write it with other signs",
                                            signName(glyphs[*foreign]),
                                            excerptOf(typed, at == std::string::npos ? 0 : at)));
        }
        return glyphs;
    }
    // A missing key gives nullopt, but one that is there and holds no text is still refused.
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
        for (JsonValue& entry : value_.list())
            entries.emplace_back(std::move(entry));
        // Callers can count on at least one entry, so a Config has a world, a level in each world
        // and a language.
        require(!entries.empty(), "a list with entries");
        return entries;
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> names;
        for (const auto& [name, member] : value_.members())
            names.push_back(name);
        return names;
    }

    void require(bool isRight, std::string_view wanted) const { value_.require(isRight, wanted); }
    [[noreturn]] void refuse(std::string_view why) const { value_.refuse(why); }

private:
    JsonValue value_;
};

// With the suffix "Price" the same entry is read for "applePrice" and "googlePrice". Either may be
// missing.
PlatformIds readIds(const Setting& entry, const std::string& keySuffix = {}) {
    return {entry.textIfAny("apple" + keySuffix), entry.textIfAny("google" + keySuffix)};
}

template <class Enum>
std::map<Enum, PlatformIds> readIdTable(const Setting& table, std::optional<Enum> (*lookUp)(std::string_view),
                                        const std::string& keySuffix = {}) {
    std::map<Enum, PlatformIds> ids;
    for (const std::string& key : table.keys()) {
        // Refused through the entry itself, so that the complaint names the key. Nothing asks for
        // every Enum value to be present, so whoever looks up an id must allow for a gap in the
        // map.
        if (!lookUp(key))
            table[key].refuse("names nothing that the game knows: take it out, or write a name that it knows");
        ids[*lookUp(key)] = readIds(table[key], keySuffix);
    }
    return ids;
}

AdNetworkIds readAdNetwork(const Setting& network) {
    const auto unit = [&network](const char* key) {
        return PlatformIds{network["apple"].textIfAny(key), network["google"].textIfAny(key)};
    };
    // The file sorts by platform and then by place, and this turns it round. The order must follow
    // the fields of AdNetworkIds: all four have the same type, so a swap would compile and mix up
    // the places.
    return {unit("default"), unit("loadingScreen"), unit("deathScreen"), unit("freeScrapVideo")};
}

LevelEntry readLevel(const Setting& entry) {
    LevelEntry level{.levelNumber = entry["levelNumber"].integer(), .levelAsset = entry["levelAsset"].text()};
    // From here on a missing key leaves the default of LevelEntry in force.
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
    // Works on the text alone, without the disk. "a/../save" becomes "save" and passes, while
    // "../save" keeps its leading ".." and fails. An empty path and "saves/" have no file name.
    // "saves/.." becomes ".", which does count as a file name and so needs its own test.
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    return normal.is_relative() && normal.has_filename() && normal != "." && *normal.begin() != ".." &&
           path.find('\0') == std::string::npos;
}

Config readConfig(const Setting& root) {
    const Setting persistence = root["persistence"];
    const Setting website = root["website"];
    const Setting probe = root["internetVerifiction"];
    // The website's four texts are given by position, the shown homepage second, so they must keep
    // the order of the fields in Config. The table of purchases is read twice, for the ids and for
    // the price texts.
    Config config{
        .debugMode = root["debugMode"].flag(),
        .productionMode = root["productionMode"].flag(),
        .footageMode = root["footageMode"].flag(),
        .versionNumber = root["versionNumber"].name(),
        .iOSAppId = root["iOSAppId"].text(),
        .website = {website["homepage"].text(), website["homepage"].drawn(shownAddress(website["homepage"].text())),
                    website["facebook"].text(), website["twitter"].text()},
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
    // Any network name is taken here, unlike the keys of the id tables.
    for (const std::string& network : root["ads"].keys())
        config.ads[network] = readAdNetwork(root["ads"][network]);
    for (const Setting& world : root["worlds"].list())
        config.worlds.push_back(readWorld(world));
    for (const Setting& entry : root["localization"]["languages"].list()) {
        const Setting code = entry["languageCode"];
        const auto language = languageWithCode(code.text());
        const auto isGiven = [&](const LanguageEntry& earlier) { return earlier.language == language; };
        // An unknown code is told that it "is" something the game lacks, a repeated one that it
        // "gives" its language a second time. refuse() does not return, so language holds a value
        // below.
        if (!language || std::any_of(config.languages.begin(), config.languages.end(), isGiven)) {
            code.refuse(fmt::format("{} \"{}\"{}: write one of {}, each once", language ? "gives" : "is",
                                    excerptOf(code.typed()), language ? " a second time" : ", which the game lacks",
                                    knownLanguageCodes()));
        }
        config.languages.push_back({*language, entry["languageName"].name()});
    }
    // Kept for the stores and the services of the phones, which read them from this file.
    root.keep("googleAppId");
    website.keep("privacyPolicy");
    website.keep("termsOfUse");
    return config;
}

Config readConfig(std::string text) {
    const JsonFile file(std::string(kSettingsFile), std::move(text));
    Config config = readConfig(Setting(file.root()));
    // Has to follow the reading, which settles what names are known. A new setting must therefore
    // be read or kept in readConfig(), or a file that holds it is refused.
    file.refuseUnknownNames();
    return config;
}

} // namespace

Config loadConfig(const Files& files) {
    return readConfig(files.read(Folder::Resource, kSettingsFile, kLargestDocumentBytes));
}

Config shippedConfig() {
    // Checked like any other text. App calls this when the file has failed, so a Failure from here
    // has no further fallback.
    return readConfig(std::string(shippedSettingsText()));
}

ContentSettings contentSettingsFor(int pixelWidth, int pixelHeight) {
    constexpr Size kSmallest{320, 480};
    constexpr Size kLargest{400, 667};

    double chosen = 1;
    // The scales rise, so the candidates shrink: one that is too large is skipped, one that is too
    // small ends the search, and the last that fits wins. A screen of 1080 by 1920 is too large
    // until 3 gives 360 by 640, and 4 gives a width of 270, which is too narrow.
    for (const double scale : {1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0}) {
        const Size candidate{pixelWidth / scale, pixelHeight / scale};
        if (candidate.height > kLargest.height || candidate.width > kLargest.width) continue;
        if (candidate.width < kSmallest.width || candidate.height < kSmallest.height) break;
        chosen = scale;
    }

    Size size{pixelWidth / chosen, pixelHeight / chosen};
    // Also the case where nothing fitted and chosen is still 1. The larger factor brings one side
    // to its minimum and leaves the other at or above its own: 600 by 1024 fits no scale, the
    // factors are 0.533 and 0.469, and the size becomes 320 by about 546. The pixels to a unit
    // need not be whole then.
    if (chosen < 2) {
        const double factor = std::max(kSmallest.width / pixelWidth, kSmallest.height / pixelHeight);
        size = {pixelWidth * factor, pixelHeight * factor};
    }
    return {size.width, size.height, {{"@2x", 1.1}, {"@3x", 2.1}, {"@4x", 3.1}}};
}

} // namespace dz
