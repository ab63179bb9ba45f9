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
                EXPECT_LE(drawn.width(), place.width);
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

} // namespace
} // namespace dz
