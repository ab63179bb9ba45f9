#include "model/Dialogue.h"

#include "platform/core/Failure.h"
#include "platform/core/TextRows.h"
#include "platform/core/Utf8.h"
#include "util/GlyphText.h"

#include <fmt/core.h>

namespace dz {
namespace {

// A language may take fewer pages than the others; its last page then gets the hook, so that the story still goes on.
DialoguePage& pageOf(std::vector<DialoguePage>& pages, int number) {
    const bool isWritten = number >= 1 && number <= static_cast<int>(pages.size());
    return isWritten ? pages[number - 1] : pages.back();
}

void addPage(LocalizedDialogue& dialogue, std::string_view row, const LineCheck& check) {
    const std::size_t colon = row.find(':');
    const auto language = languageWithCode(row.substr(0, colon));
    if (!language || colon == std::string_view::npos) throw Failure("a page begins with en:, es:, pt: or fr:");

    DialoguePage page;
    const auto lines = splitTrimmed(row.substr(colon + 1), '|');
    if (lines.size() > page.lines.size()) throw Failure("a page has at most three lines");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        page.lines[i].text = toGlyphBytes(lines[i]);
        if (const auto fault = check ? check(page.lines[i].text, i) : std::nullopt)
            throw Failure(fmt::format("{}: {}", codeOf(*language), *fault));
    }
    dialogue.pages[*language].push_back(std::move(page));
}

LocalizedDialogue& addDialogue(Dialogues& dialogues, std::string_view id) {
    const auto [entry, isNew] = dialogues.try_emplace(std::string(id));
    if (!isNew) throw Failure(fmt::format("[{}] is there already", id));
    return entry->second;
}

} // namespace

LocalizedDialogue& LocalizedDialogue::onPageComplete(int page, const Callback& callback) {
    for (auto& [language, list] : pages)
        pageOf(list, page).onComplete = callback;
    return *this;
}

LocalizedDialogue& LocalizedDialogue::onLineStart(int page, int line, const Callback& callback) {
    for (auto& [language, list] : pages)
        pageOf(list, page).lines.at(line - 1).onStart = callback;
    return *this;
}

LocalizedDialogue& LocalizedDialogue::onLineComplete(int page, int line, const Callback& callback) {
    for (auto& [language, list] : pages)
        pageOf(list, page).lines.at(line - 1).onComplete = callback;
    return *this;
}

const std::vector<DialoguePage>& LocalizedDialogue::pagesIn(Language language) const {
    static const std::vector<DialoguePage> kNoPages;
    auto found = pages.find(language);
    if (found == pages.end()) found = pages.find(Language::English);
    return found == pages.end() ? kNoPages : found->second;
}

Dialogues parseDialogues(std::string_view source, std::string_view fileName, const LineCheck& check) {
    Dialogues dialogues;
    LocalizedDialogue* current = nullptr;
    int rowNumber = 0;
    source = withoutByteOrderMark(source);
    if (const auto foreign = foreignEncodingOf(source)) {
        if (foreign->line == 0) throw Failure(fmt::format("{}: {}", fileName, foreign->why));
        throw Failure(fmt::format("{}:{}: it is not UTF-8 at column {}: {}", fileName, foreign->line, foreign->column,
                                  foreign->why));
    }
    for (const std::string_view row : splitTrimmed(source, '\n')) {
        ++rowNumber;
        if (row.empty() || row.front() == '#') continue;
        try {
            if (row.front() == '[' && row.back() == ']') {
                current = &addDialogue(dialogues, row.substr(1, row.size() - 2));
            } else if (current) {
                addPage(*current, row, check);
            } else {
                throw Failure("a page comes before the first [id]");
            }
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}:{}: {}", fileName, rowNumber, failure.what()));
        }
    }
    for (const auto& [id, dialogue] : dialogues) {
        if (!dialogue.pages.contains(Language::English))
            throw Failure(fmt::format("{}: [{}] has no English page", fileName, id));
    }
    return dialogues;
}

} // namespace dz
