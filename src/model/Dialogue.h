#pragma once

#include "model/Language.h"
#include "platform/core/Signal.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

struct DialogueLine {
    std::string text; // glyph bytes, with colour markup
    Callback onStart;
    Callback onComplete;
};

struct DialoguePage {
    std::array<DialogueLine, 3> lines;
    // Runs after the press and ends the dialogue there, whatever pages follow.
    Callback onComplete;
};

// One speech in every language it was written in. Each hook is attached in all of them; pages and lines count from 1.
struct LocalizedDialogue {
    static constexpr int kLastPage = -1;

    std::map<Language, std::vector<DialoguePage>> pages;

    // Runs after the press on the last page.
    LocalizedDialogue& onComplete(const Callback& callback) { return onPageComplete(kLastPage, callback); }
    LocalizedDialogue& onPageComplete(int page, const Callback& callback);
    LocalizedDialogue& onLineStart(int page, int line, const Callback& callback);
    LocalizedDialogue& onLineComplete(int page, int line, const Callback& callback);

    // The English pages stand in for a language that has none, as for a speech written in English alone.
    const std::vector<DialoguePage>& pagesIn(Language language) const;
};

using Dialogues = std::map<std::string, LocalizedDialogue, std::less<>>;

// Reads a file of content/texts/dialogue/. It is UTF-8; each row is one page, of up to three lines:
//
//     # The kid makes his entrance.
//     [text1_KS]
//     en: BEHOLD! MY {blue}CRYSTALS{white}! | AREN'T THEY SHINY?
//     en: DON'T TOUCH.
//     es: ...
//
// A mistake is a Failure that names the file and the row. `check` says why a line, in glyph bytes, cannot stand in its
// place on the page (0 to 2), or nothing where it can. A speech that is translated at all gives each of `languages`,
// those that the options offer; one written in English alone, as "...", is said so in every language.
using LineCheck = std::function<std::optional<std::string>(std::string_view text, std::size_t line)>;
Dialogues parseDialogues(std::string_view source, std::string_view fileName, const LineCheck& check = {},
                         std::span<const Language> languages = {});
// The ids of the speeches of a file, from their headers and the languages of their rows alone, far quicker than
// parseDialogues. A speech that lacks one of `languages` is refused as there; the file's other mistakes are left to it.
std::vector<std::string> dialogueIds(std::string_view source, std::string_view fileName,
                                     std::span<const Language> languages);

} // namespace dz
