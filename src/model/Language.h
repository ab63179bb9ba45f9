#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dz {

enum class Language { English, Spanish, Portuguese, French };

// "en", "es", "pt", "fr".
std::string_view codeOf(Language language);
std::optional<Language> languageWithCode(std::string_view code);
// "en, es, pt or fr", to tell someone who wrote another.
std::string knownLanguageCodes();

} // namespace dz
