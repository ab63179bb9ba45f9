#include "util/Localization.h"

#include "app/App.h"
#include "app/Config.h"
#include "model/GameData.h"
#include "platform/core/Failure.h"
#include "platform/display/Screen.h"
#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "util/GlyphText.h"

#include <nlohmann/json.hpp>

namespace dz {
namespace {

constexpr std::string_view kTranslationsFile = "texts/translations.json";

Localization::Translations parseTranslations(const std::string& source) {
    using Columns = std::map<std::string, std::string>;
    Localization::Translations translations;
    try {
        for (const auto& [key, columns] : parseJson(source).get<std::map<std::string, Columns>>()) {
            for (const auto& [code, text] : columns) {
                const auto language = languageWithCode(code);
                if (!language) throw Failure(fmt::format("\"{}\" is no language code", code));
                translations[key][*language] = toGlyphBytes(text);
            }
        }
    } catch (const std::exception& error) {
        throw Failure(fmt::format("{}: {}", kTranslationsFile, error.what()));
    }
    return translations;
}

} // namespace

Localization::Localization(App& app)
    : app_(app), translations_(parseTranslations(
                     app.runtime().files().read(Folder::Resource, kTranslationsFile, kLargestDocumentBytes))) {}

std::string Localization::translate(std::string_view key) const {
    if (const auto entry = translations_.find(key); entry != translations_.end()) {
        if (const auto text = entry->second.find(language()); text != entry->second.end()) return text->second;
    }
    return std::string(key);
}

LocalizedDialogue Localization::dialogue(std::string_view script, std::string_view id) {
    const std::string path = fmt::format("texts/dialogue/{}.txt", script);
    auto loaded = scripts_.find(script);
    if (loaded == scripts_.end()) {
        loaded =
            scripts_
                .emplace(script, parseDialogues(
                                     app_.runtime().files().read(Folder::Resource, path, kLargestDocumentBytes), path))
                .first;
    }
    const auto found = loaded->second.find(id);
    if (found == loaded->second.end()) throw Failure(fmt::format("{}: there is no [{}]", path, id));
    return found->second;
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
