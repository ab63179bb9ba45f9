/*
 * Sorts the words after a command into positional ones, read in order through next_, and named
 * ones, which a lookup removes from named_. Because reading uses words up, expectNoMore can report
 * whatever is left. Braces are replaced before the sorting, so a formula can supply part of an
 * option's name or value. The conversions look names up in the scope, which is held by reference
 * and has to outlive the object.
 */
#include "pictures/Arguments.h"

#include "pictures/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace dz::bake {
namespace {

bool isFlag(std::string_view word) {
    static constexpr std::string_view kFlags[] = {"flip",  "flipy", "mirror", "outline", "on",   "behind",
                                                  "erase", "mask",  "trim",   "wrap",    "wrapy"};
    return std::find(std::begin(kFlags), std::end(kFlags), word) != std::end(kFlags);
}

// The length of the name that the word starts with.
std::size_t nameLength(const std::string& word) {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values.
    const auto end =
        std::find_if(word.begin(), word.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    return end - word.begin();
}

// std::get_if gives null for a null pointer as well, so an unknown variable and a numeric one both
// read as "no text".
const std::string* wordIn(const Scope& scope, const std::string& variable) {
    return std::get_if<std::string>(scope.find(variable));
}

} // namespace

// Replaces the first pair of braces and recurses on what follows it, so inserted text is not
// scanned again. With n = 7, "wall{n:2}" becomes "wall07". A variable that holds text is inserted
// as it is, without padding.
std::string interpolate(const std::string& word, const Scope& scope) {
    const std::size_t open = word.find('{');
    if (open == word.npos) return word;
    const std::size_t close = word.find('}', open);
    if (close == word.npos) throw std::runtime_error("missing } in \"" + word + '"');
    const std::string inside = word.substr(open + 1, close - open - 1);
    const std::size_t colon = inside.find(':');
    const auto evaluate = [&](const std::string& text) { return nearest(compileFormula(text, scope)({})); };
    const int digits = colon == inside.npos ? 1 : evaluate(inside.substr(colon + 1));
    const std::string* text = wordIn(scope, inside);
    return word.substr(0, open) + (text ? *text : fmt::format("{:0{}}", evaluate(inside.substr(0, colon)), digits)) +
           interpolate(word.substr(close + 1), scope);
}

Arguments::Arguments(const std::vector<std::string>& words, const Scope& scope, Palette& palette)
    : scope_(scope), palette_(palette) {
    for (const std::string& written : words) {
        const std::string word = interpolate(written, scope);
        const std::size_t length = nameLength(word);
        if (isFlag(word)) {
            named_.emplace_back(word, "1");
        } else if (length > 0 && length + 1 < word.size() && word[length] == '=' && word[length + 1] != '=') {
            // The name and the value must both be non-empty, and "==" does not count as an
            // assignment, so a comparison such as "a==b" stays positional.
            named_.emplace_back(word.substr(0, length), word.substr(length + 1));
        } else {
            positional_.push_back(word);
        }
    }
}

std::string Arguments::word() {
    if (remaining() == 0) throw std::runtime_error("too few arguments");
    return positional_[next_++];
}

// Takes the first option of that name out of the list. A second one with the same name stays
// behind and is reported by expectNoMore.
std::optional<std::string> Arguments::option(const std::string& name) {
    const auto found = std::find_if(named_.begin(), named_.end(), [&](const auto& pair) { return pair.first == name; });
    if (found == named_.end()) return std::nullopt;
    std::string text = std::move(found->second);
    named_.erase(found);
    return text;
}

double Arguments::number(const std::string& name, double fallback) {
    const auto text = option(name);
    return text ? toNumber(*text) : fallback;
}

std::vector<int> Arguments::wholes(const std::string& name, std::size_t count) {
    std::vector<int> values;
    if (const auto text = option(name)) {
        for (const std::string& item : splitOutsideBrackets(*text, ','))
            values.push_back(nearest(toNumber(item)));
        // A list that is present has exactly `count` numbers, so callers can index it once they
        // know it is not empty.
        if (values.size() != count) throw std::runtime_error(fmt::format("{} takes {} numbers", name, count));
    }
    return values;
}

Formula Arguments::formula(const std::string& name) {
    const auto text = option(name);
    return text ? compileFormula(*text, scope_) : Formula{};
}

void Arguments::expectNoMore() const {
    if (remaining() > 0) throw std::runtime_error("unexpected argument \"" + positional_[next_] + '"');
    if (!named_.empty()) throw std::runtime_error("unexpected option \"" + named_[0].first + '"');
}

// The order of the tests decides the meaning: a variable wins over everything, then come quoted or
// "#" text, numbers, and bare names, which stand for themselves. A name followed by something
// other than "." or "@", such as "n+1", is a formula; the rest are colours.
Value Arguments::toValue(const std::string& word) const {
    if (const Value* value = scope_.find(word)) return *value;
    if (word.starts_with('"') || word.starts_with('#')) return toText(word);
    const std::size_t length = nameLength(word);
    if (!std::isalpha(static_cast<unsigned char>(word[0]))) return toNumber(word);
    if (length == word.size()) return word;
    if (word[length] != '.' && word[length] != '@') return toNumber(word);

    // A colour is settled now, while the variables in it still mean what the writer meant.
    const Paint paint = toPaint(word);
    // The variable for the ramp may itself hold a tone, so its text is cut at the first "." or "@"
    // and the settled tone is written instead. If r holds "moss.2", "r@40" becomes "moss.2@40":
    // toPaint turns 40 into 102, and 102 / 2.55 gives 40 again.
    const std::string ramp = toText(word.substr(0, length));
    return fmt::format("{}{}@{}", ramp.substr(0, ramp.find_first_of(".@")),
                       paint.lit ? "" : fmt::format(".{}", paint.colour.tone), paint.colour.alpha / 2.55);
}

std::string Arguments::toText(const std::string& word) const {
    if (word.size() > 1 && word.starts_with('"') && word.ends_with('"')) return word.substr(1, word.size() - 2);
    const std::string* text = wordIn(scope_, word);
    return text ? *text : word;
}

double Arguments::toNumber(const std::string& word) const {
    const double value = compileFormula(word, scope_)({});
    // Infinity and NaN stop here, because callers go on to round the result to an int.
    if (!std::isfinite(value)) throw std::runtime_error('"' + word + "\" is not a finite number");
    return value;
}

Paint Arguments::toPaint(const std::string& word) const {
    const std::size_t at = word.find('@');
    const std::size_t dot = word.substr(0, at).find('.');
    const std::string name = word.substr(0, std::min(at, dot));
    const std::string meant = toText(name);
    Paint paint;
    if (meant.find_first_of(".@") != meant.npos) {
        // The variable held a colour that already has a tone or alpha. It is read with an empty
        // scope, since a variable moss that holds "moss.2" would otherwise look itself up without
        // end.
        const Scope nothing;
        paint = Arguments({}, nothing, palette_).toPaint(meant);
    } else {
        paint = {palette_.find(meant), true};
    }
    if (dot != word.npos) {
        // A tone given here replaces one from the variable and makes the paint flat. Without an
        // "@", the count wraps to a huge number and substr stops at the end of the word.
        paint = {palette_.withTone(paint.colour, nearest(toNumber(word.substr(dot + 1, at - dot - 1)))), false};
    }
    // Percent become 0 to 255, so "@40" gives 102 and anything above 100 gives 255. This replaces
    // an alpha that came with the variable; the two are not multiplied.
    if (at != word.npos) paint.colour.alpha = std::clamp(nearest(toNumber(word.substr(at + 1)) * 2.55), 0, 255);
    return paint;
}

} // namespace dz::bake
