/*
 * Checks the way of a text from its file to the screen: translations are looked up by their
 * English key, dialogue by script and id, and both come out as single-byte glyph codes that the
 * bitmap fonts can draw. The tests write small resource files, build an App or a Localization that
 * reads them, and compare what is refused. A faulty translations file leaves a refusal to be asked
 * for, and the keys stand in for its texts; a faulty dialogue throws Failure when it is read. Both
 * kinds of message give the place of the mistake.
 */
#include "util/Localization.h"

#include "model/GameData.h"
#include "platform/core/Failure.h"
#include "platform/core/Utf8.h"
#include "platform/services/Services.h"
#include "support/TestApp.h"
#include "ui/BitmapFont.h"
#include "ui/TextBox.h"
#include "util/GlyphText.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace dz {
namespace {

using testing::HasSubstr;

constexpr Language kLanguages[] = {Language::English, Language::Spanish, Language::Portuguese, Language::French};

// Each test gets its own app from TestApp, which as a base is built before the reference to the
// localization is bound. That reference is the app's own object, so a change of language made
// through it shows at once in app.translate.
struct Texts : testing::Test, TestApp {
    void expectDrawable(const std::string& text, Font font, double room) {
        // A glyph that cannot be found shows up only in the printed log, so printing has to be on,
        // and the output of the text before has to be cleared, or its fault would be blamed on
        // this one.
        runtime.log.isPrinting = true;
        printed.clear();
        BitmapFont& drawn = addText(app, runtime.stage(), {.text = text, .font = font});
        EXPECT_THAT(printed, testing::Not(testing::Contains(HasSubstr("NOT FOUND")))) << text;
        EXPECT_LE(drawn.width(), room) << text;
        EXPECT_EQ(whyMarksAreWrong(text), std::nullopt) << text;
        // Taken down again because the loops below draw hundreds of texts on the same stage.
        drawn.destroy();
    }

    Localization& localization = app.localization();
};

TEST_F(Texts, FollowTheLanguageAndFallBackToTheKey) {
    EXPECT_EQ(app.translate("CREDITS"), "CREDITS");
    // This key has an entry whose English is empty, and an empty text is given as it is. Falling
    // back to the key is for names such as KELVO that have no translation, or the player would
    // read the key itself.
    EXPECT_EQ(app.translate("BUY_HEART_TUTORIAL_LINE5"), "");
    localization.toggleLocale();
    // The literal is split after \xC9 because D is a hex digit too and would be taken into the
    // escape. The byte C9 is É as a glyph code, not as UTF-8.
    EXPECT_EQ(app.translate("CREDITS"), "CR\xC9"
                                        "DITOS");
    EXPECT_EQ(app.translate("KELVO"), "KELVO");
    localization.toggleLocale();
    EXPECT_EQ(app.translate("BUY_HEART_TUTORIAL_LINE5"), "VERMELHO.");
    // Toggling goes round the four languages: the first toggle gave Spanish, the second
    // Portuguese, and these two pass the remaining one and come back to English.
    localization.toggleLocale();
    localization.toggleLocale();
    EXPECT_EQ(localization.getCurrentLanguageText(), "ENGLISH");

    // An unknown language in the saved settings reads as English, but it has no place in the round
    // of toggles. The first toggle therefore stores "en" rather than moving on to Spanish.
    app.gameData().gameSettings.language = "ru";
    EXPECT_EQ(localization.language(), Language::English);
    localization.toggleLocale();
    EXPECT_EQ(app.gameData().gameSettings.language, "en");
}

TEST_F(Texts, HaveTheirGlyphsAndFitTheirPlaces) {
    // One spot of the interface: the font it draws with, the greatest width a text may take there,
    // and the keys shown in it.
    struct Place {
        Font font;
        double room;
        std::vector<std::string> keys;
    };
    // A key stands under each place that shows it, since the limits differ: MUSIC must fit 165 at
    // 16 px on its button and 380 at 14 px in the credits. When a text is moved or its font
    // changed in the game, its row here has to follow, or the old limit goes on being tested.
    const Place places[] = {
        // Option buttons.
        {Font::Px16,
         165,
         {"MUSIC", "SOUND", "CREDITS", "RESTORE\nPURCHASES", "ENGLISH", "SPANISH", "PORTUGUESE", "FRENCH"}},
        // Questions and captions.
        {Font::Px16,
         380,
         {" DO YOU WANT TO\nRESET YOUR GAME?", "DO YOU WANT TO\nCLOSE THE GAME?", "TAP TO START", "LOADING..", "RUN!"}},
        // Answer buttons.
        {Font::Px16, 70, {"YES", "NO"}},
        // Wide buttons and the HUD.
        {Font::Px14, 120, {"START", "NEXT", "SKIP"}},
        {Font::Px16, 120, {"OK", "-TIME-", "-BOSS-"}},
        // Credits and the world map.
        {Font::Px14, 380, {"VERSION", "GAME DESIGN & DEVELOPMENT", "ARTWORK", "MUSIC", "SPECIAL THANKS"}},
        {Font::Px14, 140, {"TO UNLOCK"}},
        // Shop titles.
        {Font::Px24, 380, {"BUY HEARTS", "BUY PARTS"}},
        // The price of a pack until the store has told it.
        {Font::Px12, 60, {"BUY"}},
        // Abilities, left of the price button.
        {Font::Px14, 172, {"STEAM PACK", "HAMMER PUNCH", "DASH PUNCH", "STEAM BLAST", "INVINCIBILITY", "GRAPPLE"}},
        {Font::Px12,
         172,
         {"FLY TO NEW\nHEIGHTS", "SMASH ENEMIES\nALL AROUND", "FLY THROUGH AND\nHARM ENEMIES",
          "POWERFUL STEAM\nPROJECTILE", "TEMPORARILY\nFREE FROM HARM", "SWING FROM\nANCHOR BOXES"}},
        // English in every language.
        {Font::Px14, 120, {"CONFIRM", "RESET"}},
        {Font::Px14, 380, {"MUSIC & TRAILER"}},
        {Font::Px16,
         420,
         {"DRAG TO REPOSITION\n     CONTROLS", "{gold}PRO TIP{white}: SWING FROM", "{blue}ANCHOR BOXES{white} USING",
          "KELVO'S {blue}GRAPPLE{white}."}},
        // Tips.
        {Font::Px16,
         420,
         {"{gold}PRO TIP{white}: YOU CAN BUY {blue}EXTRA", "{blue}HEARTS{white} WITH {blue}PARTS {white}COLLECTED",
          "IN LEVELS BY TAPPING THE", "RED PLUS ICON.", "BUY_HEART_TUTORIAL_LINE5", "{gold}PRO TIP{white}: YOU CAN BUY",
          "{blue}EQUIPPABLE ITEMS{white} WITH {blue}PARTS", "COLLECTED IN LEVELS BY", "TAPPING THE MENU ICON.",
          "BUY_ITEM_TUTORIAL_LINE5", "{gold}PRO TIP{white}: TAPPING YOUR {blue}WATER",
          "{blue}METER{white} WILL TOGGLE YOUR", "EQUIPPED ITEM.", "GRAPPLE_TUTORIAL_LINE4", "GRAPPLE_TUTORIAL_LINE5"}},
    };
    for (const Language language : kLanguages) {
        localization.setLocale(language);
        for (const auto& [font, room, keys] : places) {
            for (const std::string& key : keys)
                expectDrawable(app.translate(key), font, room);
        }
        // French draws this button in the smaller font to stay within the same 165, so it cannot
        // stand in the table, where a place has one font for all languages.
        expectDrawable(app.translate("RESET GAME"), language == Language::French ? Font::Px14 : Font::Px16, 165);
        // The steps that teach the controls also choose their font by language: 16 px for English
        // and 14 px for the others, with 420 of room in both cases.
        for (const char* step : {"  NOW HOLD YOUR DEVICE AS\nYOU WOULD HOLD A CONTROLLER.",
                                 "  TAP AND HOLD ON THE\nLEFT TO SPAWN A JOYSTICK.",
                                 "SLIDE RIGHT TO MOVE RIGHT.\n SLIDE LEFT TO MOVE LEFT.", "TAP UP ICON TO JUMP.",
                                 "TAP FIST ICON TO PUNCH.", "HAVE FUN!"})
            expectDrawable(app.translate(step), language == Language::English ? Font::Px16 : Font::Px14, 420);
    }
}

TEST_F(Texts, EveryDialogueLineFitsTheBox) {
    const auto folder = sourcePath("content/texts/dialogue");
    // Without the shipped texts there is nothing to measure, so the test is skipped instead of
    // passing with no line checked.
    if (!std::filesystem::exists(folder)) GTEST_SKIP();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        for (const auto& [id, dialogue] :
             parseDialogues(*readFileIfPresent(file.path()), file.path().string(), {}, kLanguages)) {
            SCOPED_TRACE(file.path().stem().string() + " " + id);
            for (const auto& [language, pages] : dialogue.pages) {
                for (const DialoguePage& page : pages) {
                    // The room depends on the position of the line in the box, so line i is held
                    // against the width at index i. A text that fits as the first line may be too
                    // wide as another.
                    for (std::size_t i = 0; i < page.lines.size(); ++i)
                        expectDrawable(page.lines[i].text, Font::Px14, TextBox::kLineWidths[i]);
                }
            }
        }
    }
}

TEST_F(Texts, ADialogueFileIsReadOrItsMistakeNamed) {
    // A row that begins with # is a remark, [hi] opens a speech, each language row is one page,
    // and | parts the lines of a page. English thus has two pages here, A with B and then C, while
    // Spanish has one.
    files.write(Folder::Resource, "texts/dialogue/Chat.txt",
                "# Hello.\n[hi]\nen: A | B\nen: C\nes: ¡SÍ!\npt: SIM\nfr: OUI\n[dots]\nen: ...\n");
    const LocalizedDialogue dialogue = localization.dialogue("Chat", "hi").onComplete([] {});
    // A speech written in English alone is given in every language asked for, so French gets the
    // English dots.
    EXPECT_EQ(localization.dialogue("Chat", "dots").pagesIn(Language::French)[0].lines[0].text, "...");
    // The callback belongs to the last page of each language, not to a fixed page number: the
    // second page in English, but the first in Spanish, which has no other.
    EXPECT_FALSE(dialogue.pagesIn(Language::English)[0].onComplete);
    EXPECT_TRUE(dialogue.pagesIn(Language::English)[1].onComplete);
    EXPECT_EQ(dialogue.pagesIn(Language::Spanish)[0].lines[0].text, "\xA1S\xCD!");
    EXPECT_TRUE(dialogue.pagesIn(Language::Spanish)[0].onComplete);
    EXPECT_THROW(localization.dialogue("Chat", "bye"), Failure);

    // Each text has its mistake in row 2: a page before any id, an unknown language, four lines on
    // a page, an id used twice, a letter outside the fonts, a byte that is not UTF-8, and the
    // control character U+0092.
    for (const char* bad :
         {"\nen: A", "[a]\nde: A", "[a]\nen: A|B|C|D", "[a]\n[a]", "[a]\nen: Ł", "[a]\nen: \xC9", "[a]\nen: \xC2\x92"})
        EXPECT_THAT([&] { parseDialogues(bad, "f"); }, testing::ThrowsMessage<Failure>(HasSubstr("f:2: "))) << bad;
}

// A speech that is translated gives each language that the options offer, or it would be said in English in silence.
// One written in English alone, as "..." or a cry that is the same in every tongue, is said so in all of them.
TEST_F(Texts, ASpeechThatLacksALanguageIsRefusedByFileRowAndLanguage) {
    // The row named is the one with the id, because a language that was left out has no row of its
    // own. In the fourth case [b] stands in row 8, after the remark, the five rows of [a] and an
    // empty row, all of which count.
    const struct {
        std::string source;
        const char* refusal; // none for a file that is read
    } cases[] = {
        {"[a]\nen: A\nes: B\npt: C\nfr: D", nullptr},
        {"[a]\nen: ...", nullptr},
        {"[a]\nen: NOT FAIR! | I'M NOT EVEN TIRED!\nen: FIVE MORE MINUTES!", nullptr},
        {"# The kid.\n[a]\nen: A\nes: B\npt: C\nfr: D\n\n[b]\nen: A\nen: B\nes: C\npt: D",
         "Talk.txt:8: [b] is written in en, es, pt, but not in fr, which the options offer: add its pages as rows "
         "that begin \"fr:\""},
        {"[a]\nen: A\nfr: B", "Talk.txt:1: [a] is written in en, fr, but not in es, pt, which the options offer: add "
                              "its pages as rows that begin \"es:\""},
    };
    // The same file is rewritten for each case, so each reading gets a new Localization that
    // cannot hold anything from the case before.
    for (const auto& [source, refusal] : cases) {
        files.write(Folder::Resource, "texts/dialogue/Talk.txt", source);
        // At a level's load, which reads the ids alone, and when the scene reads the speech.
        Localization quickly(app);
        if (!refusal) {
            EXPECT_NO_THROW(quickly.dialoguePages("Talk", true)) << source;
            EXPECT_NO_THROW(Localization(app).dialogue("Talk", "a")) << source;
            continue;
        }
        // ThrowsMessage with a plain string compares the whole message, so both ways of reading
        // must refuse in exactly the same words.
        EXPECT_THAT([&] { quickly.dialoguePages("Talk", true); },
                    testing::ThrowsMessage<Failure>("texts/dialogue/" + std::string(refusal)))
            << source;
        EXPECT_THAT([&] { Localization(app).dialogue("Talk", "a"); },
                    testing::ThrowsMessage<Failure>("texts/dialogue/" + std::string(refusal)))
            << source;
    }
}

TEST_F(Texts, ADialogueLineThatTheBoxCannotShowIsRefusedByRowAndQuotedShort) {
    // The letter outside the fonts comes after 100,000 good ones, and it is still what the refusal
    // names: signs are judged before width. The same line without it is refused as too wide.
    const std::string longLine = std::string(100'000, 'A') + "Ł";
    const struct {
        std::string source;
        const char* refusal; // none for a page that is read
    } cases[] = {
        {"\xEF\xBB\xBF[a]\nen: A", nullptr},
        {"[a]\nen: Last chance, Rusty.", nullptr},
        {"[a]\nen: 5°", "en: no font has the \"°\" of \"5°\": write it with other signs"},
        {"[a]\nen: 50%", "no font has the \"%\""},
        {"[a]\nen: A\nes: ¡AQUÍ, NIÑO…!\npt: A\nfr: A", nullptr},
        {"[a]\nen: A\nes: A\npt: A\nfr: « CœUR », L’ÉCOLE\u00A0!", nullptr},
        {"[a]\nen: A\nes: A\npt: A\nfr: OÙ\u202F? ICI\u202F!", nullptr},
        {"[a]\nen: LAST CHANCE, RUSTY. WHERE DID YOUR REBELS HIDE", "line 1 is wider"},
        {"[a]\nen: A | LAST CHANCE, RUSTY. WHERE DID", "line 2 is wider"},
        {"[a]\nen: " + std::string(100'000, 'A'), "line 1 is wider"},
        {"[a]\nen: " + longLine, "U+0141"},
        {"[a]\nen: A\tB", "no font has the \"<U+0009>\" of \"A<U+0009>B\""},
        // A | too many leaves an empty line, whether or not the page has room for it.
        {"[a]\nen: A | B | C |", "en: the row ends with |, which leaves line 4 of the page empty: take it out"},
        {"[a]\nen: A | B |", "en: the row ends with |, which leaves line 3 of the page empty: take it out"},
        {"[a]\nen: A | | B", "en: two | stand together, which leaves line 2 of the page empty: take it out"},
        {"[a]\nen: | A", "en: the row's text begins with |, which leaves line 1 of the page empty: take it out"},
    };
    int count = 0;
    for (const auto& [source, refusal] : cases) {
        // The localization is shared by all cases, so each gets a script name of its own, Talk1,
        // Talk2 and so on, and cannot be answered from an earlier reading.
        const std::string script = "Talk" + std::to_string(++count);
        files.write(Folder::Resource, "texts/dialogue/" + script + ".txt", source);
        if (!refusal) {
            EXPECT_NO_THROW(localization.dialogue(script, "a")) << source.substr(0, 60);
            continue;
        }
        // Caught by hand because three things are asked of one message. If nothing is thrown, the
        // line after the call records the failure.
        try {
            localization.dialogue(script, "a");
            ADD_FAILURE() << source.substr(0, 60);
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(script + ".txt:2: ")) << source.substr(0, 60);
            EXPECT_THAT(failure.what(), HasSubstr(refusal)) << source.substr(0, 60);
            // The message quotes the faulty text, which may be 100,000 letters long, so the quote
            // has to be cut to stay readable.
            EXPECT_LT(std::string_view(failure.what()).size(), 200u);
        }
    }
}

TEST_F(Texts, ASignOutsideTheFontsInAShippedDialogueIsToldAtStartByRowAndLanguage) {
    const auto folder = sourcePath("content/texts/dialogue");
    if (std::filesystem::exists(folder)) {
        std::vector<std::string> shipped;
        for (const auto& file : std::filesystem::directory_iterator(folder))
            shipped.push_back(file.path().stem().string());
        // A directory is listed in no particular order, so the names are sorted first. The
        // comparison is by position, which means kDialogueScripts must be kept sorted and must
        // name each shipped file, or a new file fails here.
        std::sort(shipped.begin(), shipped.end());
        EXPECT_THAT(shipped, testing::ElementsAreArray(kDialogueScripts));
    }
    // The check at start looks for signs that no font has. A page with four lines, a file with a
    // stray byte, or one in UTF-16 lets the game start and is refused by the later reading. The
    // UTF-16 text is given its length of 8 because it holds zero bytes, at the first of which a
    // plain literal would end.
    const struct {
        std::string source;
        const char* refusal; // none for a file that lets the game start
    } cases[] = {
        {"[a]\nen: A\nes: \u00A1AQU\u00CD, NI\u00D1O\u2026! | {blue}S\u00CD{white}", nullptr},
        {"[a]\nen: A\nes: B | \u2603", ":3: es: no font can draw U+2603 in \"\u2603\": write it with other signs"},
        {"# \u2603\n[a]\nen: A\nfr: B\nfr: ST\u00C4RT", ":5: fr: no font has the \"\u00C4\" of \"ST\u00C4RT\""},
        {"[a]\nen: A\tB", ":2: en: no font has the \"<U+0009>\""},
        // Refused when the scene reads it, as the others are too.
        {"[a]\nen: A | B | C | D", nullptr},
        {"[a]\nen: CAF\xC9 \u2603", nullptr},
        {std::string("\xFF\xFE[\0a\0]\0", 8), nullptr},
    };
    for (const auto& [source, refusal] : cases) {
        files.write(Folder::Resource, "texts/dialogue/KSFight.txt", source);
        // Reports pile up over the cases, and the checks below expect none or exactly one.
        reported.clear();
        {
            App started(runtime);
            started.startServices();
            const Alert* alert = runtime.services().alert();
            if (!refusal) {
                EXPECT_EQ(reported, std::vector<std::string>()) << source;
                EXPECT_EQ(alert, nullptr) << source;
                continue;
            }
            EXPECT_THAT(reported,
                        testing::ElementsAre(testing::StartsWith(std::string("texts/dialogue/KSFight.txt") + refusal)))
                << source;
            // An assertion that ends the test, because the next line reads through the pointer.
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->message, reported.front() + ".\nITS SCENE CANNOT BE PLAYED.");
        }
        // Refused again as a level that shows it loads, in the same words, so that one slip reads as one line.
        EXPECT_THAT([&] { localization.dialogue("KSFight", "a"); }, testing::ThrowsMessage<Failure>(reported.front()))
            << source;
        // The alert belongs to the runtime, which outlives the App of this case, so it would still
        // be open when the next case expects none.
        runtime.services().closeAlert(std::nullopt);
    }
}

TEST_F(Texts, ATranslationThatNoFontCanShowSetsTheTranslationsAsideByName) {
    const std::string huge(200'000, 'A');
    // The texts are judged from front to back, and the first thing wrong is named: with ° behind
    // 200,000 letters the length is refused, while Ł as the second letter is named before the
    // length matters.
    const struct {
        std::string text;
        const char* refusal; // none for one that is read
    } cases[] = {
        {"Last chance", nullptr},
        {"5°", "no font has the \"°\""},
        {huge, "more than the screen"},
        {huge + "°", "more than the screen"},
        {"A\u0141" + huge, "U+0141"},
        {"BALAN\u00C7A-TE NAS CAIXAS-\u00C2NCORA", nullptr},
        {"AQUISI\u00C7\u00D5ES \u00AB\u0152UVRE\u00BB\u2026 L\u2019\u00C9COLE\u00A0!", nullptr},
        {"TAP\tTO START", "no font has the \"<U+0009>\" of"},
        {"TAP TO ST\u00C4RT", "no font has the \"\u00C4\" of"},
        {"A\u0081B", "\"A<U+0081>B\""},
        // The curly quotes that an editor puts in for the straight ones.
        {"TAP TO \u201CSTART\u201D", "\"TAP TO START\" in en: no font can draw U+201C in \"TAP TO \u201CSTART\u201D\": "
                                     "write it with other signs"},
        {"TAP TO START 100%", "no font has the \"%\" of \"TAP TO START 100%\": write it with other signs"},
    };
    for (const auto& [text, refusal] : cases) {
        // dump writes the object on a single line, hence the row 1 in each refusal. It also
        // escapes a tab as \t, so the JSON stays valid and the tab is refused as a sign of the
        // text, not as a fault of the file.
        files.write(Folder::Resource, "texts/translations.json",
                    nlohmann::json{{"TAP TO START", {{"en", text}}}}.dump());
        if (!refusal) {
            // The App reads the translations while it is built, so the file has to be written
            // first, and a new App is needed for each case.
            const App taken(runtime);
            EXPECT_EQ(taken.localization().refusal(), std::nullopt);
            EXPECT_EQ(taken.translate("TAP TO START"), toGlyphBytes(text));
            continue;
        }
        const App refused(runtime);
        const std::string why = refused.localization().refusal().value_or("");
        EXPECT_THAT(why, HasSubstr("texts/translations.json:1: ")) << text.substr(0, 60);
        EXPECT_THAT(why, HasSubstr(refusal)) << text.substr(0, 60);
        EXPECT_LT(why.size(), 200u);
        // A refused file is set aside whole and translate gives back the key, which is the English
        // text.
        EXPECT_EQ(refused.translate("TAP TO START"), "TAP TO START") << "the English is left";
    }
}

TEST_F(Texts, EveryTextFontHasEverySign) {
    for (const Font font : kTextFonts) {
        // The names are gathered so that one failure lists everything a font lacks, not just the
        // first sign.
        std::string missing;
        for (const char sign : kTextSigns) {
            // The cast keeps codes above 127 positive: where char is signed, the byte C9 would
            // otherwise be looked up as -55.
            if (!findGlyph(app, font, static_cast<unsigned char>(sign))) missing += signName(sign) + ' ';
        }
        EXPECT_EQ(missing, "") << nameOf(font);
    }
}

TEST_F(Texts, AFontThatLostASignIsBlamedOnItsOwnFile) {
    const std::string atlas = "fonts/04B_11_16px.atlas";
    std::string source = files.read(Folder::Resource, atlas);
    // 65 is the code of A, and the space after it ends the number.
    const std::size_t row = source.find("frame 04B_11_16px_65 ");
    // The erasing below counts from this position, so it must not run when the row was not found.
    ASSERT_NE(row, std::string::npos);
    // Erases from the start of the row up to and including its line break, so that no empty row is
    // left behind to cause a different error.
    files.write(Folder::Resource, atlas, source.erase(row, source.find('\n', row) + 1 - row));
    // A font without one of its signs stops the App from being built at all, unlike a faulty
    // translation, which is only set aside.
    EXPECT_THAT([&] { App refused(runtime); },
                testing::ThrowsMessage<Failure>(testing::StartsWith(atlas + ": it has no \"A\"")));
}

TEST_F(Texts, AMarkLeftOpenOrNamingNothingIsRefusedByItsPlace) {
    // Colour names are read in capitals or small letters. A mark counts as left open when a line
    // break, another opening brace or the end of the text comes before its closing sign, so the
    // message quotes "{gold " from "{gold {white}A".
    const struct {
        std::string text;    // a line break is a new line of the page in dialogue
        const char* refusal; // none for one that is read
    } cases[] = {
        {"TOCA {gold}PARA{white} EMPEZAR", nullptr},
        {"{BLUE}RÁPIDO{White},\nY YA", nullptr},
        {"A[04B_11_16px]B", nullptr},
        {"TOCA {gold PARA EMPEZAR", "\"{gold PARA EMPEZAR\" is left open: close it with }"},
        {"{blue RÁPIDO,\nY YA", "\"{blue RÁPIDO,\" is left open: close it with }"},
        {"{gold {white}A", "\"{gold \" is left open"},
        {"A[04B_11_16px", "\"[04B_11_16px\" is left open: close it with ]"},
        {"ES [DE VERDAD]", "\"[DE VERDAD]\" names no font"},
        {"{azul}A", "\"{azul}\" names no colour; write {white}, {blue}, {red}, {gold}, {orange} or {yellow}"},
        {"{}A", "\"{}\" names no colour"},
    };
    int count = 0;
    for (const auto& [text, refusal] : cases) {
        files.write(Folder::Resource, "texts/translations.json",
                    nlohmann::json{{"TAP TO START", {{"es", text}}}}.dump());
        std::string page = text;
        // Dialogue writes a line break as a bar, so "A\nB" becomes "A | B". The replacement holds
        // no line break, so the loop comes to an end.
        for (std::size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n'))
            page.replace(at, 1, " | ");
        const std::string script = "Marks" + std::to_string(++count);
        // The other three languages are filled in so that the speech is complete and the mark in
        // the Spanish row, the third, is the only reason to refuse it.
        files.write(Folder::Resource, "texts/dialogue/" + script + ".txt",
                    "[a]\nen: A\nes: " + page + "\npt: A\nfr: A");
        if (!refusal) {
            EXPECT_EQ(App(runtime).localization().refusal(), std::nullopt) << text;
            EXPECT_NO_THROW(localization.dialogue(script, "a")) << text;
            continue;
        }
        EXPECT_THAT(
            App(runtime).localization().refusal(),
            testing::Optional(HasSubstr(std::string("texts/translations.json:1: \"TAP TO START\" in es: ") + refusal)))
            << text;
        EXPECT_THAT([&] { localization.dialogue(script, "a"); },
                    testing::ThrowsMessage<Failure>(HasSubstr(script + ".txt:3: es: " + refusal)))
            << text;
    }
}

TEST_F(Texts, AFileInAnotherEncodingIsRefusedForUtf8) {
    // What editors write when they are not asked for UTF-8.
    const auto utf16 = [](std::string_view utf8, bool isLittleEndian) {
        std::string bytes;
        for (const char32_t character : decodeUtf8(utf8)) {
            const char low = static_cast<char>(character & 0xFF);
            const char high = static_cast<char>(character >> 8);
            bytes += isLittleEndian ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    // Letters up to U+00FF keep their number as their byte, so É becomes C9. The curly apostrophe,
    // U+2019, does not fit in one byte and gets 92, its place in Windows-1252.
    const auto latin1 = [](std::string_view utf8) {
        std::string bytes;
        for (const char32_t character : decodeUtf8(utf8))
            bytes += character == U'’' ? '\x92' : static_cast<char>(character);
        return bytes;
    };
    // É is the 24th character of its line: two spaces, the name in quotes up to column 11, and the
    // text's opening quote at 21. In the speech the first bad byte is the apostrophe at column 4
    // of the remark in row 3, so remarks have to be UTF-8 as well.
    const std::string json = "{\n  \"CREDITS\": {\"fr\": \"CRÉDITS\"}\n}";
    const std::string speech = "[a]\nen: A\n# L’ÉTÉ\nfr: ÉTÉ\nes: A\npt: A\n";
    const struct {
        std::string translations, dialogue;
        const char* refusal; // none for files that are read
        const char* dialogueRefusal;
    } cases[] = {
        {"\xEF\xBB\xBF" + json, "\xEF\xBB\xBF" + speech, nullptr, nullptr},
        {"\xFF\xFE" + utf16(json, true), "\xFF\xFE" + utf16(speech, true), ": it is in UTF-16: save it as UTF-8",
         ": it is in UTF-16: save it as UTF-8"},
        {utf16(json, true), utf16(speech, true), ": it is in UTF-16", ": it is in UTF-16"},
        {"\xFE\xFF" + utf16(json, false), utf16(speech, false), ": it is in UTF-16", ": it is in UTF-16"},
        {latin1(json), latin1(speech),
         ": it is not UTF-8 at line 2, column 24: byte C9 is \"É\" in Windows-1252: save it as UTF-8",
         ":3: it is not UTF-8 at column 4: byte 92 is \"’\" in Windows-1252: save it as UTF-8"},
    };
    int count = 0;
    for (const auto& [translations, dialogue, refusal, dialogueRefusal] : cases) {
        files.write(Folder::Resource, "texts/translations.json", translations);
        const std::string script = "Saved" + std::to_string(++count);
        files.write(Folder::Resource, "texts/dialogue/" + script + ".txt", dialogue);
        if (!refusal) {
            EXPECT_EQ(App(runtime).localization().refusal(), std::nullopt);
            EXPECT_NO_THROW(localization.dialogue(script, "a"));
            continue;
        }
        EXPECT_THAT(App(runtime).localization().refusal(),
                    testing::Optional(HasSubstr(std::string("texts/translations.json") + refusal)))
            << count;
        EXPECT_THAT([&] { localization.dialogue(script, "a"); },
                    testing::ThrowsMessage<Failure>(HasSubstr(script + ".txt" + dialogueRefusal)))
            << count;
    }
}

TEST_F(Texts, ANameGivenTwiceInOneObjectIsRefusedWithItsLine) {
    // Names have to differ only within their own object: "es" under both CREDITS and START is
    // fine. The last case has an escaped quote in its name and a value that looks like a name with
    // a colon, so neither may be mistaken for the end or the start of a name.
    const struct {
        const char* translations;
        const char* refusal; // none for a file that is read
    } cases[] = {
        {R"({"CREDITS": {"es": "A"}, "START": {"es": "A"}})", nullptr},
        {"{\n  \"CREDITS\": {\"es\": \"A\"},\n  \"CREDITS\": {\"es\": \"B\"}\n}",
         "the name \"CREDITS\" is given twice at the top, the second time at line 3: keep one"},
        {"{\"CREDITS\": {\"es\": \"A\",\n  \"fr\": \"B\",\n \"es\": \"C\"}}",
         "the name \"es\" is given twice in CREDITS, the second time at line 3"},
        {R"({"\":": {"es": "\"A\":"},)"
         "\n"
         R"("B": {}, "\":": {}})",
         "the name \"\":\" is given twice at the top, the second time at line 2"},
    };
    for (const auto& [translations, refusal] : cases) {
        files.write(Folder::Resource, "texts/translations.json", translations);
        if (!refusal) {
            EXPECT_EQ(App(runtime).localization().refusal(), std::nullopt);
            continue;
        }
        EXPECT_THAT(App(runtime).localization().refusal(),
                    testing::Optional(HasSubstr(std::string("texts/translations.json: ") + refusal)))
            << translations;
    }
}

TEST_F(Texts, ATabOrALineBreakTypedIntoATranslationIsNamed) {
    // Here the tab and the line break stand raw inside the JSON text, which JSON forbids, so the
    // files are written by hand and not through dump. Columns count characters, not bytes: É is
    // column 23 in the second case though it takes two bytes, and the line break after it is
    // column 24.
    const struct {
        const char* translations;
        const char* refusal;
    } cases[] = {
        {"{\"CREDITS\": {\"es\": \"CR\tDITOS\"}}", "it is not valid JSON at line 1, column 23: it holds "
                                                   "U+0009 there, which does not print: take it out"},
        {"{\"CREDITS\": {\"es\": \"CR\u00c9\nDITOS\"}}",
         "it is not valid JSON at line 1, column 24: a text is broken across lines there: write its line "
         "break as \\n"},
    };
    for (const auto& [translations, refusal] : cases) {
        files.write(Folder::Resource, "texts/translations.json", translations);
        EXPECT_THAT(App(runtime).localization().refusal(),
                    testing::Optional(HasSubstr(std::string("texts/translations.json: ") + refusal)))
            << translations;
    }
}

} // namespace
} // namespace dz
