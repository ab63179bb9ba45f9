#pragma once

#include <optional>
#include <string_view>

namespace dz {

enum class Language { English, Spanish, Portuguese, French };

// "en", "es", "pt", "fr".
std::string_view codeOf(Language language);
std::optional<Language> languageWithCode(std::string_view code);

} // namespace dz
