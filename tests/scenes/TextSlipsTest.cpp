#include "app/Config.h"
#include "platform/core/Failure.h"
#include "platform/services/Services.h"
#include "scenes/Screens.h"
#include "support/TestApp.h"
#include "util/DataManager.h"
#include "util/GlyphText.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace dz {
namespace {

using testing::HasSubstr;

// The line, from 1, of the byte `at` of `source`.
std::size_t lineOf(std::string_view source, std::size_t at) {
    return static_cast<std::size_t>(
               std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(at), '\n')) +
           1;
}

// What a translator or a player who edits the texts of the game is likely to slip into, one slip to a row: each is
// refused at start by its file, its place and what to write, or drawn as it was meant.
TEST(TextSlips, AreRefusedByFileKeyAndLineOrDrawnAsMeant) {
    constexpr std::string_view kTranslations = "texts/translations.json";
    constexpr std::string_view kSettings = "settings.json";
    constexpr std::string_view kTemplate = "saveDataTemplate.json";
    const struct {
        std::string_view file;
        std::string from, to; // the first `from` of the file becomes `to`
        const char* refusal;  // none for a slip that is drawn as meant
        bool hasLine = false; // the refusal names the line of `to`
    } cases[] = {
        // Keys that nothing asks for, with the nearest that is asked for.
        {kTranslations, "\"LOADING..\":", "\"LOADING...\":",
         "nothing asks for \"LOADING...\": write \"LOADING..\", the nearest key that the game asks for", true},
        {kTranslations, "\"CREDITS\":", "\"THE CREDITS\":", "nothing asks for \"THE CREDITS\": write \"CREDITS\"",
         true},
        // Keys quoted whole as the file writes them, and where they part from the nearest: a space trimmed or added.
        {kTranslations, "\" DO YOU WANT TO\\nRESET", "\"DO YOU WANT TO\\nRESET",
         "nothing asks for \"DO YOU WANT TO\\nRESET YOUR GAME?\": write \" DO YOU WANT TO\\nRESET YOUR GAME?\", the "
         "nearest key that the game asks for (the two differ at character 1)",
         true},
        {kTranslations, "\"DRAG TO REPOSITION\\n     CONTROLS\"", "\"DRAG TO REPOSITION\\n    CONTROLS\"",
         "nothing asks for \"DRAG TO REPOSITION\\n    CONTROLS\": write \"DRAG TO REPOSITION\\n     CONTROLS\", the "
         "nearest key that the game asks for (the two differ at character 25)",
         true},
        {kTranslations, "\"RESET\":", "\"RESET \":",
         "nothing asks for \"RESET \": write \"RESET\", the nearest key "
         "that the game asks for (the two differ at character 6)",
         true},
        // A key beside the one it copies is one too many, and one that no asked key is near is taken out.
        {kTranslations, "\"CREDITS\":", "\"CREDITS \": {\"en\": \"CREDITS\"},\n  \"CREDITS\":",
         "nothing asks for \"CREDITS \", and the file gives \"CREDITS\", the nearest key that the game asks for (the "
         "two differ at character 8), at line ",
         true},
        {kTranslations, "\"CREDITS\":", "\"ZZZZZZZZ\": {\"en\": \"Z\"},\n  \"CREDITS\":",
         "nothing asks for \"ZZZZZZZZ\": take the entry out", true},
        // Far from every key, an entry is taken for one that the file lacks only where it is likely that one renamed:
        // its key is one of its own texts; otherwise the two slips are named apart.
        {kTranslations, "\"FRENCH\": {", "\"FRANÇAIS\": {",
         "nothing asks for \"FRANÇAIS\", and the game asks for \"FRENCH\" (settings.json:32 "
         "localization.languages[3].languageName), which the file lacks: rename the entry to it",
         true},
        {kTranslations, "\"FRENCH\": {", "\"WATERFALL_HINT_OLD\": {",
         "nothing asks for \"WATERFALL_HINT_OLD\": take the entry out; and the game asks for \"FRENCH\" "
         "(settings.json:32 localization.languages[3].languageName), which the file lacks: add an entry for it that "
         "gives \"es\", \"pt\", \"fr\"",
         true},
        // A key edited with a sign that no font draws is not taken for a name.
        {kTranslations, "\"RESET\":", "\"RE\\u0301SET\":", "nothing asks for \"RE<U+0301>SET\": write \"RESET\"", true},
        {kTranslations, "\"TAP TO START\":", "\"TAP TO START\u00A0\":", "nothing asks for \"TAP TO START<U+00A0>\"",
         true},
        {kTranslations, "{\n  \"TAP TO START\":", "\xEF\xBB\xBF{\n  \"TAP TO STAR\":",
         "texts/translations.json:2: nothing asks for \"TAP TO STAR\": write \"TAP TO START\""},
        // A key asked for that the file lacks, or an entry that lacks a language.
        {kTranslations,
         "  \"SKIP\": {\n    \"es\": \"OMITIR\",\n    \"fr\": \"PASSER\",\n    \"pt\": \"PASSAR\"\n  },\n", "",
         "texts/translations.json: the game draws \"SKIP\", and the file has no entry for it: add one that gives "
         "\"es\", "
         "\"pt\", \"fr\""},
        // A language's name, which the options draw from the settings.
        {kTranslations,
         "  \"SPANISH\": {\n    \"es\": \"ESPAÑOL\",\n    \"fr\": \"ESPAGNOL\",\n    \"pt\": "
         "\"ESPANHOL\"\n  },\n",
         "",
         "texts/translations.json: settings.json:30 localization.languages[1].languageName asks for \"SPANISH\", and "
         "the file has no entry for it: add one that gives \"es\", \"pt\", \"fr\""},
        {kTranslations, "\"fr\": \"PASSER\",\n", "",
         "SKIP has no \"fr\": add it, as every entry gives each language that the options offer, \"es\", \"pt\", "
         "\"fr\"",
         false},
        // Values and language columns.
        {kTranslations, "\"TOCA PARA EMPEZAR\"", "null", "[\"TAP TO START\"].es must be a text in quotes, not null",
         true},
        {kTranslations, "\"TOCA PARA EMPEZAR\"", "7",
         "[\"TAP TO START\"].es must be a text in quotes, not the number 7"},
        {kTranslations, "\"es\": \"TOCA PARA EMPEZAR\"", "\"de\": \"TIPPEN\"",
         "[\"TAP TO START\"].de is a language that the game lacks: write en, es, pt or fr", true},
        {kTranslations, "\"en\": \"\",\n    \"es\": \"\",\n    \"fr\": \"\",\n    \"pt\": \"\"",
         "\"es\": \"\",\n    \"fr\": \"\",\n    \"pt\": \"\"",
         "GRAPPLE_TUTORIAL_LINE4 has no \"en\": its key is a name that no font draws, so give its English text under "
         "\"en\"; the game knows en, es, pt or fr"},
        // Signs as they were typed.
        {kTranslations, "\"TOCA PARA EMPEZAR\",", "\"TOCA PARA EMPEZAR\u201D,",
         "the curly quote \u201D at line 3, column 29 stands where a straight \" closes a text"},
        {kTranslations, "\"pt\": \"COMEÇAR\"\n", "\"pt\": \"COMEÇAR\",\n",
         "the comma at line 10, column 20 stands after the last entry of its object: take it out"},
        {kTranslations, "\"CR\u00C9DITOS\"", "\"CRE\u0301DITOS\"",
         "the accent U+0301 is typed apart from its letter in \"CRE<U+0301>DITOS\": type the letter and its accent"},
        {kTranslations, "\"TOCA PARA EMPEZAR\"", "\"\u2022 TOCA PARA EMPEZAR\"",
         "no font draws the bullet \u2022 in \"\u2022 TOCA PARA EMPEZAR\""},
        {kTranslations, "\"TOCA PARA EMPEZAR\"", "\"TOCA\u00A0PARA EMPEZAR\"", nullptr},
        {kTranslations, "\"JOUER\"", "\"\"", "\"START\" in fr: it is empty: write its French", true},
        {kTranslations, "\"JOUER\"", "\"JOUER {azul}\"", "\"START\" in fr: \"{azul}\" names no colour", true},
        {kTranslations, "\"JOUER\"", "\"\u2022 JOUER\"", "\"START\" in fr: no font draws the bullet", true},
        // Slips of JSON itself, named with what to write, by line and column in characters.
        {kTranslations, "\"TOCA PARA EMPEZAR\",", "\"TOCA PARA EMPEZAR\"",
         "texts/translations.json: it is not valid JSON at line 4, column 5: a comma is missing between this entry and "
         "the one that ends at line 3, column 29: write \",\" after that one"},
        {kTranslations, "\"pt\": \"COMEÇAR\"\n  },\n  \"CONTROLS\"", "\"pt\": \"COMEÇAR\" 7\n  },\n  \"CONTROLS\"",
         "it is not valid JSON at line 10, column 21: a comma is missing between this entry and the one that ends at "
         "line 10, column 19"},
        {kTranslations, "\"fr\": \"JOUER\"", "'fr': 'JOUER'",
         "it is not valid JSON at line 9, column 5: a text is in single quotes there: write it in double quotes"},
        {kTranslations, "\"fr\": \"JOUER\",", "\"fr\": \"JOUER\",,",
         "it is not valid JSON at line 9, column 19: a comma follows another there: take one out"},
        {kTranslations, "\"fr\": \"JOUER\",", "\"fr\": \"JOUER\"}},",
         "it is not valid JSON at line 9, column 20: the } at line 9, column 19 closes the outermost object, and the "
         "file goes on after it: a } or ] before it is one too many; take it out"},
        {kTranslations, "\"fr\": \"JOUER\"", "\"fr\" \"JOUER\"",
         "it is not valid JSON at line 9, column 10: a colon belongs after the name \"fr\" at line 9, column 5: write "
         "\":\" between a name and its value"},
        {kTranslations, "\"JOUER\"", "\"JOU\\xER\"",
         "it is not valid JSON at line 9, column 15: \\x there is no escape that JSON knows: write \\\\ for a "
         "backslash itself"},
        {kTranslations, "\"JOUER\"", "\"JOU\\ud800ER\"",
         "it is not valid JSON at line 9, column 15: \\ud800 there is the first half of a pair of escapes, and its "
         "second half, \\udc00 to \\udfff, does not follow: type the sign itself"},
        {kTranslations, "\"JOUER\"", "\u201CJOUER\"",
         "it is not valid JSON at line 9, column 11: the curly quote \u201C stands where a straight \" opens a text: "
         "type \" there"},
        {kTranslations, "\"JOUER\"", "1e999",
         "it is not valid JSON at line 9, column 11: the number 1e999 is too large to read: write a smaller one"},
        {kTranslations, "\"JOUER\"", "tru", "it is not valid JSON at line 9, column 11: tru there is no value"},
        {kTranslations, "\"es\": \"EMPEZAR\",\n    \"fr\"", "\"es\": \"EMPEZAR\",\n    \"es\"",
         "texts/translations.json: the name \"es\" is given twice in START, the second time at line 9: keep one"},
        // The settings: names that the game draws, and settings that it does not know.
        {kSettings, "{\"languageCode\": \"pt\"", "{\"languageCode\": \"es\"",
         "localization.languages[2].languageCode gives \"es\" a second time: write one of en, es, pt or fr, each once",
         true},
        {kSettings, "{\"languageCode\": \"pt\"", "{\"languageCode\": \"de\"",
         "localization.languages[2].languageCode is \"de\", which the game lacks: write one of en, es, pt or fr", true},
        {kSettings, "\"debugMode\"", "\"debugMod\"",
         "debugMode is missing, and \"debugMod\" at line 2 is nearly that: write it \"debugMode\""},
        {kSettings, "\"footageMode\": false,", "\"footageMode\": false, \"fotageMode\": true,",
         "the game knows no \"fotageMode\" at the top: take it out", true},
        {kSettings, "\"maxTimeInSec\": 180", "\"maxTimeInSecs\": 180",
         "the game knows no \"maxTimeInSecs\" in worlds[0].levels[0]: write \"maxTimeInSec\", the nearest name that it "
         "knows",
         true},
        {kSettings, "\"iOSAppId\": \"100000001\"", "\"iOSAppId\": null", "iOSAppId must be a text in quotes, not null",
         true},
        {kSettings, "\"homepage\": \"https://duzizoza.example.org\"", "\"homepage\": \"https://caf\u00E9.example.org\"",
         nullptr},
        {kSettings, "\"homepage\": \"https://duzizoza.example.org\"", "\"homepage\": \"https://duzi_zoza.example.org\"",
         "website.homepage: no font has the \"_\" of \"https://duzi_zoza.example.org\": write it with other signs",
         true},
        {kSettings, "\"worldName\": \"JUNKYARD\"", "\"worldName\": \"\u2022 JUNKYARD\"",
         "worlds[0].worldName: no font draws the bullet \u2022"},
        {kSettings, "\"versionNumber\": \"1.10\",", "",
         "settings.json:1: versionNumber is missing: add it at the top, with a text in quotes as its value"},
        {kSettings, "\"defaultDeathLine\": 2000", "\"defaultDeathLine\": 2,000",
         "settings.json: it is not valid JSON at line 90, column 23: the number 2,000 is written with a comma: write "
         "2000, or 2.000 for a fraction"},
        // Values quoted as the file holds them.
        {kSettings, "\"versionNumber\": \"1.10\"", "\"versionNumber\": \"1.10\\nbeta\"",
         "versionNumber: \"1.10\\nbeta\": it has 2 lines, and its place 1; write it on one line", true},
        {kSettings, "\"port\": 80", "\"port\": 80, \"port\": 81",
         "settings.json: the name \"port\" is given twice in internetVerifiction, the second time at line"},
        {kSettings, "\"versionNumber\": \"1.10\"", "\"versionNumber\": 1.10",
         "versionNumber must be a text in quotes, not the number 1.10", true},
        {kSettings, "\"port\": 80", "\"port\": \"8\\u0030\"",
         "internetVerifiction.port must be a whole number, not the text \"8\\u0030\"", true},
        {kSettings, "{\"languageCode\": \"pt\"", "{\"languageCode\": \"\\u0065s\"",
         "localization.languages[2].languageCode gives \"\\u0065s\" a second time", true},
        {kTranslations, "\"TOCA PARA EMPEZAR\"", "1e2",
         "[\"TAP TO START\"].es must be a text in quotes, not the number 1e2", true},
        {kTemplate, "\"totalHearts\":3", "\"totalHearts\":3.50",
         "saveData.totalHearts must be a whole number, not the number 3.50", true},
        // The template of a new game.
        {kTemplate, "\"grapple\":false", "\"grapples\":false",
         "items.grapples names no ability that the game has: write \"grapple\", the nearest, or take it out"},
        {kTemplate, "\"language\":\"en\"", "\"language\":\"de\"",
         "gameSettings.language is no language that the game has: write en, es, pt or fr"},
        {kTemplate, "\"totalHearts\":3", "\"totalHearts\":null",
         "saveData.totalHearts must be a whole number, not null"},
        {kTemplate, "\"upgrades\"", "\"upgrade\"", "saveDataTemplate.json:1: upgrades is missing, and \"upgrade\""},
        {kTemplate, "\"ads\":0", "\"ads\":0,\"adverts\":0", "the game knows no \"adverts\" in saveData: take it out"},
        {kSettings, "{\"languageCode\": \"pt\"", "{\"flag\": 1, \"languageCode\": \"pt\"",
         "the game knows no \"flag\" in localization.languages[2]: take it out", true},
        {kTemplate, "\"noADs\":false", "\"noAds\":false",
         "upgrades.noAds names no upgrade that the game has: write \"noADs\", the nearest, or take it out", true},
    };
    for (const auto& [file, from, to, refusal, hasLine] : cases) {
        TestRuntime test;
        const std::string shipped = test.files.read(Folder::Resource, std::string(file));
        const std::size_t at = shipped.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        const std::string edited = std::string(shipped).replace(at, from.size(), to);
        test.files.write(Folder::Resource, std::string(file), edited);
        SCOPED_TRACE(to);
        // The translations are set aside, and the game goes on in English; the settings or a new game's template are
        // set aside, and it goes on with those that it was built with. Each says why on stderr and in an alert, and
        // leaves the file as it is.
        std::string refused;
        try {
            App app(test.runtime);
            registerScreens(app);
            app.startServices();
            if (!refusal) {
                EXPECT_THAT(app.config().website.shownHomepage,
                            testing::AnyOf("DUZIZOZA.EXAMPLE.ORG", "CAF\xE9.EXAMPLE.ORG"));
            }
            const auto& why = file == kSettings   ? app.settingsRefusal()
                              : file == kTemplate ? app.dataManager().templateRefusal()
                                                  : app.localization().refusal();
            if (why) {
                refused = *why;
                EXPECT_THAT(test.reported, testing::ElementsAre(refused));
                const Alert* alert = test.runtime.services().alert();
                ASSERT_NE(alert, nullptr);
                EXPECT_EQ(alert->message,
                          refused + (file == kSettings   ? ".\nTHE GAME GOES ON WITH THE SETTINGS IT WAS BUILT WITH."
                                     : file == kTemplate ? ".\nA NEW GAME BEGINS WITH THE TEMPLATE THAT THE GAME WAS "
                                                           "BUILT WITH."
                                                         : ".\nTHE GAME IS SHOWN IN ENGLISH."));
                EXPECT_EQ(test.files.read(Folder::Resource, std::string(file)), edited);
            }
            if (file == kSettings && why) {
                EXPECT_EQ(app.config().languages.size(), 4U);
                EXPECT_EQ(app.config().website.shownHomepage, "DUZIZOZA.EXAMPLE.ORG");
            }
        } catch (const Failure& failure) {
            ADD_FAILURE() << "the start ends: " << failure.what();
        }
        if (!refusal) {
            EXPECT_EQ(refused, "");
            continue;
        }
        const std::string place = hasLine ? fmt::format("{}:{}: ", file, lineOf(edited, at)) : std::string(file);
        EXPECT_THAT(refused, testing::AllOf(testing::StartsWith(place), HasSubstr(refusal),
                                            testing::Not(HasSubstr("json.exception"))));
    }
}

// A language's name is asked for by the setting that gives it: the translations are told of the name as it is typed
// there and where it stands, and follow a name written in its own language.
TEST(TextSlips, ALanguageNameIsAskedForByItsSetting) {
    const std::string kSpanish = "  \"SPANISH\": {\n    \"es\": \"ESPAÑOL\",\n    \"fr\": \"ESPAGNOL\",\n    \"pt\": "
                                 "\"ESPANHOL\"\n  },\n";
    const struct {
        std::string from, to;       // in settings.json
        std::string fromKey, toKey; // in the translations
        const char* refusal;        // none where the names agree; {} is the line of `to`
    } cases[] = {
        {"\"SPANISH\"", "\"ESPAÑOL\"", "", "",
         "nothing asks for \"SPANISH\", and the game asks for \"ESPAÑOL\" (settings.json:{} "
         "localization.languages[1].languageName), which the file lacks: rename the entry to it"},
        {"\"SPANISH\"", "\"ESPAÑOL\"", kSpanish, "",
         "settings.json:{} localization.languages[1].languageName asks for \"ESPAÑOL\", and the file has no entry for "
         "it: add one that gives \"es\", \"pt\", \"fr\""},
        {"\"ENGLISH\"", "\"ENGLISH \"", "", "",
         "nothing asks for \"ENGLISH\", and settings.json:{} localization.languages[0].languageName asks for "
         "\"ENGLISH \", the nearest key that the game asks for (the two differ at character 8): write the same in "
         "both"},
        {"\"SPANISH\"", "\"ESPAÑOL\"", "\"SPANISH\": {", "\"ESPAÑOL\": {", nullptr},
        // The name that the settings gave before, where another is now.
        {"\"FRENCH\"", "\"ŒIL\"", "", "",
         "nothing asks for \"FRENCH\", and the game asks for \"ŒIL\" (settings.json:{} "
         "localization.languages[3].languageName), which the file lacks: rename the entry to it"},
        // Signs that are drawn alike are asked for alike, and each name is quoted as its own file typed it.
        {"\"FRENCH\"", "\"SŒUR\"", "\"FRENCH\": {", "\"SœUR\": {", nullptr},
        {"\"FRENCH\"", "\"FRAN\u202FÇAIS\"", "\"FRENCH\": {", "\"FRAN\u00A0ÇAIS\": {", nullptr},
        {"\"FRENCH\"", "\"SœURS\"", "\"FRENCH\": {", "\"SŒUR\": {",
         "nothing asks for \"SŒUR\", and settings.json:{} localization.languages[3].languageName asks for \"SœURS\", "
         "the nearest key that the game asks for (the two differ at character 5): write the same in both"},
    };
    for (const auto& [from, to, fromKey, toKey, refusal] : cases) {
        SCOPED_TRACE(to + toKey);
        TestRuntime test;
        const std::string settings = test.files.read(Folder::Resource, "settings.json");
        const std::size_t at = settings.find(from);
        ASSERT_NE(at, std::string::npos);
        test.files.write(Folder::Resource, "settings.json", std::string(settings).replace(at, from.size(), to));
        if (!fromKey.empty()) {
            std::string translations = test.files.read(Folder::Resource, "texts/translations.json");
            const std::size_t key = translations.find(fromKey);
            ASSERT_NE(key, std::string::npos);
            test.files.write(Folder::Resource, "texts/translations.json",
                             translations.replace(key, fromKey.size(), toKey));
        }
        App app(test.runtime);
        registerScreens(app);
        app.startServices();
        EXPECT_EQ(app.settingsRefusal(), std::nullopt);
        const auto& why = app.localization().refusal();
        if (!refusal) {
            EXPECT_EQ(why, std::nullopt);
            app.localization().setLocale(Language::French);
            EXPECT_EQ(app.translate(app.config().languages[1].languageName), "ESPAGNOL");
            EXPECT_EQ(app.translate(app.config().languages[3].languageName), toGlyphBytes("FRANÇAIS"));
            continue;
        }
        ASSERT_TRUE(why.has_value());
        EXPECT_THAT(*why, testing::AllOf(testing::StartsWith("texts/translations.json"),
                                         HasSubstr(fmt::format(fmt::runtime(refusal), lineOf(settings, at)))));
        EXPECT_THAT(*why, testing::Not(HasSubstr("<byte")));
    }
}

// With English alone offered, a label's key is its English: an entry that only gave the other languages may go, and the
// names of languages that are not offered are asked for by nothing.
TEST(TextSlips, WithEnglishAloneTheEntriesOfOtherLanguagesAreNotAskedFor) {
    constexpr std::string_view kOthers[] = {"SPANISH", "PORTUGUESE", "FRENCH", "CREDITS"};
    const struct {
        bool isTrimmed; // the entries of kOthers taken out
        const char* refusal;
    } cases[] = {
        {false, "texts/translations.json:"},
        {true, nullptr},
    };
    for (const auto& [isTrimmed, refusal] : cases) {
        TestRuntime test;
        std::string settings = test.files.read(Folder::Resource, "settings.json");
        for (const char* code : {"es", "pt", "fr"}) {
            const std::size_t at = settings.find(fmt::format(",\n      {{\"languageCode\": \"{}\"", code));
            ASSERT_NE(at, std::string::npos) << code;
            settings.erase(at, settings.find('}', at) + 1 - at);
        }
        test.files.write(Folder::Resource, "settings.json", settings);
        if (isTrimmed) {
            nlohmann::ordered_json translations =
                nlohmann::ordered_json::parse(test.files.read(Folder::Resource, "texts/translations.json"));
            for (const std::string_view key : kOthers)
                ASSERT_EQ(translations.erase(std::string(key)), 1U) << key;
            test.files.write(Folder::Resource, "texts/translations.json", translations.dump(2));
        }
        App app(test.runtime);
        registerScreens(app);
        app.startServices();
        ASSERT_EQ(app.config().languages.size(), 1U);
        const auto& why = app.localization().refusal();
        if (!refusal) {
            EXPECT_EQ(why, std::nullopt);
            EXPECT_EQ(app.translate("CREDITS"), "CREDITS");
            continue;
        }
        ASSERT_TRUE(why.has_value());
        EXPECT_THAT(*why, testing::AllOf(HasSubstr(refusal), HasSubstr(": take the entry out")));
    }
}

} // namespace
} // namespace dz
