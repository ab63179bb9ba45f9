#include "scenes/Screens.h"

#include "app/Config.h"
#include "platform/core/Failure.h"
#include "platform/core/Utf8.h"
#include "support/TestApp.h"
#include "ui/BitmapFont.h"
#include "util/Localization.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace dz {
namespace {

using testing::HasSubstr;

TEST(LabelPlaces, HoldEveryShippedTranslationOnEveryDevice) {
    for (const char* device : {"desktop", "android", "iphone", "ipad", "kindle", "small"}) {
        TestApp test(device);
        test.runtime.log.isPrinting = true;
        for (const LanguageEntry& language : test.app.config().languages) {
            test.app.localization().setLocale(language.language);
            for (const LabelPlace& place : labelPlaces(test.app)) {
                const std::string text = test.app.translate(place.key);
                test.printed.clear();
                BitmapFont& drawn =
                    addText(test.app, test.runtime.stage(), {.text = text, .font = place.fontFor(language.language)});
                SCOPED_TRACE(fmt::format("{} {} {}", device, codeOf(language.language), place.key));
                EXPECT_THAT(test.printed, testing::Not(testing::Contains(HasSubstr("NOT FOUND"))));
                EXPECT_LE(drawn.width(), place.widthFor(language.language));
                EXPECT_LE(std::count(text.begin(), text.end(), '\n') + 1, place.lines);
                drawn.destroy();
            }
        }
    }
}

TEST(LabelPlaces, ATranslationThatRunsOutOfItsPlaceStopsTheStartByName) {
    const struct {
        const char* key;
        const char* language;
        std::string text;
        const char* refusal; // none for one that is taken
    } cases[] = {
        {"TAP TO START", "es", "TOCA PARA EMPEZAR", nullptr},
        {"TAP TO START", "es", "TOCA LA PANTALLA PARA EMPEZAR", "wider than the 320 pixels"},
        {"TAP TO START", "es", "TOCA LA PANTALLA O PULSA UNA TECLA PARA EMPEZAR", "wider than the 320 pixels"},
        {"RESTORE\nPURCHASES", "pt", "RESTAURAR AS\nMINHAS COMPRAS", "wider than the 165 pixels"},
        {"RESTORE\nPURCHASES", "fr", "RESTAURER\nLES\nACHATS", "it has 3 lines, and its place 2"},
        {"CREDITS", "fr", std::string(1000, 'A'), "wider than the 165 pixels"},
        {"RESET GAME", "fr", "RECOMMENCER", nullptr},
        {"YES", "pt", "SIM, POR FAVOR", "wider than the 70 pixels"},
        {"DASH PUNCH", "es", "PU\u00D1ETAZO DE EMBESTIDA", "wider than the 172 pixels"},
        {"OK", "es", "ACEPTAR", nullptr},
        {"OK", "pt", "CONFIRMAR", "wider than the 70 pixels"},
        {"TO UNLOCK", "fr", "POUR LE D\u00C9BLOQUER ICI", "wider than the 146.5 pixels"},
        {"-BOSS-", "es", "-JEFE FINAL DEL MUNDO-", "wider than the 175 pixels"},
        {"LOADING..", "pt", std::string(1000, 'A'), "wider than the 540 pixels"},
        {"  TAP AND HOLD ON THE\nLEFT TO SPAWN A JOYSTICK.", "fr", "A\nB\nC", "it has 3 lines, and its place 2"},
        {"GRAPPLE_TUTORIAL_LINE4", "es", "PARA COLGARTE DE LAS CAJAS ANCLA", "wider than the 276 pixels"},
        {"SPANISH", "es", "ESPA\u00D1OL DE ESPA\u00D1A", "wider than the 165 pixels"},
    };
    for (const auto& [key, language, text, refusal] : cases) {
        TestRuntime test;
        nlohmann::json translations =
            nlohmann::json::parse(test.files.read(Folder::Resource, "texts/translations.json"));
        translations[key][language] = text;
        test.files.write(Folder::Resource, "texts/translations.json", translations.dump());
        App app(test.runtime);
        SCOPED_TRACE(text.substr(0, 60));
        if (!refusal) {
            EXPECT_NO_THROW(registerScreens(app));
            continue;
        }
        EXPECT_THAT(
            [&] { registerScreens(app); },
            testing::ThrowsMessage<Failure>(testing::AllOf(
                testing::StartsWith(fmt::format("texts/translations.json: \"{}\" in {}: ", excerptOf(key), language)),
                HasSubstr(refusal))));
    }
}

// A world's name in the levels' titles, or a language's that no translation replaces: the line names the setting, as
// every refusal of settings.json does, and no language, since the name has none.
TEST(LabelPlaces, ANameInTheSettingsThatRunsOutOfItsPlaceStopsTheStartByItsSetting) {
    const struct {
        const char* pointer;
        const char* setting;
        const char* name;
        const char* refusal;
    } cases[] = {
        {"/worlds/0/worldName", "worlds[0].worldName", "THE JUNKYARD OF THE NORTH", "wider than the 199 pixels"},
        {"/worlds/2/worldName", "worlds[2].worldName", "THE MINES UNDER THE HILLS", "wider than the 199 pixels"},
        // Not among the translations, so written only there.
        {"/localization/languages/0/languageName", "localization.languages[0].languageName", "ENGLISH OF ENGLAND",
         "wider than the 165 pixels"},
    };
    for (const auto& [pointer, setting, name, refusal] : cases) {
        TestRuntime test;
        nlohmann::json settings = nlohmann::json::parse(test.files.read(Folder::Resource, "settings.json"));
        settings[nlohmann::json::json_pointer(pointer)] = name;
        test.files.write(Folder::Resource, "settings.json", settings.dump());
        App app(test.runtime);
        EXPECT_THAT([&] { registerScreens(app); },
                    testing::ThrowsMessage<Failure>(
                        testing::AllOf(testing::StartsWith(fmt::format("settings.json: {}: \"{}", setting,
                                                                       std::string_view(name).substr(0, 18))),
                                       HasSubstr(refusal))));
    }
}

// What no place holds: the texts of the system's own alerts, and those that nothing shows, as the name of a language
// that the settings do not offer.
TEST(LabelPlaces, HoldEveryKeyOfTheTranslationsThatIsDrawn) {
    const std::set<std::string, std::less<>> notDrawn = {
        "CONTROLS",
        "YOUR GAME HAS BEEN RESET.",
        "LIKE THE GAME?",
        "HELP US MAKE IT BETTER. RATE IT NOW!",
        "BUY ITEMS",
        "NOT ENOUGH PARTS. WANT TO GET SOME MORE?",
        "PURCHASE",
        "PURCHASES ARE DISABLED ON THIS DEVICE.",
        "UPGRADE",
        "NO INTERNET CONNECTION DETECTED.",
        "FAILED TO PURCHASE UPGRADE.",
        "NO RESPONSE FROM APP STORE.",
        "NOT SUPPORTED.",
        "RESTORE",
        "YOUR PURCHASES HAVE BEEN RESTORED.",
        "FAILED TO RESTORE PURCHASES.",
        "THANK FOR FOR YOUR PURCHASE!",
        "EARN FREE\n  PARTS",
        "FREE PARTS ARE ONLY AVAILABLE ONCE PER DAY. PLEASE TRY AGAIN TOMORROW.",
        "RUSSIAN",
    };
    TestApp test;
    std::set<std::string, std::less<>> placed;
    for (const LabelPlace& place : labelPlaces(test.app))
        placed.insert(place.key);
    for (const auto& [key, columns] : test.app.localization().translations()) {
        EXPECT_TRUE(notDrawn.contains(key) || placed.contains(key)) << key;
    }
}

} // namespace
} // namespace dz
