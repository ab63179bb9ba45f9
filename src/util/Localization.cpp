#include "util/Localization.h"

#include "app/App.h"
#include "app/Config.h"
#include "model/GameData.h"
#include "platform/core/Failure.h"
#include "platform/core/Nearest.h"
#include "platform/core/TextRows.h"
#include "platform/core/Utf8.h"
#include "platform/display/Display.h"
#include "platform/display/Screen.h"
#include "platform/files/Files.h"
#include "platform/files/JsonFile.h"
#include "platform/services/Services.h"
#include "spritesheets/Atlases.h"
#include "ui/BitmapFont.h"
#include "ui/TextBox.h"
#include "util/GlyphText.h"

#include <algorithm>
#include <limits>

namespace dz {
namespace {

constexpr std::string_view kTranslationsFile = "texts/translations.json";
constexpr Font kFonts[] = {Font::Px12, Font::Px14, Font::Px16, Font::Px18, Font::Px24};
constexpr Font kDialogueFont = Font::Px14;

// A mistake of the translations' own, which sets them aside: the game goes on in English.
struct TranslationsFault : Failure {
    using Failure::Failure;
};

// A font that lacks a sign of a text would leave a gap in it, whatever the text's file.
std::optional<std::string> whyFontLacksSigns(const App& app, Font font) {
    // One that could not be read has been reported.
    if (app.atlases().get(atlasStemOf(font)).isEmpty()) return std::nullopt;
    for (const char sign : std::string(kTextSigns) + kBossSymbol) {
        if (findGlyph(app, font, static_cast<unsigned char>(sign))) continue;
        return fmt::format("{}.atlas: it has no {}, which every text may have: give it the frame {}_{}",
                           atlasStemOf(font), signName(sign), nameOf(font), static_cast<unsigned char>(sign));
    }
    return std::nullopt;
}

std::optional<std::string> whyNoSign(std::string_view text) {
    const auto foreign = firstForeignSign(text);
    if (!foreign) return std::nullopt;
    return fmt::format("no font has the {} of \"{}\": write it with other signs", signName(text[*foreign]),
                       glyphExcerptOf(text, *foreign));
}

// A label stands in a box on the screen in one of the fonts, however it is broken into lines. One that no font can
// draw, or whose glyphs would cover more than the whole screen in each, is wrong wherever it goes. This says why, or
// nothing.
std::optional<std::string> whyNoFontShows(const App& app, std::string_view text, Size screen) {
    constexpr double kAnyWidth = std::numeric_limits<double>::infinity();
    std::optional<std::size_t> missing;
    bool isDrawable = false;
    bool isEveryFontRead = true;
    for (const Font font : kFonts) {
        // A font that could not be read has been reported, and what only it would draw is not refused for it.
        if (app.atlases().get(atlasStemOf(font)).isEmpty()) {
            isEveryFontRead = false;
            continue;
        }
        const TextMeasure measure = measureText(app, text, font, {kAnyWidth, kAnyWidth}, screen.width * screen.height);
        if (!measure.missing && measure.area <= screen.width * screen.height) return std::nullopt;
        if (measure.missing) {
            missing = std::max(missing.value_or(0), *measure.missing);
        } else {
            isDrawable = true;
        }
    }
    if (isDrawable) return fmt::format("\"{}\" would cover more than the screen in every font", glyphExcerptOf(text));
    if (!missing || !isEveryFontRead) return std::nullopt;
    return fmt::format("no font has the {} of \"{}\": write it with other signs", signName(text[*missing]),
                       glyphExcerptOf(text, *missing));
}

std::optional<std::string> whyNotInTheBox(const App& app, std::string_view text, std::size_t line) {
    // In the words of the check at start, which told of the same sign.
    if (auto fault = whyNoSign(text)) return fault;
    if (auto fault = whyMarksAreWrong(text)) return fault;
    if (app.atlases().get(atlasStemOf(kDialogueFont)).isEmpty()) return std::nullopt;
    const Size room{TextBox::kLineWidths.at(line), std::numeric_limits<double>::infinity()};
    const TextMeasure measure = measureText(app, text, kDialogueFont, room);
    if (measure.missing) {
        return fmt::format("the font of the dialogue has no {}, in \"{}\": write it with other signs",
                           signName(text[*measure.missing]), glyphExcerptOf(text, *measure.missing));
    }
    if (measure.fits(room)) return std::nullopt;
    return fmt::format("line {} is wider than the {} pixels that the box has for it: \"{}\"", line + 1, room.width,
                       glyphExcerptOf(text));
}

// A key as the file writes it, with its escapes (\n) and what would not show named (<U+00A0>), so that it can be found
// there.
std::string jsonFormOf(std::string_view key) {
    std::string form;
    for (const char sign : key) {
        switch (sign) {
        case '\n': form += "\\n"; break;
        case '\t': form += "\\t"; break;
        case '"': form += "\\\""; break;
        case '\\': form += "\\\\"; break;
        default: form += sign;
        }
    }
    return printable(form);
}

std::size_t charactersIn(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// `key` that nothing asks for and the nearest that is, in quotes, whole unless long, and where they part, so that a
// space trimmed or a sign changed can be seen: "\"RESET \": write \"RESET\" ... (the two differ at character 6)".
struct KeyPair {
    std::string given, asked, where;
};
KeyPair quotedKeys(std::string_view key, std::string_view nearest) {
    constexpr std::size_t kLongest = 80;
    const std::string given = jsonFormOf(key);
    const std::string asked = jsonFormOf(nearest);
    const auto differs = static_cast<std::size_t>(
        std::mismatch(given.begin(), given.end(), asked.begin(), asked.end()).first - given.begin());
    const auto quoted = [&](const std::string& form) {
        return fmt::format("\"{}\"", charactersIn(form) <= kLongest ? form : excerptOf(form, differs));
    };
    return {.given = quoted(given),
            .asked = quoted(asked),
            .where = nearest.empty() ? std::string()
                                     : fmt::format(" (the two differ at character {})",
                                                   charactersIn(std::string_view(given).substr(0, differs)) + 1)};
}

std::string_view nameInEnglish(Language language) {
    switch (language) {
    case Language::English: return "English";
    case Language::Spanish: return "Spanish";
    case Language::Portuguese: return "Portuguese";
    case Language::French: return "French";
    }
    return "";
}

// A key asked for as it is drawn, in glyph bytes, as the file writes it, in UTF-8. Most are plain English, the same in
// both.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char byte) { return (byte & 0x80) == 0; });
}
std::string writtenForm(std::string_view glyphs) {
    return isAscii(glyphs) ? std::string(glyphs) : toUtf8(glyphs);
}

// A key that no font draws as it stands, as GRAPPLE_TUTORIAL_LINE4, is a name and not the English text itself.
bool isName(std::string_view key) {
    // Most keys are plain English, whose glyphs are their own bytes.
    if (isAscii(key)) return firstForeignSign(key).has_value();
    try {
        return firstForeignSign(toGlyphBytes(key)).has_value();
    } catch (const Failure&) {
        return true;
    }
}

Localization::Translations parseTranslations(const JsonFile& file) {
    Localization::Translations translations;
    for (const auto& [key, entry] : file.root().members()) {
        auto& columns = translations[key];
        for (const auto& [code, column] : entry.members()) {
            const auto language = languageWithCode(code);
            if (!language)
                column.refuse(fmt::format("is a language that the game lacks: write {}", knownLanguageCodes()));
            std::string& glyphs = columns[*language];
            const std::string text = column.text();
            try {
                glyphs = toGlyphBytes(text);
            } catch (const Failure& failure) {
                throw Failure(fmt::format("{}:{}: \"{}\" in {}: {}", kTranslationsFile, column.line(), excerptOf(key),
                                          code, failure.what()));
            }
            if (const auto fault = whyMarksAreWrong(glyphs)) {
                throw Failure(fmt::format("{}:{}: \"{}\" in {}: {}", kTranslationsFile, column.line(), excerptOf(key),
                                          code, *fault));
            }
        }
    }
    return translations;
}

} // namespace

Localization::Localization(App& app) : app_(app) {
    try {
        const JsonFile file(std::string(kTranslationsFile),
                            app.runtime().files().read(Folder::Resource, kTranslationsFile, kLargestDocumentBytes));
        translations_ = parseTranslations(file);
    } catch (const Failure& failure) {
        setAside(failure.what());
    }
}

void Localization::setAside(std::string reason) {
    translations_.clear();
    if (refusal_) return;
    app_.log().report("{}", reason);
    refusal_ = std::move(reason);
}

// A player who started the game from a menu sees no terminal.
void Localization::tellOfRefusal() const {
    Services& services = app_.runtime().services();
    if (refusal_) {
        services.showAlert({.title = "THE TRANSLATIONS CANNOT BE USED",
                            .message = fmt::format("{}.\nTHE GAME IS SHOWN IN ENGLISH.", *refusal_)});
    }
    if (speechRefusal_) {
        services.showAlert({.title = "A SPEECH CANNOT BE SAID",
                            .message = fmt::format("{}.\nITS SCENE CANNOT BE PLAYED.", *speechRefusal_)});
    }
}

bool Localization::checkKeys(const TextKeys& asked) {
    if (refusal_) return false;
    try {
        requireKeys(asked);
        return false;
    } catch (const TranslationsFault& fault) {
        setAside(fault.what());
        return true;
    }
}

void Localization::requireKeys(const TextKeys& asked) const {
    // The file writes its keys in UTF-8, and the game asks for them as they are drawn.
    const auto written = [](const std::vector<std::string>& keys) {
        std::vector<std::string> forms;
        for (const std::string& key : keys)
            forms.push_back(writtenForm(key));
        return forms;
    };
    std::vector<std::string> all = written(asked.required);
    for (std::string& key : written(asked.optional))
        all.push_back(std::move(key));
    const auto isAsked = [&](const std::string& key) { return std::find(all.begin(), all.end(), key) != all.end(); };
    // Read again for a refusal alone.
    const auto lineOf = [this](const std::string& key) {
        return lineOfJsonPath(app_.runtime().files().read(Folder::Resource, kTranslationsFile, kLargestDocumentBytes),
                              {key});
    };
    // The setting that gives a key, as a language's name, is where the game asks for it: "settings.json:31
    // localization.languages[1].languageName".
    const auto settingOf = [&](const std::string& key) -> std::optional<std::string> {
        for (const auto& [name, place] : asked.places) {
            if (writtenForm(name) != key) continue;
            const auto& [file, setting] = place;
            const std::string source = app_.settingsRefusal()
                                           ? std::string(shippedSettingsText())
                                           : app_.runtime().files().read(Folder::Resource, file, kLargestDocumentBytes);
            return fmt::format("{}:{} {}", file, lineOfJsonPath(source, setting), nameOfJsonPath(setting));
        }
        return std::nullopt;
    };
    // Those that the file must give: the labels of the screens, the languages' names among them.
    std::vector<std::string> lacked;
    for (const std::string& key : written(asked.required)) {
        if (!translations_.contains(key)) lacked.push_back(key);
    }
    std::string codes;
    for (const LanguageEntry& entry : getAvailableLocales()) {
        if (entry.language != Language::English)
            codes += fmt::format("{}\"{}\"", codes.empty() ? "" : ", ", codeOf(entry.language));
    }
    // With English alone offered, a key that a font draws is its own text, and a name alone needs an entry.
    if (codes.empty()) {
        std::erase_if(lacked, [](const std::string& key) { return !isName(key); });
        codes = "its English under \"en\"";
    }
    // An edited key is the likeliest reason for a key that nothing asks for, and a near one that the file lacks for
    // what it was; near one that the file gives, it is one too many.
    std::vector<std::string> absent;
    std::vector<std::string> present;
    for (const std::string& key : all)
        (translations_.contains(key) ? present : absent).push_back(key);
    for (const auto& [key, columns] : translations_) {
        if (isAsked(key)) continue;
        if (const std::string lacking = nearestWithinReach(key, absent); !lacking.empty()) {
            const auto [given, nearest, where] = quotedKeys(key, lacking);
            // Either file may hold the slip where the settings give the key.
            if (const auto setting = settingOf(lacking)) {
                throw TranslationsFault(fmt::format("{}:{}: nothing asks for {}, and {} asks for {}, the nearest key "
                                                    "that the game asks for{}: write the same in both",
                                                    kTranslationsFile, lineOf(key), given, *setting, nearest, where));
            }
            throw TranslationsFault(fmt::format("{}:{}: nothing asks for {}: write {}, the nearest key that the game "
                                                "asks for{}, or take the entry out",
                                                kTranslationsFile, lineOf(key), given, nearest, where));
        }
        if (const std::string given = nearestWithinReach(key, present); !given.empty()) {
            const auto [quoted, nearest, where] = quotedKeys(key, given);
            throw TranslationsFault(fmt::format("{}:{}: nothing asks for {}, and the file gives {}, the nearest key "
                                                "that the game asks for{}, at line {}: take this entry out",
                                                kTranslationsFile, lineOf(key), quoted, nearest, where, lineOf(given)));
        }
        // Far from every key, it may still be one that the file must give and lacks, renamed whole, as a language's
        // name written in that language.
        constexpr int kNamed = 3;
        std::string wanted;
        int count = 0;
        for (const std::string& lacking : lacked) {
            if (++count > kNamed) continue;
            const auto setting = settingOf(lacking);
            wanted += fmt::format("{}{}{}", wanted.empty() ? "" : ", ", quotedKeys(lacking, "").given,
                                  setting ? fmt::format(" ({})", *setting) : std::string());
        }
        if (count > 0) {
            throw TranslationsFault(fmt::format(
                "{}:{}: nothing asks for {}, and the game asks for {}{}, which the file lacks: rename the entry to {}",
                kTranslationsFile, lineOf(key), quotedKeys(key, "").given, wanted,
                count > kNamed ? fmt::format(" and {} more", count - kNamed) : std::string(),
                count == 1 ? "it" : "the one that it was, or take it out"));
        }
        throw TranslationsFault(fmt::format("{}:{}: nothing asks for {}: take the entry out", kTranslationsFile,
                                            lineOf(key), quotedKeys(key, "").given));
    }
    if (!lacked.empty()) {
        const std::string& key = lacked.front();
        if (const auto setting = settingOf(key)) {
            throw TranslationsFault(fmt::format("{}: {} asks for \"{}\", and the file has no entry for it: add one "
                                                "that gives {}",
                                                kTranslationsFile, *setting, excerptOf(key), codes));
        }
        throw TranslationsFault(
            fmt::format("{}: the game draws \"{}\", and the file has no entry for it: add one that gives {}",
                        kTranslationsFile, excerptOf(key), codes));
    }
    for (const auto& [key, columns] : translations_) {
        // A key that no font draws as it stands, and that is asked for, is a name.
        if (!columns.contains(Language::English) && isName(key)) {
            throw TranslationsFault(fmt::format("{}:{}: {} has no \"en\": its key is a name that no font draws, so "
                                                "give its English text under \"en\"; the game knows {}",
                                                kTranslationsFile, lineOf(key), nameOfJsonPath({key}),
                                                knownLanguageCodes()));
        }
        for (const LanguageEntry& entry : getAvailableLocales()) {
            if (entry.language == Language::English || columns.contains(entry.language)) continue;
            throw TranslationsFault(fmt::format("{}:{}: {} has no \"{}\": add it, as every entry gives each language "
                                                "that the options offer, {}",
                                                kTranslationsFile, lineOf(key), nameOfJsonPath({key}),
                                                codeOf(entry.language), codes));
        }
    }
}

void Localization::checkTranslations() {
    for (const Font font : kTextFonts) {
        if (const auto fault = whyFontLacksSigns(app_, font)) throw Failure(*fault);
    }
    try {
        requireShownTranslations();
    } catch (const TranslationsFault& fault) {
        setAside(fault.what());
    }
}

void Localization::requireShownTranslations() const {
    const Size screen = app_.runtime().display().screen().content;
    for (const auto& [key, columns] : translations_) {
        // A translation left empty would draw a blank where the English says something; an empty English is meant.
        const auto english = columns.find(Language::English);
        const bool saysSomething = english != columns.end() ? !english->second.empty() : !isName(key);
        for (const auto& [language, text] : columns) {
            std::optional<std::string> fault;
            if (text.empty() && saysSomething && language != Language::English)
                fault = fmt::format("it is empty: write its {}", nameInEnglish(language));
            if (!fault) fault = whyNoFontShows(app_, text, screen);
            if (!fault) fault = whyNoSign(text);
            if (fault) {
                // Read again for a refusal alone.
                const std::string source =
                    app_.runtime().files().read(Folder::Resource, kTranslationsFile, kLargestDocumentBytes);
                throw TranslationsFault(fmt::format("{}:{}: \"{}\" in {}: {}", kTranslationsFile,
                                                    lineOfJsonPath(source, {key, std::string(codeOf(language))}),
                                                    excerptOf(key), codeOf(language), *fault));
            }
        }
    }
}

void Localization::checkLabels(const LabelPlaces& places) {
    try {
        requireLabelsFit(places);
    } catch (const TranslationsFault& fault) {
        // The English that is left must fit, as it is the game's own.
        setAside(fault.what());
        requireLabelsFit(places);
    }
}

void Localization::requireLabelsFit(const LabelPlaces& places) const {
    for (const LabelPlace& place : places) {
        for (const LanguageEntry& entry : getAvailableLocales()) {
            const double width = place.widthFor(entry.language);
            const std::string text = translate(place.key, entry.language);
            const Font font = place.fontFor(entry.language);
            if (app_.atlases().get(atlasStemOf(font)).isEmpty()) continue;
            const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
            const TextMeasure measure = measureText(app_, text, font, {width, std::numeric_limits<double>::infinity()});
            std::string fault;
            if (lines > place.lines) {
                fault = fmt::format("it has {} lines, and its place {}; write it on {}", lines, place.lines,
                                    place.lines == 1 ? std::string("one line")
                                                     : fmt::format("at most {} lines", place.lines));
            } else if (!measure.missing && measure.size.width > width) {
                fault = fmt::format("it is wider than the {} pixels of its place; make it shorter", width);
            }
            if (fault.empty()) continue;
            if (!place.file.empty() && !isTranslated(place.key, entry.language)) {
                // Quoted as the file holds it. Read again for a refusal alone.
                const std::string source =
                    app_.settingsRefusal()
                        ? std::string(shippedSettingsText())
                        : app_.runtime().files().read(Folder::Resource, place.file, kLargestDocumentBytes);
                throw SettingsFault(fmt::format("{}:{}: {}: \"{}\": {}", place.file,
                                                lineOfJsonPath(source, place.setting), nameOfJsonPath(place.setting),
                                                excerptOf(typedJsonAt(source, place.setting)), fault));
            }
            const std::string key = writtenForm(place.key);
            if (!isTranslated(place.key, entry.language)) {
                throw TranslationsFault(fmt::format("{}: \"{}\" in {}: \"{}\": {}", kTranslationsFile, excerptOf(key),
                                                    codeOf(entry.language), glyphExcerptOf(text), fault));
            }
            const std::string source =
                app_.runtime().files().read(Folder::Resource, kTranslationsFile, kLargestDocumentBytes);
            const JsonPath path{key, std::string(codeOf(entry.language))};
            throw TranslationsFault(fmt::format("{}:{}: \"{}\" in {}: \"{}\": {}", kTranslationsFile,
                                                lineOfJsonPath(source, path), excerptOf(key), codeOf(entry.language),
                                                excerptOf(typedJsonAt(source, path)), fault));
        }
    }
}

void Localization::checkDialogueSigns() {
    for (const std::string_view script : kDialogueScripts) {
        const std::string path = fmt::format("texts/dialogue/{}.txt", script);
        std::optional<std::string> read;
        try {
            read = app_.runtime().files().readIfPresent(Folder::Resource, path, kLargestDocumentBytes);
        } catch (const Failure&) {
            // Refused, with the rest of its mistakes, when its scene reads it.
            continue;
        }
        if (!read) continue;
        const std::string_view source = withoutByteOrderMark(*read);
        if (foreignEncodingOf(source)) continue;
        int rowNumber = 0;
        for (const std::string_view row : splitTrimmed(source, '\n')) {
            ++rowNumber;
            const std::size_t colon = row.find(':');
            const auto language =
                colon == std::string_view::npos ? std::nullopt : languageWithCode(row.substr(0, colon));
            if (!language) continue;
            for (const std::string_view line : splitTrimmed(row.substr(colon + 1), '|')) {
                std::optional<std::string> fault;
                try {
                    fault = whyNoSign(toGlyphBytes(line));
                } catch (const Failure& failure) {
                    fault = failure.what();
                }
                if (!fault) continue;
                // Its scene refuses it when it is due, and the game goes back to the world map.
                speechRefusal_ = fmt::format("{}:{}: {}: {}", path, rowNumber, codeOf(*language), *fault);
                app_.log().report("{}", *speechRefusal_);
                return;
            }
        }
    }
}

std::string Localization::translate(std::string_view key) const {
    return translate(key, language());
}

// The file's keys are written in UTF-8, and a key is asked for as it is drawn, as a language's name from the settings.
Localization::Translations::const_iterator Localization::entryOf(std::string_view key) const {
    if (isAscii(key)) return translations_.find(key);
    return translations_.find(toUtf8(key));
}

bool Localization::isTranslated(std::string_view key, Language language) const {
    const auto entry = entryOf(key);
    return entry != translations_.end() && entry->second.contains(language);
}

std::string Localization::translate(std::string_view key, Language language) const {
    if (const auto entry = entryOf(key); entry != translations_.end()) {
        if (const auto text = entry->second.find(language); text != entry->second.end()) return text->second;
    }
    // A name is never drawn. The translations give its English, unless they have been set aside.
    return refusal_ && isName(writtenForm(key)) ? std::string() : std::string(key);
}

const Dialogues& Localization::dialogues(std::string_view script) {
    auto loaded = scripts_.find(script);
    if (loaded == scripts_.end()) {
        const std::string path = fmt::format("texts/dialogue/{}.txt", script);
        loaded =
            scripts_
                .emplace(script, parseDialogues(
                                     app_.runtime().files().read(Folder::Resource, path, kLargestDocumentBytes), path,
                                     [this](std::string_view text, std::size_t line) {
                                         return whyNotInTheBox(app_, text, line);
                                     },
                                     offeredLanguages()))
                .first;
    }
    return loaded->second;
}

LocalizedDialogue Localization::dialogue(std::string_view script, std::string_view id) {
    const Dialogues& pages = dialogues(script);
    const auto found = pages.find(id);
    if (found == pages.end()) throw Failure(fmt::format("texts/dialogue/{}.txt: there is no [{}]", script, id));
    return found->second;
}

std::vector<Language> Localization::offeredLanguages() const {
    std::vector<Language> languages;
    for (const LanguageEntry& entry : getAvailableLocales())
        languages.push_back(entry.language);
    return languages;
}

std::vector<std::string> Localization::dialoguePages(std::string_view script, bool isQuick) {
    std::vector<std::string> ids;
    if (!isQuick || scripts_.contains(script)) {
        for (const auto& [id, page] : dialogues(script))
            ids.push_back(id);
        return ids;
    }
    // The headers alone are far quicker to find than the pages are to read.
    const std::string path = fmt::format("texts/dialogue/{}.txt", script);
    return dialogueIds(app_.runtime().files().read(Folder::Resource, path, kLargestDocumentBytes), path,
                       offeredLanguages());
}

Language Localization::language() const {
    return current().language;
}

const std::string& Localization::getCurrentLanguageText() const {
    return current().languageName;
}

void Localization::toggleLocale() {
    setLocale(getNextLocale().language);
}

void Localization::setLocale(Language language) {
    app_.log().print("Changing locale to: {}", codeOf(language));
    app_.gameData().gameSettings.language = codeOf(language);
}

void Localization::setDefaultLocale() const {
    app_.log().print("Device language: {}", app_.runtime().device().language);
}

const std::string& Localization::getCurrentLocale() const {
    return app_.gameData().gameSettings.language;
}

std::optional<std::size_t> Localization::getCurrentLocaleIndex() const {
    const auto& languages = getAvailableLocales();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (codeOf(languages[i].language) == getCurrentLocale()) return i + 1;
    }
    return std::nullopt;
}

const std::vector<LanguageEntry>& Localization::getAvailableLocales() const {
    return app_.config().languages;
}

const LanguageEntry& Localization::getNextLocale() const {
    const auto& languages = getAvailableLocales();
    return languages[getCurrentLocaleIndex().value_or(0) % languages.size()];
}

const LanguageEntry& Localization::current() const {
    return getAvailableLocales()[getCurrentLocaleIndex().value_or(1) - 1];
}

} // namespace dz
