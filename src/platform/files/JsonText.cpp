/*
 * Turns JSON text into a value, or throws a Failure whose sentence says where the text goes wrong
 * and what to write there. parseJson first lets nlohmann's event parser drive BoundedReader, which
 * builds the value and refuses deep nesting and repeated names. Where that parser gives up,
 * parseJson frees what was built and has JsonScan read the same text again from its start, to put
 * the first mistake into words. BoundedReader also uses JsonScan to find the path and line of a
 * repeated name. Both count names in the order of the text and share one nesting limit, so a
 * change to either in one class needs the same change in the other.
 */
#include "platform/files/JsonText.h"

#include "platform/core/Counted.h"
#include "platform/core/Failure.h"
#include "platform/core/Utf8.h"
#include "platform/files/JsonFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace dz {
namespace {

using nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The line and column, in characters, from 1, of the byte `at` (from 0). A byte-order mark shows in no editor.
std::string placeOf(std::string_view text, std::size_t at) {
    // An offset past the end is cut to the end, as substr would throw beyond it.
    const std::string_view before = text.substr(0, std::min(at, text.size()));
    // With no line break before, rfind gives npos, and adding 1 wraps it round to 0.
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a character of several
    // bytes counts once. In {"é": x the x is at byte 7, but 6 characters stand before it, which
    // makes it column 7.
    auto column = std::count_if(before.begin() + static_cast<std::ptrdiff_t>(lineStart), before.end(),
                                [](char byte) { return (byte & 0xC0) != 0x80; });
    // The mark lies on the first line and counts as one character above, so one is taken off
    // there.
    if (lineStart == 0 && before.starts_with(kByteOrderMark)) --column;
    return fmt::format("line {}, column {}", std::count(before.begin(), before.end(), '\n') + 1, column + 1);
}

// The sign that begins at the byte `at`, whole, as a message shows it.
std::string signAt(std::string_view text, std::size_t at) {
    // Needs `at` to lie inside the text. The first byte is taken whatever it is, and the
    // continuation bytes after it are joined to it, so that a message does not quote half a
    // character.
    std::size_t end = at + 1;
    while (end < text.size() && (text[end] & 0xC0) == 0x80)
        ++end;
    return printable(text.substr(at, end - at));
}

bool isBlank(char sign) {
    return sign == ' ' || sign == '\t' || sign == '\r' || sign == '\n';
}

bool isWordSign(char sign) {
    // std::isalnum is undefined for a negative value other than EOF, and char may be signed, hence
    // the cast here and at the other calls of this kind.
    return std::isalnum(static_cast<unsigned char>(sign)) || sign == '_';
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view number) {
    std::size_t at = 0;
    // Moves past a run of digits and returns its length; 0 means that a digit was needed and none
    // stood there.
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < number.size() && std::isdigit(static_cast<unsigned char>(number[at])))
            ++at;
        return at - from;
    };
    if (at < number.size() && number[at] == '-') ++at;
    // A leading 0 is taken alone. In 01 the 1 is then left over, fits no later part, and the last
    // comparison refuses the number; 0.5 goes on to the fraction.
    if (at < number.size() && number[at] == '0') {
        ++at;
    } else if (digits() == 0) {
        return false;
    }
    if (at < number.size() && number[at] == '.') {
        ++at;
        if (digits() == 0) return false;
    }
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    // Whatever is left over makes the whole word no number, as in 1.2.3, where the scan halts at
    // the second point.
    return at == number.size();
}

// Reads a text as JSON does, up to its first mistake, and says what that is, as the person who edits the file would
// look for it, with what to write there. It is used once the library's reader has given up, which says only where;
// it also finds the way to a member of a text that is JSON up to it.
class JsonScan {
public:
    // One scan serves one question: the position and stop_ are not set back, so make a new
    // JsonScan for each call of firstMistake or nameNumbered. The text is viewed, not copied, and
    // must outlive the scan.
    explicit JsonScan(std::string_view text) : text_(text) {
        // The mark must be stepped over, or its first byte would be reported as a sign outside any
        // text.
        if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
    }

    // "it is not valid JSON at line L, column C: WHY", or nothing where the text holds no mistake before its end.
    std::optional<std::string> firstMistake() {
        while (!stop_)
            step();
        return mistake_;
    }

    // The way to the member whose name is the `index`th of the text (from 0), which is JSON up to it, and the line of
    // that name.
    std::pair<JsonPath, std::size_t> nameNumbered(std::size_t index) {
        // Set before the first step, since names are counted only while one is being looked for.
        // The path that comes back ends with the name itself.
        nameToFind_ = index;
        while (!stop_)
            step();
        const std::string_view before = text_.substr(0, std::min(foundAt_, text_.size()));
        return {foundPath_, static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1};
    }

private:
    // What may come next: Name after { or after a comma in an object, Colon after a name, Value
    // after a colon, after [ or after a comma in a list, Next (a comma or a closing bracket) after
    // an entry, and End once the outermost value is done.
    enum class Want { Value, Name, Colon, Next, End };
    // One list or object not yet closed, with the byte of its bracket. `entries` counts the commas
    // passed, which is the index from 0 of the entry being read: in [5,6,7 it is 2 at the 7.
    struct Open {
        char bracket; // { or [
        std::size_t at;
        std::size_t entries = 0;
        std::string name; // of the member being read, in an object
    };

    std::string where(std::size_t at) const { return placeOf(text_, at); }
    static std::string kindOf(const Open& open) { return open.bracket == '{' ? "object" : "list"; }
    static char closerOf(char bracket) { return bracket == '{' ? '}' : ']'; }

    // Records the mistake and ends the loop that calls step. Callers return at once after it, so
    // that a later check does not overwrite the first mistake.
    void fail(std::size_t at, std::string why) {
        mistake_ = fmt::format("it is not valid JSON at {}: {}", where(at), why);
        stop_ = true;
    }

    // An editor's curly quote in the text that is open, or that was closed just before the mistake, will have stood for
    // the straight one that ends it.
    bool failForCurlyQuote(std::size_t at, std::size_t textBegin, std::size_t textEnd) {
        const std::string_view inside = text_.substr(textBegin, textEnd - textBegin);
        // npos is the largest size_t, so the minimum keeps the earlier of the two quotes and stays
        // npos where neither occurs. Each of these quotes is 3 bytes long in UTF-8, hence the
        // substr of 3 below.
        std::size_t found = std::string_view::npos;
        for (const std::string_view curly : {"\u201D", "\u201C"})
            found = std::min(found, inside.find(curly));
        if (found == std::string_view::npos) return false;
        fail(at, fmt::format("the curly quote {} at {} stands where a straight \" closes a text: type \" there",
                             inside.substr(found, 3), where(textBegin + found)));
        return true;
    }
    // Applies only where the last thing read was a text. In ["one”, "two"] the first text runs on
    // to the quote before two, so the mistake shows up at the t (byte 11), while the cause is the
    // curly quote at byte 5 inside that text.
    bool failAfterText(std::size_t at) {
        return lastTextEnd_ == lastSignEnd_ && failForCurlyQuote(at, lastTextBegin_, lastTextEnd_);
    }

    void skipBlanks() {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

    // Call it with at_ already past the value, and after a closed bracket has been popped: the end
    // of the value is taken from at_, and an empty stack means that the outermost value is done.
    void valueDone() {
        lastSignEnd_ = at_;
        want_ = open_.empty() ? Want::End : Want::Next;
    }

    void step() {
        skipBlanks();
        if (at_ >= text_.size()) {
            // Cut short, or whole: the library's reader has said which.
            stop_ = true;
            return;
        }
        const std::size_t here = at_;
        const char sign = text_[here];
        switch (want_) {
        case Want::Value:
        // A name and a value share one method because the same stray signs can stand in place of
        // either; isName parts them further down.
        case Want::Name: return value(here, sign);
        case Want::Colon:
            if (sign == ':') {
                ++at_;
                lastSignEnd_ = at_;
                before_ = ':';
                want_ = Want::Value;
                return;
            }
            if (failAfterText(here)) return;
            return fail(here, fmt::format("a colon belongs after the name \"{}\" at {}: write \":\" between a name and "
                                          "its value",
                                          excerptOf(open_.back().name), where(lastTextBegin_)));
        case Want::Next: return next(here, sign);
        case Want::End:
            if (failAfterText(here)) return;
            // Set only where the outermost value was a list or an object. In {"a":1}, "b":2} the }
            // at byte 6 closes the object too early, so the message points there and not at the
            // comma where reading stopped.
            if (rootCloser_) {
                return fail(here, fmt::format("the {} at {} closes the outermost {}, and the file goes on after it: "
                                              "a }} or ] before it is one too many; take it out",
                                              text_[*rootCloser_], where(*rootCloser_),
                                              text_[*rootCloser_] == '}' ? "object" : "list"));
            }
            return fail(here, "the file goes on after its value: take out what follows");
        }
    }

    void value(std::size_t here, char sign) {
        const bool isName = want_ == Want::Name;
        // Null while the outermost value is awaited. before_ can be a comma or a colon only inside
        // a bracket, so the branches for those may use `open` without a check.
        const Open* open = open_.empty() ? nullptr : &open_.back();
        if (sign == '}' || sign == ']' || sign == ',') {
            // The bracket has just opened, so this is an empty {} or []. After a comma before_
            // differs, and [1,] goes on to the message about the comma.
            if (open && before_ == open->bracket && sign == closerOf(open->bracket)) return close(here);
            if (before_ == ',' && sign != ',') {
                return fail(here, fmt::format("the comma at {} stands after the last entry of its {}: take it out",
                                              where(lastComma_), kindOf(*open)));
            }
            if (before_ == ',') return fail(here, "a comma follows another there: take one out");
            if (before_ == ':') {
                return fail(here, fmt::format("the name \"{}\" has no value: write one after its colon",
                                              excerptOf(open->name)));
            }
            if (open && sign == ',') {
                return fail(here, fmt::format("the comma there comes before the first entry of its {}: take it out",
                                              kindOf(*open)));
            }
            if (open) {
                return fail(here, fmt::format("the {} there closes the {} that opens at {}: write {}", sign,
                                              kindOf(*open), where(open->at), closerOf(open->bracket)));
            }
        }
        // With nothing open, a stray } ] or , matches no branch above and ends at the last message
        // of this method.
        if (sign == '"') return text(here, isName);
        if (sign == '\'') {
            return fail(here, "a text is in single quotes there: write it in double quotes \"\", as JSON writes "
                              "each text and each name");
        }
        for (const std::string_view curly : {"\u201C", "\u201D", "\u2018", "\u2019"}) {
            if (text_.substr(here).starts_with(curly)) {
                return fail(here, fmt::format("the curly quote {} stands where a straight \" opens a text: type \" "
                                              "there",
                                              curly));
            }
        }
        // Tabs and line breaks were skipped as blanks before this, so the control signs met here
        // are the others.
        if (static_cast<unsigned char>(sign) < 0x20) {
            return fail(here, fmt::format("it holds U+{:04X} there, which does not print: take it out",
                                          static_cast<unsigned char>(sign)));
        }
        if (static_cast<unsigned char>(sign) >= 0x80) {
            return fail(here, fmt::format("\"{}\" stands outside any text there: take it out, or write it inside the "
                                          "quotes of one",
                                          signAt(text_, here)));
        }
        // Takes in points and signs too, so that a number such as -1.5e+3 comes out as one word,
        // and a misspelt one is quoted whole.
        std::size_t end = here;
        while (end < text_.size() &&
               (isWordSign(text_[end]) || text_[end] == '.' || text_[end] == '+' || text_[end] == '-'))
            ++end;
        const std::string_view word = text_.substr(here, end - here);
        if (isName) {
            // 2,000 or -0,7: a number written with a comma reads as a number, a comma, and a name without quotes.
            if (std::isdigit(static_cast<unsigned char>(sign)) && here >= 2 && text_[here - 1] == ',' &&
                std::isdigit(static_cast<unsigned char>(text_[here - 2]))) {
                // Walks back from the digit before the comma over the rest of the number, so the
                // message starts at its first sign; `whole` is then 2 and `word` is 000.
                std::size_t begin = here - 2;
                while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text_[begin - 1])) ||
                                     text_[begin - 1] == '.' || text_[begin - 1] == '-'))
                    --begin;
                const std::string_view whole = text_.substr(begin, here - 1 - begin);
                return fail(begin, fmt::format("the number {},{} is written with a comma: write {}{}, or {}.{} for a "
                                               "fraction",
                                               whole, excerptOf(word), whole, excerptOf(word), whole, excerptOf(word)));
            }
            if (!word.empty()) {
                return fail(here, fmt::format("the name {} is not in quotes: write it \"{}\"", excerptOf(word),
                                              excerptOf(word)));
            }
            return fail(here, fmt::format("a name in double quotes belongs where \"{}\" stands", signAt(text_, here)));
        }
        // Comes after the branch for names, so a bracket where a name belongs is refused there and
        // does not open anything.
        if (sign == '{' || sign == '[') return openOne(here, sign);
        // + and . cannot begin a JSON number, but go to number() all the same, so that +1 and .5
        // are answered with how a number is written.
        if (std::isdigit(static_cast<unsigned char>(sign)) || sign == '-' || sign == '+' || sign == '.')
            return number(here, word);
        if (!word.empty()) {
            for (const std::string_view known : {"true", "false", "null"}) {
                if (word == known) {
                    at_ = end;
                    return valueDone();
                }
                // Catches True or NULL. The sizes must be equal first, as std::equal reads as many
                // signs of `known` as `word` has.
                if (word.size() == known.size() &&
                    std::equal(word.begin(), word.end(), known.begin(),
                               [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
                    return fail(here, fmt::format("JSON writes {} in small letters: write {}", excerptOf(word), known));
                }
            }
            return fail(here, fmt::format("{} there is no value that JSON knows: write a text in double quotes, a "
                                          "number, true, false or null",
                                          excerptOf(word)));
        }
        return fail(here, fmt::format("\"{}\" stands where a value belongs: write a text in double quotes, a number, "
                                      "true, false, null, a list [ ] or an object {{ }}",
                                      signAt(text_, here)));
    }

    void next(std::size_t here, char sign) {
        // Next is wanted only while a list or an object is open, so there is a last one.
        Open& open = open_.back();
        if (sign == ',') {
            lastComma_ = here;
            ++at_;
            before_ = ',';
            ++open.entries;
            want_ = open.bracket == '{' ? Want::Name : Want::Value;
            return;
        }
        if (sign == closerOf(open.bracket)) return close(here);
        // Asked before the messages about brackets and commas, because a text that ran on too far
        // makes the signs after it look like one of those mistakes.
        if (failAfterText(here)) return;
        if (sign == '}' || sign == ']') {
            return fail(here, fmt::format("the {} there closes the {} that opens at {}: write {}", sign, kindOf(open),
                                          where(open.at), closerOf(open.bracket)));
        }
        // A sign that could begin another entry means a forgotten comma; the message points to the
        // end of the entry before, where the comma goes. Other signs, such as = or ;, get the
        // message below.
        const bool isEntry = sign == '"' || sign == '\'' || sign == '{' || sign == '[' || sign == '-' ||
                             isWordSign(sign) || static_cast<unsigned char>(sign) >= 0x80;
        if (isEntry) {
            return fail(here, fmt::format("a comma is missing between this entry and the one that ends at {}: write "
                                          "\",\" after that one",
                                          where(lastSignEnd_ - 1)));
        }
        fail(here, fmt::format("\"{}\" stands where a comma, or the {} that closes the {}, belongs",
                               signAt(text_, here), closerOf(open.bracket), kindOf(open)));
    }

    void openOne(std::size_t here, char bracket) {
        open_.push_back({.bracket = bracket, .at = here});
        ++at_;
        before_ = bracket;
        want_ = bracket == '{' ? Want::Name : Want::Value;
        // The library's reader refuses a deeper one as it opens.
        if (std::ssize(open_) > kDeepestJsonNesting) stop_ = true;
    }

    void close(std::size_t here) {
        // Popped before valueDone, which judges by the stack whether the text should end here.
        open_.pop_back();
        ++at_;
        if (open_.empty()) rootCloser_ = here;
        valueDone();
    }

    void number(std::size_t here, std::string_view number) {
        if (!isJsonNumber(number)) {
            return fail(here, fmt::format("the number {} is not written as JSON writes one: write it as 12, -0.5 or "
                                          "1e3",
                                          excerptOf(number)));
        }
        // 1e999 is well formed but becomes infinity as a double. The copy is needed because strtod
        // reads up to a terminating zero, which a string_view does not promise.
        if (!std::isfinite(std::strtod(std::string(number).c_str(), nullptr))) {
            return fail(here,
                        fmt::format("the number {} is too large to read: write a smaller one", excerptOf(number)));
        }
        at_ = here + number.size();
        valueDone();
    }

    // Reads a text in quotes, with its escapes, from its opening quote at `begin`.
    void text(std::size_t begin, bool isName) {
        // The value of four hexadecimal digits, or nothing where fewer are left or one is no such
        // digit. For 00E9 it gives 14 * 16 + 9 = 233.
        const auto hexAt = [this](std::size_t at) -> std::optional<unsigned> {
            if (at + 4 > text_.size()) return std::nullopt;
            unsigned code = 0;
            for (const char digit : text_.substr(at, 4)) {
                if (!std::isxdigit(static_cast<unsigned char>(digit))) return std::nullopt;
                code = code * 16 + static_cast<unsigned>(std::stoi(std::string(1, digit), nullptr, 16));
            }
            return code;
        };
        std::size_t at = begin + 1;
        while (at < text_.size() && text_[at] != '"') {
            const auto sign = static_cast<unsigned char>(text_[at]);
            if (sign < 0x20) {
                // A text ended with a curly quote usually runs into the line break, so that cause
                // is looked for before the break itself is blamed.
                if (failForCurlyQuote(at, begin, at)) return;
                if (sign == '\n') return fail(at, "a text is broken across lines there: write its line break as \\n");
                return fail(at, fmt::format("it holds U+{:04X} there, which does not print: take it out", sign));
            }
            if (sign != '\\') {
                // Bytes from 0x80 up pass here as they are; this scan does not check that they
                // form UTF-8.
                ++at;
                continue;
            }
            if (at + 1 >= text_.size()) break;
            const char escaped = text_[at + 1];
            if (std::string_view("\"\\/bfnrt").find(escaped) != std::string_view::npos) {
                at += 2;
                continue;
            }
            if (escaped != 'u') {
                return fail(at,
                            fmt::format("\\{} there is no escape that JSON knows: write \\\\ for a backslash itself",
                                        signAt(text_, at + 1)));
            }
            const auto code = hexAt(at + 2);
            if (!code) {
                if (at + 6 > text_.size()) break;
                return fail(at, fmt::format("\\u there is not followed by four hexadecimal digits: write a sign by "
                                            "its code as \\u00E9, or type the sign itself"));
            }
            const std::string typed(text_.substr(at, 6));
            // A proper pair is stepped over as a whole below, so a second half met here has no
            // first half before it.
            if (*code >= 0xDC00 && *code < 0xE000) {
                return fail(at, fmt::format("{} there is the second half of a pair of escapes, and its first half, "
                                            "\\ud800 to \\udbff, is not before it: type the sign itself",
                                            typed));
            }
            if (*code >= 0xD800 && *code < 0xDC00) {
                const auto low = text_.substr(at + 6, 2) == "\\u" ? hexAt(at + 8) : std::nullopt;
                if (!low || *low < 0xDC00 || *low >= 0xE000) {
                    return fail(at, fmt::format("{} there is the first half of a pair of escapes, and its second "
                                                "half, \\udc00 to \\udfff, does not follow: type the sign itself",
                                                typed));
                }
                at += 6;
            }
            at += 6;
        }
        if (at >= text_.size()) {
            stop_ = true;
            return;
        }
        at_ = at + 1;
        lastTextBegin_ = begin;
        lastTextEnd_ = at_;
        if (!isName) return valueDone();
        // valueDone is not used for a name, as it would ask for a comma next, but the end is still
        // noted so that failAfterText works at a missing colon.
        lastSignEnd_ = at_;
        Open& open = open_.back();
        // A name is JSON as it stands; only its escapes are undone.
        try {
            open.name = json::parse(text_.substr(begin, at_ - begin)).get<std::string>();
        } catch (const json::exception&) {
            // Without a readable form, the name is taken as typed, less its two quotes, so that a
            // message can still quote it.
            open.name = text_.substr(begin + 1, at_ - begin - 2);
        }
        // Checked once open.name holds this name, so it becomes the last step of the path. In
        // {"worlds":[{"a":1,"a":2}]} the names are numbered 0, 1 and 2, and number 2 gives worlds,
        // 0, a.
        if (nameToFind_ && names_++ == *nameToFind_) {
            for (const Open& each : open_) {
                if (each.bracket == '{') {
                    foundPath_.emplace_back(each.name);
                } else {
                    foundPath_.emplace_back(each.entries);
                }
            }
            foundAt_ = begin;
            stop_ = true;
            return;
        }
        want_ = Want::Colon;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    Want want_ = Want::Value;
    char before_ = 0; // the last of { [ , : outside a text
    std::vector<Open> open_;
    std::size_t lastSignEnd_ = 0; // just after the last value, name or colon
    // The end starts as npos, which no position just after a sign can equal, so failAfterText says
    // no until a text has been read.
    std::size_t lastTextBegin_ = 0, lastTextEnd_ = std::string_view::npos;
    // Holds a place only once a comma has been read; value() uses it where before_ is a comma.
    std::size_t lastComma_ = 0;
    std::optional<std::size_t> rootCloser_;
    std::optional<std::size_t> nameToFind_;
    std::size_t names_ = 0;
    JsonPath foundPath_;
    std::size_t foundAt_ = 0;
    std::optional<std::string> mistake_;
    bool stop_ = false;
};

// The library's reader gives up here, and its own words stay with it.
struct Unreadable {
    std::size_t byte; // counted from 1, past the end where the text stops in the middle
};

// Builds the value as the library's own reader does, but refuses a list or an object that would lie too deep as soon as
// its bracket opens, before the memory goes, and a name that an object gives twice, where the later would win unseen.
class BoundedReader {
public:
    BoundedReader(json& root, std::string_view text) : root_(root), text_(text) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    // JSON text has no binary values; the parser's interface asks for the method.
    bool binary(json::binary_t& value) { return add(std::move(value)); }
    bool start_object(std::size_t /*size*/) { return open(json::object()); }
    bool start_array(std::size_t /*size*/) { return open(json::array()); }
    bool key(json::string_t& name) {
        json& object = *open_.back();
        // Must come before object[name], which would add the name and make every one look
        // repeated.
        if (object.contains(name)) refuseTwice(name);
        ++names_;
        // The member is made now, as null, and filled by the next value. One pointer is enough for
        // all depths: an inner object is placed in its member before its own names move the
        // pointer.
        member_ = &object[name];
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    template <class Error>
    bool parse_error(std::size_t byte, const std::string& /*token*/, const Error& /*error*/) {
        // Leaves the parser at once with the position alone. parseJson catches this type apart
        // from the library's exceptions.
        throw Unreadable{byte};
    }

private:
    // Puts the value at the top, in the member named last, or at the end of the open list, and
    // returns where it now lies, which open() needs to fill a container in place.
    json* place(json&& value) {
        if (open_.empty()) return &(root_ = std::move(value));
        json& container = *open_.back();
        if (container.is_object()) return &(*member_ = std::move(value));
        return &container.emplace_back(std::move(value));
    }
    bool add(json&& value) {
        place(std::move(value));
        return true;
    }
    bool open(json&& container) {
        // Asked before the container is placed. With a limit of N, the bracket that would make N +
        // 1 open ones is refused; JsonScan stops at that same bracket.
        if (std::ssize(open_) >= kDeepestJsonNesting) {
            throw Failure(fmt::format("it nests lists and objects more than {} deep", kDeepestJsonNesting));
        }
        open_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }
    [[noreturn]] void refuseTwice(const std::string& name) const {
        // names_ does not yet count the repeated name, so it is that name's own index from 0. The
        // path ends with the name, and dropping it leaves the object that holds it.
        auto [path, line] = JsonScan(text_).nameNumbered(names_);
        path.pop_back();
        throw Failure(fmt::format("the name \"{}\" is given twice {}, the second time at line {}: keep one",
                                  excerptOf(name), path.empty() ? "at the top" : "in " + nameOfJsonPath(path), line));
    }

    json& root_;
    std::string_view text_;
    std::size_t names_ = 0; // of members read so far
    // The lists and objects around the next value, outermost first. Nothing is added to one while a value inside it is
    // open, so these stay where they are.
    std::vector<json*> open_;
    json* member_ = nullptr;
};

} // namespace

json parseJson(std::string_view text) {
    // Asked first, since a text in another encoding would otherwise be blamed for whatever sign
    // its bytes happen to break on.
    if (const auto foreign = foreignEncodingOf(text)) throw Failure(foreign->sentence());
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) throw Failure("it is empty");
    json root;
    try {
        BoundedReader reader(root, text);
        json::sax_parse(text, &reader);
        return root;
    } catch (const Unreadable& stop) {
        // Frees the partly built value before the second reading, which needs memory of its own
        // for its stack and its message.
        freeJson(root);
        // The scan's sentence goes first because it says what to write. Where it finds no mistake,
        // the parser's position decides: past the end means cut short, anything else is given as a
        // bare place.
        if (auto mistake = JsonScan(text).firstMistake()) throw Failure(*mistake);
        if (stop.byte > text.size())
            throw Failure(fmt::format("it is cut short after {}", counted(text.size(), "byte")));
        // The parser counts bytes from 1 and placeOf from 0, so byte 5 is passed on as 4.
        throw Failure(fmt::format("it is not valid JSON at {}", placeOf(text, stop.byte - 1)));
    } catch (const json::exception&) {
        // The reader stops at each mistake that it finds through parse_error; this is a safety net.
        freeJson(root);
        if (auto mistake = JsonScan(text).firstMistake()) throw Failure(*mistake);
        throw Failure("it cannot be read as JSON");
    } catch (const std::bad_alloc&) {
        // What the text had built is freed first, so the sentence has room.
        freeJson(root);
        throw Failure("there is not enough memory to read it; close other programs and try again");
    }
}

// Empties the innermost containers first, so that each clear meets only plain values and
// containers already empty. It calls itself once per level: the reader's limit bounds that for
// values from parseJson, and other callers must keep theirs shallow. The value stays an empty list
// or object and does not become null; plain values are left as they are.
void freeJson(json& value) noexcept {
    if (!value.is_structured()) return;
    for (json& inner : value)
        freeJson(inner);
    value.clear();
}

} // namespace dz
