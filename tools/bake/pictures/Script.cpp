/*
 * Turns source lines into a tree of statements by recursive descent. `next` hands out one
 * statement at a time, and `readUntilCloser` and `readBlock` call each other to nest them until an
 * `end` or `else` turns up. Grids leave this path: their rows are taken straight from the lines,
 * because they are drawings and not commands.
 */
#include "pictures/Script.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace dz::bake {
namespace {

bool opensBlock(std::string_view command) {
    static constexpr std::string_view kBlocks[] = {"frame", "frames", "picture", "tile", "part",
                                                   "def",   "layer",  "for",     "each", "if"};
    return std::find(std::begin(kBlocks), std::end(kBlocks), command) != std::end(kBlocks);
}

// With nothing to find, `npos` does the right thing: no comment keeps the whole text, and a blank
// line is erased entirely.
std::string withoutComment(const std::string& text) {
    std::string code = text.substr(0, text.find("//"));
    code.erase(0, code.find_first_not_of(" \t"));
    code.erase(code.find_last_not_of(" \t") + 1);
    return code;
}

class Reader {
public:
    explicit Reader(const std::vector<SourceLine>& lines) : lines_(lines) {}

    std::vector<Statement> file() {
        std::vector<Statement> statements;
        // At the top level no block is open, so a closer that comes back here has no partner.
        if (const auto stray = readUntilCloser(statements))
            stray->line.fail('"' + stray->command + "\" closes nothing");
        return statements;
    }

private:
    std::optional<Statement> next() {
        // One line can hold several statements and a blank one holds none, so lines are read until
        // something is queued.
        while (pending_.empty() && position_ < lines_.size()) {
            const SourceLine& line = lines_[position_++];
            for (const std::string& text : splitOutsideBrackets(withoutComment(line.text), ';')) {
                const auto words = splitOutsideBrackets(text, ' ');
                if (!words.empty()) pending_.push_back({line, words[0], {words.begin() + 1, words.end()}});
            }
        }
        if (pending_.empty()) return std::nullopt;
        Statement statement = std::move(pending_.front());
        pending_.pop_front();
        return statement;
    }

    // Returns the closer instead of storing it, since only the caller knows which closers fit its
    // block. Nothing comes back when the input ends first.
    std::optional<Statement> readUntilCloser(std::vector<Statement>& into) {
        while (auto statement = next()) {
            if (statement->command == "end" || statement->command == "else") return statement;
            if (statement->command == "grid") readRows(*statement);
            if (opensBlock(statement->command)) readBlock(*statement);
            into.push_back(std::move(*statement));
        }
        return std::nullopt;
    }

    // An `else` is accepted once, and only by an `if`. Anywhere else, as after a first `else`, it
    // counts as a missing `end`.
    void readBlock(Statement& block) {
        auto closer = readUntilCloser(block.body);
        if (closer && closer->command == "else" && block.command == "if") {
            if (!closer->words.empty()) closer->line.fail("\"else\" takes nothing after it");
            closer = readUntilCloser(block.otherwise);
        }
        if (!closer || closer->command != "end") block.line.fail('"' + block.command + "\" has no \"end\"");
    }

    void readRows(Statement& grid) {
        while (position_ < lines_.size()) {
            SourceLine row = lines_[position_++];
            // Rows are trimmed, so indentation does not shift the drawing; an empty cell on the
            // left needs a character of its own.
            row.text = withoutComment(row.text);
            if (row.text == "end") return;
            if (!row.text.empty()) grid.rows.push_back(row);
        }
        grid.line.fail("\"grid\" has no \"end\"");
    }

    // Only a reference, so the lines must outlive the reader. Statements hold their own copies.
    const std::vector<SourceLine>& lines_;
    std::size_t position_ = 0;
    std::deque<Statement> pending_;
};

} // namespace

std::vector<std::string> splitOutsideBrackets(std::string_view text, char separator) {
    // Starts with one empty piece so that `back()` is valid from the first letter.
    std::vector<std::string> pieces(1);
    int depth = 0;
    bool quoted = false;
    for (const char letter : text) {
        if (letter == '"') quoted = !quoted;
        if (!quoted) depth += (letter == '(' || letter == '{') - (letter == ')' || letter == '}');
        // Brackets and quotes stay in the pieces: `a (b c) "d e"` split at spaces gives `a`, `(b
        // c)` and `"d e"`. A surplus closing bracket does not stop the splitting.
        if (letter == separator && depth <= 0 && !quoted) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    std::erase(pieces, "");
    return pieces;
}

std::vector<Statement> parseScript(const std::vector<SourceLine>& lines) {
    return Reader(lines).file();
}

} // namespace dz::bake
