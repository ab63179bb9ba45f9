#pragma once

#include "model/Dialogue.h"
#include "model/Language.h"
#include "ui/LabelPlace.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

class App;
struct LanguageEntry;

// The dialogue files of content/texts/dialogue/ that the scenes read.
inline constexpr std::string_view kDialogueScripts[] = {"BodyguardFight", "JunkyardIntro", "KSFight", "RebelBase",
                                                        "RebelBaseFinale"};

// The keys that the game asks the translations for: those that they must give, the labels that are drawn from nowhere
// else and the languages' names; and those that may be translated, as a world's name or the text of an alert.
// Each as it is drawn, in glyph bytes.
struct TextKeys {
    std::vector<std::string> required;
    std::vector<std::string> optional;
    // Where a key that the settings give is written, as a language's name: the file and the setting.
    std::map<std::string, std::pair<std::string_view, JsonPath>, std::less<>> places;
};

// The current language and the texts in it. All it hands out is in glyph bytes. Native alerts are never translated.
class Localization {
public:
    // By English text, then by language.
    using Translations = std::map<std::string, std::map<Language, std::string>, std::less<>>;

    // A file of translations that cannot be read, or that is refused by one of the checks below, is set aside with
    // a line on stderr, and the game goes on in English.
    explicit Localization(App& app);
    // A Failure for a text font that lacks a sign; sets aside the translations for one that no font can show on the
    // screen, measured in the fonts once the screen is known.
    void checkTranslations();
    // Sets aside the translations for a key that nothing asks for, naming the nearest key that is asked for; for a
    // key asked for that the file lacks; for an entry that lacks one of the languages that the options offer; and for
    // a key that is a name and has no "en". Whether it set them aside.
    bool checkKeys(const TextKeys& asked);
    // Sets aside the translations for one that, in some language, is wider than its place or has more lines than it.
    // A SettingsFault for a name of the settings that is so, a Failure for an English label.
    void checkLabels(const LabelPlaces& places);
    // Why the translations were set aside, if they were.
    const std::optional<std::string>& refusal() const { return refusal_; }
    // Says so in an alert, once the game has begun, and so for a dialogue file that will be refused.
    void tellOfRefusal() const;
    // A line on stderr, and an alert once the game has begun, for a sign outside the fonts' set in a line of a
    // shipped dialogue file, which is refused with its other mistakes where it is read.
    void checkDialogueSigns();
    // The line that it told, if it did.
    const std::optional<std::string>& speechRefusal() const { return speechRefusal_; }

    // The key itself where there is no translation, or nothing for a key that is a name, as GRAPPLE_TUTORIAL_LINE4.
    std::string translate(std::string_view key) const;
    // A speech from content/texts/dialogue/<script>.txt, ready for its hooks. An unknown one is a Failure.
    LocalizedDialogue dialogue(std::string_view script, std::string_view id);
    // The ids of the pages of that file. A quick look reads their headers and the languages of their rows alone, and
    // leaves the file's other mistakes than a speech that lacks a language to be met when it is read in full;
    // otherwise they are a Failure.
    std::vector<std::string> dialoguePages(std::string_view script, bool isQuick);

    // A stored code that names no configured language counts as the first.
    Language language() const;
    // "ENGLISH" ..., itself a key to translate.
    const std::string& getCurrentLanguageText() const;
    // The code as stored, and its place among the configured languages, from 1.
    const std::string& getCurrentLocale() const;
    std::optional<std::size_t> getCurrentLocaleIndex() const;
    const std::vector<LanguageEntry>& getAvailableLocales() const;
    // The first comes after the last, and after a code that is none of them.
    const LanguageEntry& getNextLocale() const;

    // Steps to the next configured language. Neither call writes the save file.
    void toggleLocale();
    void setLocale(Language language);
    // Only logs the device's own language.
    void setDefaultLocale() const;

    const Translations& translations() const { return translations_; }

private:
    void setAside(std::string reason);
    void requireKeys(const TextKeys& asked) const;
    void requireShownTranslations() const;
    void requireLabelsFit(const LabelPlaces& places) const;
    const LanguageEntry& current() const;
    std::vector<Language> offeredLanguages() const;
    std::string translate(std::string_view key, Language language) const;
    bool isTranslated(std::string_view key, Language language) const;
    Translations::const_iterator entryOf(std::string_view key) const;

    App& app_;
    Translations translations_;
    // The file's keys that are not plain ASCII, by their glyph bytes: signs that are drawn alike, as œ and Œ, are
    // asked for alike.
    std::map<std::string, std::string, std::less<>> drawnKeys_;
    const Dialogues& dialogues(std::string_view script);

    std::optional<std::string> refusal_;
    std::optional<std::string> speechRefusal_;
    std::map<std::string, Dialogues, std::less<>> scripts_;
};

} // namespace dz
