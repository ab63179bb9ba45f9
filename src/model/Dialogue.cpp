/*
 * Turns rows of text into speeches, each with its pages by language, and lets callers hang
 * callbacks on them by page and line. `parseDialogues` keeps a current speech: an `[id]` row opens
 * one, and the rows after it go to `addPage`. A failure in a row is caught there and given the
 * file and row. `dialogueIds` is a lighter pass that collects the ids in the order of the file.
 * Both end by holding each speech against the languages on offer.
 */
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
    // Pages count from 1. In a list of two, page 3 gives the second. The list must not be empty,
    // and `addPage` makes one only to put a page in it.
    const bool isWritten = number >= 1 && number <= static_cast<int>(pages.size());
    return isWritten ? pages[number - 1] : pages.back();
}

void addPage(LocalizedDialogue& dialogue, std::string_view row, const LineCheck& check) {
    const std::size_t colon = row.find(':');
    const auto language = languageWithCode(row.substr(0, colon));
    // The colon needs its own test: without one, `substr` takes the whole row, and a row that is
    // just "en" would pass as a language.
    if (!language || colon == std::string_view::npos) throw Failure("a page begins with en:, es:, pt: or fr:");

    DialoguePage page;
    const auto lines = splitTrimmed(row.substr(colon + 1), '|');
    // A | parts two lines; one with nothing on either side of it leaves an empty line, which the box would draw.
    for (std::size_t i = 0; i < lines.size() && lines.size() > 1; ++i) {
        if (!lines[i].empty()) continue;
        const char* where = i == 0                  ? "the row's text begins with |"
                            : i + 1 == lines.size() ? "the row ends with |"
                                                    : "two | stand together";
        throw Failure(fmt::format("{}: {}, which leaves line {} of the page empty: take it out", codeOf(*language),
                                  where, i + 1));
    }
    // Tested before the lines are filled in, since the loop below indexes by the row's count.
    // Empty lines were refused first, so `A|B|C|` is told of its last | and not of a fourth line.
    if (lines.size() > page.lines.size()) {
        throw Failure(
            fmt::format("a page has at most three lines: start a new {}: row for the rest", codeOf(*language)));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            page.lines[i].text = toGlyphBytes(lines[i]);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}", codeOf(*language), failure.what()));
        }
        // The check gets the line as glyph bytes, not UTF-8, and its index from 0. Without a check
        // every line passes.
        if (const auto fault = check ? check(page.lines[i].text, i) : std::nullopt)
            throw Failure(fmt::format("{}: {}", codeOf(*language), *fault));
    }
    dialogue.pages[*language].push_back(std::move(page));
}

// A speech that is translated at all gives every language that the options offer.
void requireLanguages(std::string_view fileName, int row, std::string_view id, const std::set<Language>& given,
                      std::span<const Language> languages) {
    // A speech in a single language is left alone.
    if (given.size() <= 1) return;
    std::string lacked;
    std::string written;
    for (const Language language : languages) {
        if (given.contains(language)) continue;
        lacked += fmt::format("{}{}", lacked.empty() ? "" : ", ", codeOf(language));
    }
    if (lacked.empty()) return;
    for (const Language language : given)
        written += fmt::format("{}{}", written.empty() ? "" : ", ", codeOf(language));
    // The hint names only the first language that is lacking. With en and fr given out of en, es,
    // pt and fr, the list reads "es, pt" and the hint "es:". With just one lacking there is no
    // comma, and `substr` takes it whole.
    throw Failure(fmt::format("{}:{}: [{}] is written in {}, but not in {}, which the options offer: add its pages "
                              "as rows that begin \"{}:\"",
                              fileName, row, id, written, lacked, lacked.substr(0, lacked.find(','))));
}

LocalizedDialogue& addDialogue(Dialogues& dialogues, std::string_view id) {
    const auto [entry, isNew] = dialogues.try_emplace(std::string(id));
    if (!isNew) throw Failure(fmt::format("[{}] is there already", id));
    return entry->second;
}

} // namespace

// The callback is set in every language, as the one to be shown is not known here. It replaces an
// earlier one on the same page, and in a language with fewer pages two page numbers can mean the
// same page.
LocalizedDialogue& LocalizedDialogue::onPageComplete(int page, const Callback& callback) {
    for (auto& [language, list] : pages)
        pageOf(list, page).onComplete = callback;
    return *this;
}

LocalizedDialogue& LocalizedDialogue::onLineStart(int page, int line, const Callback& callback) {
    // Lines count from 1 as well, and `at` throws for a number outside the page's lines.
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
    // Static, so that the reference returned for a speech without pages stays valid.
    static const std::vector<DialoguePage> kNoPages;
    auto found = pages.find(language);
    if (found == pages.end()) found = pages.find(Language::English);
    return found == pages.end() ? kNoPages : found->second;
}

Dialogues parseDialogues(std::string_view source, std::string_view fileName, const LineCheck& check,
                         std::span<const Language> languages) {
    Dialogues dialogues;
    std::map<std::string_view, int> headers; // the row of each
    // Points into `dialogues` while more speeches are added, so that container must not move its
    // entries as it grows.
    LocalizedDialogue* current = nullptr;
    int rowNumber = 0;
    // The mark has to go first, or the first row would not begin with its `[`.
    source = withoutByteOrderMark(source);
    if (const auto foreign = foreignEncodingOf(source)) {
        if (foreign->line == 0) throw Failure(fmt::format("{}: {}", fileName, foreign->why));
        throw Failure(fmt::format("{}:{}: it is not UTF-8 at column {}: {}", fileName, foreign->line, foreign->column,
                                  foreign->why));
    }
    for (const std::string_view row : splitTrimmed(source, '\n')) {
        // Counted before blank rows and remarks are skipped, so that messages give the row as an
        // editor shows it.
        ++rowNumber;
        if (row.empty() || row.front() == '#') continue;
        try {
            // A row that passes has at least two characters, so `size() - 2` cannot wrap round:
            // `[intro]` gives "intro".
            if (row.front() == '[' && row.back() == ']') {
                current = &addDialogue(dialogues, row.substr(1, row.size() - 2));
                headers[row.substr(1, row.size() - 2)] = rowNumber;
            } else if (current) {
                addPage(*current, row, check);
            } else {
                throw Failure("a page comes before the first [id]");
            }
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}:{}: {}", fileName, rowNumber, failure.what()));
        }
    }
    // Only now, since a speech's languages may come in any order. These failures name the row of
    // the speech's header.
    for (const auto& [id, dialogue] : dialogues) {
        // This always finds a row, because each id is recorded right after its speech is added.
        const int row = headers.find(id)->second;
        if (!dialogue.pages.contains(Language::English))
            throw Failure(fmt::format("{}:{}: [{}] has no English page", fileName, row, id));
        std::set<Language> given;
        for (const auto& [language, pages] : dialogue.pages)
            given.insert(language);
        requireLanguages(fileName, row, id, given, languages);
    }
    return dialogues;
}

std::vector<std::string> dialogueIds(std::string_view source, std::string_view fileName,
                                     std::span<const Language> languages) {
    std::vector<std::string> ids;
    std::set<Language> given;
    int header = 0;
    int rowNumber = 0;
    // Called before the next id is stored, so `ids.back()` and `header` still mean the speech that
    // ends. At the first header there is none yet, and only the set is cleared.
    const auto endSpeech = [&] {
        if (!ids.empty()) requireLanguages(fileName, header, ids.back(), given, languages);
        given.clear();
    };
    for (const std::string_view row : splitTrimmed(withoutByteOrderMark(source), '\n')) {
        ++rowNumber;
        if (row.empty() || row.front() == '#') continue;
        if (row.front() == '[' && row.back() == ']') {
            endSpeech();
            ids.emplace_back(row.substr(1, row.size() - 2));
            header = rowNumber;
        } else if (const auto language = languageWithCode(row.substr(0, row.find(':')))) {
            // Rows that are neither a header nor begin with a known language are passed over here,
            // where `parseDialogues` refuses them.
            given.insert(*language);
        }
    }
    // No header follows the last speech, so it is ended here.
    endSpeech();
    return ids;
}

} // namespace dz
