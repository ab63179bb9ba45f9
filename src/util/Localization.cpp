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

// Where the byte of that many characters begins.
std::size_t byteOfCharacter(std::string_view utf8, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t counted = 0; at < utf8.size(); ++at) {
        if ((utf8[at] & 0xC0) != 0x80 && counted++ == characters) break;
    }
    return at;
}

// A key that nothing asks for and the nearest that is, each as its file writes it, in quotes, whole unless long, and
// where they part as they are drawn, so that a space trimmed or a sign changed can be seen: "\"RESET \": write
// \"RESET\" ... (the two differ at character 6)".
struct KeyPair {
    std::string given, asked, where;
};
KeyPair quotedKeys(std::string_view given, std::string_view asked, std::string_view drawnGiven = {},
                   std::string_view drawnAsked = {}) {
    constexpr std::size_t kLongest = 80;
    // Keys drawn alike part where they are typed apart.
    if (drawnGiven == drawnAsked) {
        drawnGiven = given;
        drawnAsked = asked;
    }
    auto differs = static_cast<std::size_t>(
        std::mismatch(drawnGiven.begin(), drawnGiven.end(), drawnAsked.begin(), drawnAsked.end()).first -
        drawnGiven.begin());
    // From the first byte of the sign where they part.
    while (differs > 0 && differs < drawnGiven.size() && (drawnGiven[differs] & 0xC0) == 0x80)
        --differs;
    const std::size_t parting = charactersIn(drawnGiven.substr(0, differs));
    const auto quoted = [&](std::string_view form) {
        return fmt::format("\"{}\"", charactersIn(form) <= kLongest ? std::string(form)
                                                                    : excerptOf(form, byteOfCharacter(form, parting)));
    };
    return {.given = quoted(given),
            .asked = quoted(asked),
            .where = asked.empty() ? std::string() : fmt::format(" (the two differ at character {})", parting + 1)};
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
    for (const auto& [key, columns] : translations_) {
        // Most are plain English, whose glyphs are their own bytes.
        if (isAscii(key)) continue;
        try {
            drawnKeys_.emplace(toGlyphBytes(key), key);
        } catch (const Failure&) {
            // No key asked for is drawn with a sign that no font has: nothing asks for this one.
        }
    }
}

void Localization::setAside(std::string reason) {
    translations_.clear();
    drawnKeys_.clear();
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
    // The game asks for a key as it is drawn, in glyph bytes, and the file writes it in UTF-8: the two are compared as
    // drawn, and each is quoted as its own file typed it.
    std::vector<std::string> all = asked.required;
    all.insert(all.end(), asked.optional.begin(), asked.optional.end());
    const auto isAsked = [&](const std::string& key) { return std::find(all.begin(), all.end(), key) != all.end(); };
    // Of keys drawn alike, the one that the game reads asks for the entry.
    const auto isAskedEntry = [&](const std::string& key) {
        if (isAscii(key)) return isAsked(key);
        const auto drawn = std::find_if(drawnKeys_.begin(), drawnKeys_.end(),
                                        [&key](const auto& written) { return written.second == key; });
        return drawn != drawnKeys_.end() && isAsked(drawn->first);
    };
    // Read again for a refusal alone.
    const auto lineOf = [this](const std::string& key) {
        return lineOfJsonPath(app_.runtime().files().read(Folder::Resource, kTranslationsFile, kLargestDocumentBytes),
                              {key});
    };
    const auto sourceOf = [this](std::string_view file) {
        return app_.settingsRefusal() ? std::string(shippedSettingsText())
                                      : app_.runtime().files().read(Folder::Resource, file, kLargestDocumentBytes);
    };
    // The setting that gives a key, as a language's name, is where the game asks for it: "settings.json:31
    // localization.languages[1].languageName".
    const auto settingOf = [&](const std::string& key) -> std::optional<std::string> {
        const auto place = asked.places.find(key);
        if (place == asked.places.end()) return std::nullopt;
        const auto& [file, setting] = place->second;
        return fmt::format("{}:{} {}", file, lineOfJsonPath(sourceOf(file), setting), nameOfJsonPath(setting));
    };
    // A key asked for as a file writes it, with its escapes: the translations where they give it, or else the settings
    // where they do.
    const auto typedForm = [&](const std::string& key) {
        if (const auto entry = entryOf(key); entry != translations_.end()) return jsonFormOf(entry->first);
        if (const auto place = asked.places.find(key); place != asked.places.end()) {
            const auto& [file, setting] = place->second;
            if (std::string typed = typedJsonAt(sourceOf(file), setting); !typed.empty()) return printable(typed);
        }
        return jsonFormOf(writtenForm(key));
    };
    // Those that the file must give: the labels of the screens, the languages' names among them.
    std::vector<std::string> lacked;
    for (const std::string& key : asked.required) {
        if (entryOf(key) == translations_.end()) lacked.push_back(key);
    }
    std::string codes;
    for (const LanguageEntry& entry : getAvailableLocales()) {
        if (entry.language != Language::English)
            codes += fmt::format("{}\"{}\"", codes.empty() ? "" : ", ", codeOf(entry.language));
    }
    // With English alone offered, a key that a font draws is its own text, and a name alone needs an entry.
    if (codes.empty()) {
        std::erase_if(lacked, [](const std::string& key) { return !firstForeignSign(key).has_value(); });
        codes = "its English under \"en\"";
    }
    // Up to a few keys asked for that the file lacks, with the settings that ask for them.
    const auto listOf = [&](const std::vector<std::string>& keys) {
        constexpr std::size_t kNamed = 3;
        std::string list;
        for (std::size_t index = 0; index < std::min(keys.size(), kNamed); ++index) {
            const auto setting = settingOf(keys[index]);
            list += fmt::format("{}{}{}", list.empty() ? "" : ", ", quotedKeys(typedForm(keys[index]), "").given,
                                setting ? fmt::format(" ({})", *setting) : std::string());
        }
        return keys.size() > kNamed ? fmt::format("{} and {} more", list, keys.size() - kNamed) : list;
    };
    for (const auto& entry : translations_) {
        const std::string& key = entry.first;
        if (isAskedEntry(key)) continue;
        // As it is drawn, where a font draws it.
        std::optional<std::string> drawn;
        try {
            drawn = toGlyphBytes(key);
        } catch (const Failure&) {
        }
        const std::string given = jsonFormOf(key);
        const std::string drawnGiven = drawn ? jsonFormOf(writtenForm(*drawn)) : given;
        // An edited key is the likeliest reason for a key that nothing asks for, and a near one that the file lacks
        // for what it was; near one that the file gives, it is one too many.
        std::vector<std::string> absent;
        std::vector<std::string> present;
        for (const std::string& wanted : all)
            (entryOf(wanted) == translations_.end() ? absent : present).push_back(wanted);
        const auto nearestOf = [&](const std::vector<std::string>& keys) -> std::optional<std::string> {
            std::vector<std::string> forms;
            for (const std::string& wanted : keys)
                forms.push_back(writtenForm(wanted));
            const std::string nearest = nearestWithinReach(drawn ? writtenForm(*drawn) : key, forms);
            if (nearest.empty()) return std::nullopt;
            return keys[static_cast<std::size_t>(std::find(forms.begin(), forms.end(), nearest) - forms.begin())];
        };
        if (const auto lacking = nearestOf(absent)) {
            const auto [quoted, nearest, where] =
                quotedKeys(given, typedForm(*lacking), drawnGiven, jsonFormOf(writtenForm(*lacking)));
            // Either file may hold the slip where the settings give the key.
            if (const auto setting = settingOf(*lacking)) {
                throw TranslationsFault(fmt::format("{}:{}: nothing asks for {}, and {} asks for {}, the nearest key "
                                                    "that the game asks for{}: write the same in both",
                                                    kTranslationsFile, lineOf(key), quoted, *setting, nearest, where));
            }
            throw TranslationsFault(fmt::format("{}:{}: nothing asks for {}: write {}, the nearest key that the game "
                                                "asks for{}, or take the entry out",
                                                kTranslationsFile, lineOf(key), quoted, nearest, where));
        }
        if (const auto other = nearestOf(present)) {
            const std::string& written = entryOf(*other)->first;
            const auto [quoted, nearest, where] =
                quotedKeys(given, jsonFormOf(written), drawnGiven, jsonFormOf(writtenForm(*other)));
            throw TranslationsFault(fmt::format("{}:{}: nothing asks for {}, and the file gives {}, the nearest key "
                                                "that the game asks for{}, at line {}: take this entry out",
                                                kTranslationsFile, lineOf(key), quoted, nearest, where,
                                                lineOf(written)));
        }
        // Far from every key, it may still be one that the file must give and lacks, renamed whole: a language's name
        // written in that language, which the entry gives as a text of its own, or the name that the settings that the
        // game was built with give where another is now.
        const auto wasGivenThere = [&](const std::string& lacking) {
            const auto place = asked.places.find(lacking);
            return place != asked.places.end() && !app_.settingsRefusal() &&
                   printable(typedJsonAt(shippedSettingsText(), place->second.second)) == given;
        };
        const auto givesText = [&entry](const std::string& text) {
            return std::any_of(entry.second.begin(), entry.second.end(),
                               [&text](const auto& column) { return !text.empty() && column.second == text; });
        };
        const bool isOwnText = drawn && givesText(*drawn);
        std::vector<std::string> renamed;
        std::copy_if(lacked.begin(), lacked.end(), std::back_inserter(renamed), [&](const std::string& lacking) {
            return isOwnText || givesText(lacking) || wasGivenThere(lacking);
        });
        if (!renamed.empty()) {
            throw TranslationsFault(fmt::format(
                "{}:{}: nothing asks for {}, and the game asks for {}, which the file lacks: rename the entry to {}",
                kTranslationsFile, lineOf(key), quotedKeys(given, "").given, listOf(renamed),
                renamed.size() == 1 ? "it" : "the one that it was, or take it out"));
        }
        // Otherwise they are two slips, and the entry is no other's.
        if (!lacked.empty()) {
            throw TranslationsFault(fmt::format("{}:{}: nothing asks for {}: take the entry out; and the game asks for "
                                                "{}, which the file lacks: add an entry for {} that gives {}",
                                                kTranslationsFile, lineOf(key), quotedKeys(given, "").given,
                                                listOf(lacked), lacked.size() == 1 ? "it" : "each", codes));
        }
        throw TranslationsFault(fmt::format("{}:{}: nothing asks for {}: take the entry out", kTranslationsFile,
                                            lineOf(key), quotedKeys(given, "").given));
    }
    if (!lacked.empty()) {
        const std::string& key = lacked.front();
        if (const auto setting = settingOf(key)) {
            throw TranslationsFault(fmt::format("{}: {} asks for \"{}\", and the file has no entry for it: add one "
                                                "that gives {}",
                                                kTranslationsFile, *setting, excerptOf(typedForm(key)), codes));
        }
        throw TranslationsFault(
            fmt::format("{}: the game draws \"{}\", and the file has no entry for it: add one that gives {}",
                        kTranslationsFile, excerptOf(writtenForm(key)), codes));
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
            if (!isTranslated(place.key, entry.language)) {
                throw TranslationsFault(fmt::format("{}: \"{}\" in {}: \"{}\": {}", kTranslationsFile,
                                                    excerptOf(writtenForm(place.key)), codeOf(entry.language),
                                                    glyphExcerptOf(text), fault));
            }
            // As the file writes the key.
            const std::string& key = entryOf(place.key)->first;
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
    const auto written = drawnKeys_.find(key);
    return written == drawnKeys_.end() ? translations_.end() : translations_.find(written->second);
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
