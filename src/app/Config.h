#pragma once

#include "model/Achievement.h"
#include "model/Catalogue.h"
#include "model/Language.h"
#include "model/Product.h"
#include "platform/core/Failure.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

class Files;
struct ContentSettings;

// What one thing is called on each platform's service.
struct PlatformIds {
    std::optional<std::string> apple;
    std::optional<std::string> google;
};

// What one advert network calls the game, and each place where it may show an advert.
struct AdNetworkIds {
    PlatformIds application;
    PlatformIds loadingScreen;
    PlatformIds deathScreen;
    PlatformIds freeScrapVideo;
};

struct LanguageEntry {
    Language language = Language::English;
    std::string languageName;
};

// The texts that the save's checksum mixes in.
struct ChecksumTokens {
    std::string itemOwnedToken;
    std::string itemMissingToken;
    std::string upgradeOwnedToken;
    std::string upgradeMissingToken;
    std::string levelCompletedToken;
    std::string levelOpenToken;
};

// The product's settings, fixed for the run. Their source is content/settings/settings.json.
struct Config {
    bool debugMode = false;
    bool productionMode = true;
    // Turns the HUD's water tank into a randomiser of parts, hearts and gears, for recording trailers.
    bool footageMode = false;
    std::string versionNumber;
    std::string iOSAppId;
    // The addresses that the options open in the browser.
    struct {
        std::string homepage;
        // Its host in capitals, in glyph bytes, as the credits draw it.
        std::string shownHomepage;
        std::string facebook;
        std::string twitter;
    } website;

    double buttonRolloverTimeInMs = 0;
    int defaultMaxTimeInSec = 0;
    double defaultDeathLine = 0;
    std::vector<WorldEntry> worlds;
    std::vector<LanguageEntry> languages;

    std::string saveFileName;
    std::string templateFileName;
    ChecksumTokens checksumTokens;

    PlatformIds googleAnalytics;
    std::map<Product, PlatformIds> inAppPurchases;
    // Price texts that a product's entry may carry. The shop shows the store's own.
    std::map<Product, PlatformIds> listPrices;
    std::map<Achievement, PlatformIds> achievements;
    std::map<std::string, AdNetworkIds> ads; // by network
    double upgradeTimeoutInMs = 0;
    struct {
        std::string host;
        int port = 0;
        double timeoutInSec = 0;
    } internetVerifiction;
};

// A refusal of the settings file, which the game meets by going on with those that it was built with.
struct SettingsFault : Failure {
    using Failure::Failure;
};

// A missing or mistyped setting is a Failure that names it.
Config loadConfig(const Files& files);
// The settings that the game was built with, from the copy of the file compiled into it.
Config shippedConfig();
std::string_view shippedSettingsText();

// The content size for an upright device: a whole number of pixels to the unit where that is possible.
ContentSettings contentSettingsFor(int pixelWidth, int pixelHeight);

} // namespace dz
