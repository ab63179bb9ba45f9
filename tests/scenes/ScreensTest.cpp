/*
 * Checks that the texts the game draws fit the places kept for them. labelPlaces gives each place
 * its key, font, width and number of lines, and registerScreens holds the texts against them as
 * the app starts. The tests first try the shipped texts on six devices, then write one text at a
 * time into a resource file, build an App over it and read the refusal that the app keeps. A
 * refused file is set aside whole and the start goes on, in English or with the built-in settings.
 */
#include "scenes/Screens.h"

#include "app/Config.h"
#include "model/SaveFile.h"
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
        // With printing on, what is logged while a label is drawn lands in test.printed, which is
        // searched below for NOT FOUND.
        test.runtime.log.isPrinting = true;
        for (const LanguageEntry& language : test.app.config().languages) {
            // Set before translate, which takes no language of its own. The font and the width are
            // asked for by language too, so a place may differ from one language to the next.
            test.app.localization().setLocale(language.language);
            for (const LabelPlace& place : labelPlaces(test.app)) {
                const std::string text = test.app.translate(place.key);
                // Emptied for each label, so a NOT FOUND belongs to the text that the trace names.
                test.printed.clear();
                BitmapFont& drawn =
                    addText(test.app, test.runtime.stage(), {.text = text, .font = place.fontFor(language.language)});
                SCOPED_TRACE(fmt::format("{} {} {}", device, codeOf(language.language), place.key));
                EXPECT_THAT(test.printed, testing::Not(testing::Contains(HasSubstr("NOT FOUND"))));
                EXPECT_LE(drawn.width(), place.widthFor(language.language));
                // A text takes one line more than it has line breaks, so one without a break
                // counts as 1.
                EXPECT_LE(std::count(text.begin(), text.end(), '\n') + 1, place.lines);
                // Taken off again, or the labels of every place and language would pile up on the
                // stage.
                drawn.destroy();
            }
        }
    }
}

// Each row changes one translation. The rows that are taken show that a text may differ from the
// shipped one as long as it fits: for OK, ACEPTAR is taken in Spanish, while CONFIRMAR in
// Portuguese is wider than the 70 pixels.
TEST(LabelPlaces, ATranslationThatRunsOutOfItsPlaceSetsTheTranslationsAsideByName) {
    const struct {
        const char* key;
        const char* language;
        // A std::string, unlike its neighbours, because two rows build their text from 1000
        // letters.
        std::string text;
        const char* refusal; // none for one that is taken
    } cases[] = {
        {"TAP TO START", "es", "TOCA PARA EMPEZAR", nullptr},
        {"TAP TO START", "es", "TOCA LA PANTALLA PARA EMPEZAR", "wider than the 320 pixels"},
        {"TAP TO START", "es", "TOCA LA PANTALLA O PULSA UNA TECLA PARA EMPEZAR", "wider than the 320 pixels"},
        {"RESTORE\nPURCHASES", "pt", "RESTAURAR AS\nMINHAS COMPRAS", "wider than the 165 pixels"},
        {"RESTORE\nPURCHASES", "fr", "RESTAURER\nLES\nACHATS",
         "\"RESTAURER\\nLES\\nACHATS\": it has 3 lines, and its place 2"},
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
        // A new runtime for each row, so that one row's edit does not reach the next.
        TestRuntime test;
        nlohmann::json translations =
            nlohmann::json::parse(test.files.read(Folder::Resource, "texts/translations.json"));
        translations[key][language] = text;
        test.files.write(Folder::Resource, "texts/translations.json", translations.dump());
        App app(test.runtime);
        // Cut to 60 characters, or the rows of 1000 letters would flood the trace.
        SCOPED_TRACE(text.substr(0, 60));
        registerScreens(app);
        if (!refusal) {
            EXPECT_EQ(app.localization().refusal(), std::nullopt);
            continue;
        }
        // The game goes on in English, which fits.
        EXPECT_THAT(
            app.localization().refusal(),
            testing::Optional(testing::AllOf(
                testing::StartsWith(fmt::format("texts/translations.json:1: \"{}\" in {}: ", excerptOf(key), language)),
                HasSubstr(refusal))));
        // Told once, in the same words as the refusal that the app keeps.
        EXPECT_THAT(test.reported, testing::ElementsAre(*app.localization().refusal()));
        // One text that does not fit empties the whole table, the entries that do fit included.
        EXPECT_TRUE(app.localization().translations().empty());
    }
}

// A world's name in the levels' titles, or a language's that no translation replaces: the line names the setting, its
// line and its text as typed, as every refusal of settings.json does, and no language, since the name has none. The
// settings are set aside, and the game goes on with its own, whose names the translations give.
TEST(LabelPlaces, ANameInTheSettingsThatRunsOutOfItsPlaceSetsTheSettingsAsideByItsSetting) {
    const struct {
        // Where the JSON is edited, while setting is how the refusal names the same place:
        // /worlds/0/worldName is told as worlds[0].worldName.
        const char* pointer;
        const char* setting;
        const char* name;
        // A long name is quoted by its first 24 characters and three dots, so THE JUNKYARD OF THE
        // NORTH, which has 25, ends at NORT.
        const char* refusal;
    } cases[] = {
        {"/worlds/0/worldName", "worlds[0].worldName", "THE JUNKYARD OF THE NORTH",
         "\"THE JUNKYARD OF THE NORT...\": it is wider than the 199 pixels"},
        {"/worlds/2/worldName", "worlds[2].worldName", "THE MINES UNDER THE HILLS", "wider than the 199 pixels"},
        // Not among the translations, so written only there.
        {"/localization/languages/0/languageName", "localization.languages[0].languageName", "ENGLISH OF ENGLAND",
         "wider than the 165 pixels"},
        // Its place in the credits: half the line.
        {"/versionNumber", "versionNumber", "1.10 OF THE FIRST OF APRIL", "wider than the 210 pixels"},
        {"/versionNumber", "versionNumber", "1.10\n2", "\"1.10\\n2\": it has 2 lines, and its place 1"},
        {"/website/homepage", "website.homepage", "https://duzizoza-the-game-of-the-little-robot.example.org/",
         "\"https://duzizoza-the-gam...\": it is wider than the 420 pixels"},
    };
    const Config shipped = shippedConfig();
    for (const auto& [pointer, setting, name, refusal] : cases) {
        TestRuntime test;
        nlohmann::json settings = nlohmann::json::parse(test.files.read(Folder::Resource, "settings.json"));
        const nlohmann::json::json_pointer at(pointer);
        // Assigning through a JSON pointer lets one loop reach an array's element and a setting at
        // the top alike.
        settings[at] = name;
        test.files.write(Folder::Resource, "settings.json", settings.dump());
        App app(test.runtime);
        // A name that does not fit must not end the start, so an exception here fails the test and
        // names the setting.
        ASSERT_NO_THROW(registerScreens(app)) << setting;
        EXPECT_THAT(app.settingsRefusal(),
                    testing::Optional(testing::AllOf(
                        testing::StartsWith(fmt::format("settings.json:1: {}: \"", setting)), HasSubstr(refusal))));
        EXPECT_THAT(test.reported, testing::ElementsAre(*app.settingsRefusal()));
        // All four are compared in every row, whichever setting was edited. A name refused in
        // world 0 brings back the built-in version, homepage and languages as well, so edited and
        // built-in settings are never mixed.
        EXPECT_EQ(app.config().versionNumber, shipped.versionNumber);
        EXPECT_EQ(app.config().website.shownHomepage, shipped.website.shownHomepage);
        EXPECT_EQ(app.config().worlds.at(2).worldName, shipped.worlds.at(2).worldName);
        EXPECT_EQ(app.config().languages.at(0).languageName, shipped.languages.at(0).languageName);
    }
}

// The shipped texts as they are: every key of the translations is asked for, and by a label that holds it or an alert,
// and the settings and a new game's template are read whole, on every device.
TEST(LabelPlaces, TakeEveryShippedTextUnchangedOnEveryDevice) {
    for (const char* device : {"desktop", "android", "iphone", "ipad", "kindle", "small"}) {
        TestApp test(device);
        const LabelPlaces places = labelPlaces(test.app);
        EXPECT_NO_THROW(registerScreens(test.app)) << device;
        // The keys are drawn from the same places that hold the labels. An entry whose key is
        // neither required nor optional is asked for by nothing, and fails below by its key.
        const TextKeys keys = textKeys(places);
        for (const auto& [key, columns] : test.app.localization().translations()) {
            EXPECT_TRUE(std::ranges::count(keys.required, key) + std::ranges::count(keys.optional, key) > 0) << key;
        }
        EXPECT_NO_THROW(
            checkSaveTemplate("saveDataTemplate.json", test.files.read(Folder::Resource, "saveDataTemplate.json")));
        // What the game goes on with where the settings file is refused.
        EXPECT_EQ(shippedSettingsText(), test.files.read(Folder::Resource, "settings.json"));
    }
}

} // namespace
} // namespace dz
