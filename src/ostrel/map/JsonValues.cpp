/*
 * Parses JSON text into a tree and picks plain values out of it. parseJsonObject first tries
 * PlainJson, which walks the text once with a single cursor, each method moving the cursor past
 * what it has accepted. When that gives nothing, parseJson starts again from the beginning of the
 * same text, so a refusal in PlainJson costs time but is not yet an error. plainValuesOf and
 * memberOf then serve callers that hold the parsed object.
 */
#include "ostrel/map/JsonValues.h"

#include "platform/core/Failure.h"
#include "platform/files/JsonText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <new>
#include <optional>

namespace dz::ostrel {

using nlohmann::json;

namespace {

// A reader of the JSON that the editor and the baker write: plain letters, the escapes \" \\ and \/, numbers as JSON
// writes them. It builds what the general reader would build from such a text, several times as quickly, since the
// cells of a map are most of its text. Whatever else it meets, a slip included, it leaves to the general reader, which
// names the slip.
class PlainJson {
public:
    // Only a view is kept, so the text must outlive the reader. The cursor is not set back, so a
    // reader is good for one read.
    explicit PlainJson(std::string_view text) : text_(text) {}

    // An empty result means "ask the general reader". Running out of memory is the one case that
    // throws here.
    std::optional<json> read() {
        json root;
        try {
            // Blanks may follow the root value but nothing else may: "{} x" parses its object and
            // is still refused, since the cursor stops before the x.
            if (value(root, 0) && (skipBlanks(), at_ == text_.size())) return root;
        } catch (const std::bad_alloc&) {
            // What the text had built is freed first, so the sentence has room.
            freeJson(root);
            throw Failure("there is not enough memory to read it; close other programs and try again");
        }
        // The half-built tree is given up before the general reader builds its own, so the two
        // need not fit in memory together.
        freeJson(root);
        return {};
    }

private:
    void skipBlanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    // The blanks before the letter are passed even when the letter is not the one asked for. The
    // cursor then stands on the letter that was found.
    bool take(char letter) {
        skipBlanks();
        if (at_ >= text_.size() || text_[at_] != letter) return false;
        ++at_;
        return true;
    }
    bool string(std::string& read) {
        if (!take('"')) return false;
        read.clear();
        // `from` marks the start of a run of letters not yet copied. Runs are appended whole: for
        // a\"b the run a is copied at the backslash, then the quote, then the run b at the closing
        // quote.
        std::size_t from = at_;
        while (at_ < text_.size()) {
            const auto letter = static_cast<unsigned char>(text_[at_]);
            if (letter == '"') {
                read.append(text_.substr(from, at_ - from));
                ++at_;
                return true;
            }
            // Control characters and what lies beyond plain letters are for the general reader to judge.
            if (letter < 0x20 || letter >= 0x80) return false;
            if (letter == '\\') {
                read.append(text_.substr(from, at_ - from));
                if (++at_ >= text_.size()) return false;
                const char escaped = text_[at_];
                if (escaped != '"' && escaped != '\\' && escaped != '/') return false;
                read += escaped;
                // The next run starts after the escaped letter, which has already been added.
                // Without this the letter would be copied twice, and an escaped quote would end
                // the string.
                from = ++at_;
                continue;
            }
            ++at_;
        }
        return false;
    }
    bool digits() {
        const std::size_t from = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > from;
    }
    // As JSON writes a number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, whole ones of up to 18 figures.
    bool number(json& into) {
        // value calls this only with the cursor inside the text, so the first letter can be read
        // without a test. It is also where every unknown letter ends up: an x has no digits and is
        // refused.
        const std::size_t from = at_;
        const bool isNegative = text_[at_] == '-';
        if (isNegative) ++at_;
        const std::size_t first = at_;
        if (!digits()) return false;
        // A zero may only stand alone before the point or exponent: 0 and 0.5 pass, while 012 has
        // three figures and is refused.
        if (text_[first] == '0' && at_ - first > 1) return false;
        bool isWhole = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!digits()) return false;
            isWhole = false;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return false;
            isWhole = false;
        }
        const char* begin = text_.data() + from;
        const char* end = text_.data() + at_;
        if (isWhole) {
            // Eighteen figures fit in 64 bits with or without a sign, 999999999999999999 being
            // below 9223372036854775807. That is why the results of the two conversions below need
            // no test; raising the limit would call for one.
            if (at_ - first > 18) return false;
            // The general reader makes the same split: -5 is stored as a signed number and 5 as an
            // unsigned one, so callers see the same types from either reader.
            if (isNegative) {
                std::int64_t whole = 0;
                std::from_chars(begin, end, whole);
                into = static_cast<json::number_integer_t>(whole);
            } else {
                std::uint64_t whole = 0;
                std::from_chars(begin, end, whole);
                into = static_cast<json::number_unsigned_t>(whole);
            }
            return true;
        }
        double figure = 0;
        // A figure out of range, such as 1e999, sets the error and goes to the general reader. The
        // stop must match the end found above, so that the whole figure has been converted.
        const auto [stop, error] = std::from_chars(begin, end, figure);
        if (error != std::errc{} || stop != end) return false;
        into = figure;
        return true;
    }
    // Only the expected letters are compared. In "truex" the word is accepted, and the x is
    // refused afterwards by the caller, which looks for a comma, a closing bracket or the end.
    bool word(std::string_view expected) {
        if (!text_.substr(at_).starts_with(expected)) return false;
        at_ += expected.size();
        return true;
    }
    // `depth` counts the objects and lists already open around this value, 0 for the root. The
    // limit bounds the recursion, so deeply nested text cannot use up the stack here.
    bool value(json& into, int depth) {
        skipBlanks();
        if (at_ >= text_.size()) return false;
        const char letter = text_[at_];
        if (letter == '{') return depth < kDeepestJsonNesting && object(into, depth + 1);
        if (letter == '[') return depth < kDeepestJsonNesting && list(into, depth + 1);
        if (letter == '"') {
            std::string read;
            if (!string(read)) return false;
            into = std::move(read);
            return true;
        }
        if (letter == 't') return word("true") && (into = true, true);
        if (letter == 'f') return word("false") && (into = false, true);
        if (letter == 'n') return word("null") && (into = nullptr, true);
        return number(into);
    }
    bool object(json& into, int depth) {
        ++at_;
        into = json::object();
        if (take('}')) return true;
        std::string key;
        do {
            if (!string(key) || !take(':')) return false;
            // A name given twice is named by the general reader.
            const auto [member, isNew] = into.get_ref<json::object_t&>().try_emplace(std::move(key));
            if (!isNew || !value(member->second, depth)) return false;
        } while (take(','));
        return take('}');
    }
    bool list(json& into, int depth) {
        ++at_;
        into = json::array();
        if (take(']')) return true;
        auto& entries = into.get_ref<json::array_t&>();
        do {
            // The reference to the new entry stays good while it is filled, since nested lists
            // grow arrays of their own and this one grows only on the next turn.
            if (!value(entries.emplace_back(), depth)) return false;
        } while (take(','));
        return take(']');
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

json parseJsonObject(std::string_view text) {
    std::optional<json> plain = PlainJson(text).read();
    json root = plain ? std::move(*plain) : parseJson(text);
    // Both readers accept any JSON value as the root, so a text such as [1] gets this far and is
    // refused here.
    if (!root.is_object()) throw Failure("it is not a JSON object");
    return root;
}

Properties plainValuesOf(const json& object) {
    Properties values;
    // Anything but an object gives an empty set of values, not a Failure.
    if (!object.is_object()) return values;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string()) values.set(name, value.get<std::string>());
        // Every number becomes a double, so whole numbers beyond 2^53 may lose their last figures.
        // Nulls, lists and nested objects match none of the three tests and are left out.
        if (value.is_number()) values.set(name, value.get<double>());
        if (value.is_boolean()) values.set(name, value.get<bool>());
    }
    return values;
}

// The pointer leads into `object` itself, so it is good only while that object lives and keeps the
// member. A value that is not an object has no members to find and gives null.
const json* memberOf(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

} // namespace dz::ostrel
