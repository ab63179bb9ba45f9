/*
 * Reads the text that declares sets, kinds, scripts and map parts, and judges values and names by
 * the rules it gives. Sources are cut into statements of words; read then goes over them twice,
 * first for the sets and then for what may take them, and looks up the kinds that rules name at
 * the end. A reading may come in two parts, the map parts first and the others when readRest is
 * called. valueFault judges a value by itself, while Offers gathers what the objects of a map
 * provide and tells whether a name finds its match there.
 */
#include "kinds/Declarations.h"

#include "kinds/Suggestion.h"
#include "platform/core/Failure.h"
#include "platform/core/Nearest.h"
#include "platform/core/Utf8.h"
#include "platform/files/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <regex>

namespace dz::kinds {
namespace {

// Points to the name of its source and does not own it, so a statement must not outlive the
// sources it was read from. What is kept longer takes an Origin, which has its own copy.
struct Statement {
    // The name of its file is its source's, and copied only into what is kept.
    const std::string* file = nullptr;
    // Counted from 1 in its file. A statement that runs over several lines bears the number of its
    // first.
    int line = 0;
    std::vector<std::string> words;

    Origin origin() const { return {*file, line}; }

    [[noreturn]] void fail(std::string_view message) const {
        throw Failure(fmt::format("{}:{}: {}", *file, line, message));
    }
};

// Defined further down, after wordsOf, but needed here by readStatements.
bool addWordsOf(std::string_view line, std::vector<std::string>& found);

// Which statements a reading takes: the sets and holds statements are those of the map parts.
enum class Taken { All, MapParts, Others };

bool isOfMapParts(std::string_view statement) {
    return statement == "set" || statement == "holds";
}

// The statements of all the files that the reading takes. An indented line continues the one above.
std::vector<Statement> readStatements(std::span<const Source> sources, Taken taken) {
    std::vector<Statement> statements;
    // A statement takes up at least one line, so the count of lines is room enough for all of them
    // and the vector need not move its statements while it fills.
    std::size_t lines = 0;
    for (const Source& source : sources) {
        ++lines;
        for (std::size_t at = source.text.find('\n'); at != std::string_view::npos; at = source.text.find('\n', at + 1))
            ++lines;
    }
    statements.reserve(lines);
    // Whether the statement that a line belongs to is taken; the words of one that is not are made only for its first
    // line. A blank line or a comment starts none, so the lines after it go on with the one before.
    bool isTaken = true;
    std::vector<std::string> first;
    for (const Source& source : sources) {
        std::string_view rest = source.text;
        // A UTF-8 byte order mark would otherwise stick to the first word, and the first statement
        // would be unknown.
        if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
        for (int number = 1; !rest.empty(); ++number) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            // The last line may have no line feed. Adding 1 to npos would wrap round to 0, remove
            // nothing and read that line for ever.
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            // The words go straight to the statement that they belong to.
            const bool isIndented = !line.empty() && (line.front() == ' ' || line.front() == '\t');
            if (!isIndented && taken != Taken::All) {
                first.clear();
                // A quote left open is taken, to be refused below.
                if (!addWordsOf(line, first)) {
                    isTaken = true;
                } else if (!first.empty()) {
                    isTaken = isOfMapParts(first.front()) == (taken == Taken::MapParts);
                }
            }
            if (!isTaken) continue;
            // An indented line before the first statement has nothing to continue, so it starts a
            // statement itself.
            const bool continues = isIndented && !statements.empty();
            if (!continues) statements.push_back({&source.name, number, {}});
            // The failure names the line with the quote, which in a long statement is not the line
            // that the statement bears.
            if (!addWordsOf(line, statements.back().words))
                Statement{&source.name, number, {}}.fail("a quote is left open");
            if (!continues && statements.back().words.empty()) statements.pop_back();
        }
    }
    return statements;
}

// Gives one part more than there are separators, empty ones included: "a||b" gives "a", "" and
// "b", and an empty text gives one empty part. With Part as a string_view the parts point into the
// text and hold only as long as it does.
template <typename Part = std::string>
std::vector<Part> splitAt(std::string_view text, char separator) {
    std::vector<Part> parts;
    parts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    while (true) {
        const std::size_t at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// The first parts of a word parted by a separator, and how many parts there are in all.
struct Parts {
    // Views into the word that was split, good only while its text lives.
    std::array<std::string_view, 4> part;
    std::size_t count = 0;
};

// Splits like splitAt but without allocating, as it runs for each property word.
Parts partsOf(std::string_view text, char separator) {
    Parts parts;
    while (true) {
        const std::size_t at = text.find(separator);
        // Parts after the fourth are counted but not kept. That is enough for readRule, which uses
        // three and refuses a word with more.
        if (parts.count < parts.part.size()) parts.part[parts.count] = text.substr(0, at);
        ++parts.count;
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Kinds that rules name, with where each is named, to be found once every kind is read.
using KindsNamed = std::vector<std::pair<const Statement*, std::string>>;

// Reads name[:type[:kind|kind...]][=fallback][!].
std::pair<std::string, PropertyRule> readRule(const Statement& statement, std::string_view word,
                                              KindsNamed& kindsNamed) {
    using enum PropertyRule::Type;
    // The word is taken apart from its end: first the mark for required, then the fallback, then
    // the parts before the equals sign. So speed:number=2! is a required number named speed with
    // the fallback 2. A fallback may hold colons and bars, but an exclamation mark at its very end
    // is taken as the mark.
    PropertyRule rule;
    rule.isRequired = word.ends_with('!');
    if (rule.isRequired) word.remove_suffix(1);
    const std::size_t equals = word.find('=');
    if (equals != std::string_view::npos) rule.fallback = std::string(word.substr(equals + 1));
    const Parts split = partsOf(word.substr(0, equals), ':');
    const auto& parts = split.part;
    const std::size_t count = split.count;
    if (count > 1 && parts[1].find('|') != std::string_view::npos) {
        // A leading bar lets a choice stand alone: |bgBoss. The word number among them takes any number, and a word
        // that ends in it, as yPos_number, takes its beginning with any number after it.
        rule.type = Choice;
        constexpr std::string_view kNumber = "number";
        for (const std::string_view choice :
             splitAt<std::string_view>(parts[1].substr(parts[1].starts_with('|') ? 1 : 0), '|')) {
            // One leading bar has been dropped by now, so an empty choice comes from a doubled or
            // trailing bar, as in a||b or a|.
            if (choice.empty()) statement.fail(fmt::format("{}: a choice is empty", parts[0]));
            if (choice == kNumber) {
                rule.orNumber = true;
            } else if (choice.ends_with(kNumber)) {
                // From dynamic|yPos_number come the choice dynamic and the prefix yPos_, by which
                // valueFault later accepts yPos_300.
                rule.prefixes.emplace_back(choice.substr(0, choice.size() - kNumber.size()));
            } else {
                rule.choices.emplace_back(choice);
            }
        }
    } else if (count > 1) {
        // Choice and OwnStartPosition have no word here: a choice is known by its bar, and
        // readRules makes the other out of a startPosition. A new type needs a line here as well
        // as its cases in valueFault and, where it names something on the map, in Offers::missing.
        static constexpr std::pair<std::string_view, PropertyRule::Type> kTypes[] = {
            {"number", Number},         {"switch", Switch},
            {"whole", Whole},           {"object", Object},
            {"group", Group},           {"members", Members},
            {"secretArea", SecretArea}, {"script", Script},
            {"scene", Scene},           {"startPosition", StartPosition},
            {"pairs", Pairs},           {"together", Together},
            {"numbers", Numbers},
        };
        const auto* found = std::find_if(std::begin(kTypes), std::end(kTypes),
                                         [&](const auto& type) { return type.first == parts[1]; });
        if (found == std::end(kTypes)) {
            std::string known;
            for (const auto& type : kTypes)
                known += fmt::format(" {}", type.first);
            statement.fail(
                fmt::format("found \"{}\", expected one of:{}, or choices such as a|b or |a", parts[1], known));
        }
        rule.type = found->second;
    }
    // Only an object may have a third part, the kinds it may be of. So speed:number:2 is refused,
    // and so is target:object: with nothing after the last colon.
    if (count > 2 && (rule.type != Object || count > 3 || parts[2].empty()))
        statement.fail(fmt::format("found \"{}\", expected name:object:KIND or name:object:KIND|KIND...", word));
    if (count > 2) rule.kinds = splitAt(parts[2], '|');
    for (const std::string& kind : rule.kinds)
        kindsNamed.emplace_back(&statement, kind);
    // A fallback has to pass the check of its own rule, so speed:number=fast fails as the
    // declarations are read and not when a map is. An empty fallback, as in speed:number=, is let
    // through unchecked.
    if (rule.fallback && !rule.fallback->empty()) {
        if (const auto fault = valueFault(rule, *rule.fallback))
            statement.fail(fmt::format("{}={}: {}", parts[0], *rule.fallback, *fault));
    }
    return {std::string(parts[0]), std::move(rule)};
}

// The rules that the words give, after those of the set `firstSet` where one is named, as though written +firstSet
// before them.
Rules readRules(const Statement& statement, std::span<const std::string> words,
                const std::map<std::string, std::shared_ptr<const PropertyRules>, std::less<>>& sets,
                KindsNamed& kindsNamed, std::string_view firstSet = "") {
    using enum PropertyRule::Type;
    // The sets are shared and not copied; Rules looks in the statement's own rules first and then
    // in the sets, in the order they were taken. A name written twice among the own rules keeps
    // the later one.
    PropertyRules own;
    std::vector<std::shared_ptr<const PropertyRules>> taken;
    const auto take = [&](std::string_view name) {
        if (const auto set = sets.find(name); set != sets.end()) {
            taken.push_back(set->second);
        } else {
            statement.fail(fmt::format("unknown set \"+{}\"", name));
        }
    };
    // Taken before the words are read, so its rules come ahead of those of any set the words name.
    if (!firstSet.empty()) take(firstSet);
    for (const std::string& word : words) {
        if (!word.starts_with('+')) {
            auto [name, rule] = readRule(statement, word, kindsNamed);
            own.insert_or_assign(std::move(name), std::move(rule));
        } else {
            take(std::string_view(word).substr(1));
        }
    }
    // A start position where nothing names a scene is one of the object's own map.
    const auto isScene = [](const auto& rule) { return rule.second.type == Scene; };
    if (std::none_of(own.begin(), own.end(), isScene) && std::none_of(taken.begin(), taken.end(), [&](const auto& set) {
            return std::any_of(set->begin(), set->end(), isScene);
        })) {
        // Offers::missing looks for an OwnStartPosition among the positions of the map at hand.
        // One that goes with a scene keeps its type and is not looked for there.
        for (auto& [name, rule] : own) {
            if (rule.type == StartPosition) rule.type = OwnStartPosition;
        }
    }
    return {std::move(own), std::move(taken)};
}

// What a number written with a comma may have meant: a point for the comma, or, with groups of three figures after
// it, thousands. Nothing when neither reads as a number.
std::optional<std::string> commaReadings(const std::string& text) {
    // "1,5" reads only with a point, as 1.5. "1,234,567" reads only as thousands, as two points
    // make no number. "1,500" reads both ways, as 1500 or 1.5, so both are offered. A text without
    // a comma gets no answer: valueFault has already failed to read it as it stands, and the
    // pattern for thousands needs a comma.
    std::string pointed = text;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    const std::optional<double> asPoint = parseNumber(pointed);
    static const std::regex kThousands(R"(\s*[+-]?[0-9]{1,3}(,[0-9]{3})+(\.[0-9]*)?\s*)");
    std::string joined = text;
    std::erase(joined, ',');
    const bool isThousands = std::regex_match(text, kThousands) && parseNumber(joined);
    if (asPoint && isThousands) {
        // The value is spelled out, so that the writer sees that the point makes a thousand times
        // less of it.
        return fmt::format("write \"{}\", without the comma, or \"{}\", with a point, which is {}", excerptOf(joined),
                           excerptOf(pointed), *asPoint);
    }
    if (isThousands) return fmt::format("write \"{}\", without the commas", excerptOf(joined));
    if (asPoint) return fmt::format("write \"{}\", with a point", excerptOf(pointed));
    return {};
}

// What a choice may be, as "a number or one of: a b", "dynamic, or yPos_ and a number, such as yPos_300".
std::string choicesOf(const PropertyRule& rule) {
    std::vector<std::string> ways;
    if (rule.orNumber) ways.emplace_back("a number");
    // A lone choice goes without "one of:", so a number and bgBoss read as "a number or bgBoss".
    if (!rule.choices.empty())
        ways.push_back(fmt::format("{}{}", rule.choices.size() == 1 ? "" : "one of: ", fmt::join(rule.choices, " ")));
    std::string plain = fmt::format("{}", fmt::join(ways, " or "));
    if (rule.prefixes.empty()) return plain;
    return fmt::format("{}{}{} and a number, such as {}300", plain, plain.empty() ? "" : ", or ",
                       fmt::join(rule.prefixes, " or "), rule.prefixes.front());
}

// holds level|chart map|tileset|layer|tile|wall PROPERTIES
void readHolds(const Statement& statement, std::span<const std::string> words,
               const std::map<std::string, std::shared_ptr<const PropertyRules>, std::less<>>& sets,
               KindsNamed& kindsNamed, std::map<std::pair<bool, MapPart>, Rules>& holds) {
    static constexpr std::pair<std::string_view, MapPart> kParts[] = {{"map", MapPart::Map},
                                                                      {"tileset", MapPart::Tileset},
                                                                      {"layer", MapPart::Layer},
                                                                      {"tile", MapPart::Tile},
                                                                      {"wall", MapPart::Wall}};
    // With fewer than two words the search is not made at all, so words[1] is read only where it
    // exists, and the missing part is refused below like an unknown one.
    const auto* part = words.size() < 2 ? std::end(kParts)
                                        : std::find_if(std::begin(kParts), std::end(kParts),
                                                       [&](const auto& known) { return known.first == words[1]; });
    if ((words.empty() || (words[0] != "level" && words[0] != "chart")) || part == std::end(kParts))
        statement.fail("expected: holds level|chart map|tileset|layer|tile|wall [PROPERTIES]");
    // Levels and charts are described apart, so the same part may appear once for each of them.
    const std::pair key{words[0] == "chart", part->second};
    if (holds.contains(key)) statement.fail(fmt::format("holds {} {} is described twice", words[0], words[1]));
    holds.emplace(key, readRules(statement, words.subspan(2), sets, kindsNamed));
}

} // namespace

// Nothing means that a quote is left open. A blank line, or one with only a comment, gives an
// empty list instead.
std::optional<std::vector<std::string>> wordsOf(std::string_view line) {
    std::vector<std::string> found;
    if (!addWordsOf(line, found)) return {};
    return found;
}

namespace {

// Adds the words of the line to `found`; false for a quote left open.
bool addWordsOf(std::string_view line, std::vector<std::string>& found) {
    // The blanks of std::isspace in the "C" locale, without a call for each letter.
    const auto isBlank = [](char letter) {
        return letter == ' ' || (letter >= '\t' && letter <= '\r'); // tab, line feed, vertical tab, form feed, return
    };
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        // The slashes start a comment only where a word would begin. Inside a word, as in a//b, or
        // after a quote they are letters like any others.
        if (at == line.size() || line.substr(at).starts_with("//")) return true;
        if (found.empty()) found.reserve(8); // most statements are this long or shorter
        // A word runs to a blank outside quotes; each stretch between quotes is taken whole. Most have none.
        const std::size_t start = at;
        while (at < line.size() && line[at] != '"' && !isBlank(line[at]))
            ++at;
        // The reference stays good because no further word is added until this one is finished.
        std::string& word = found.emplace_back(line.substr(start, at - start));
        if (at == line.size() || line[at] != '"') continue;
        bool inQuotes = false;
        // The line ab"c d"e f gives the two words "abc de" and "f": quotes join what touches them
        // and are themselves dropped. There is no escape, so a word cannot hold a quote. A pair
        // with nothing between gives an empty word, or ends a word such as name="" with nothing
        // after the equals sign.
        while (at < line.size() && (inQuotes || !isBlank(line[at]))) {
            if (line[at] == '"') {
                inQuotes = !inQuotes;
                ++at;
                continue;
            }
            const std::size_t stretch = at;
            while (at < line.size() && line[at] != '"' && (inQuotes || !isBlank(line[at])))
                ++at;
            word.append(line.substr(stretch, at - stretch));
        }
        // The words found so far, the unfinished one among them, are left in the list; whoever
        // calls must discard them or fail.
        if (inQuotes) return false;
    }
}

} // namespace

// Reads all at once, or only the sets and the holds statements. In the second case kind and script
// find nothing until readRest has run.
Declarations::Declarations(std::span<const Source> sources, Reading reading) {
    if (reading == Reading::Whole) {
        read(sources, Stage::Whole);
    } else {
        read(sources, Stage::MapParts);
        // Only the span is kept, so the sources must live on, unmoved, until readRest is done with
        // them.
        unread_ = sources;
    }
}

// Does nothing after a whole reading or when called again.
void Declarations::readRest() {
    if (unread_.empty()) return;
    const std::span<const Source> sources = unread_;
    // Emptied before the reading, so that after a failure another call does not read the same
    // statements again and meet kinds that are already there.
    unread_ = {};
    read(sources, Stage::Rest);
}

// Sets come first, so the other statements may take a set from anywhere in the sources. In the
// rest stage there are no set statements to read, and sets_ still holds those of the map parts.
// Kinds that rules name are looked up last, when all have been read.
void Declarations::read(std::span<const Source> sources, Stage stage) {
    // Words that are kept are moved out of their statements once read, as nothing reads them again.
    std::vector<Statement> statements = readStatements(sources, stage == Stage::Whole      ? Taken::All
                                                                : stage == Stage::MapParts ? Taken::MapParts
                                                                                           : Taken::Others);
    // Holds pointers to the statements, so the vector must not grow or shrink from here on. Moving
    // words out of a statement does no harm, as a failure needs only its file and line.
    KindsNamed kindsNamed;
    for (const Statement& statement : statements) {
        const auto& words = statement.words;
        // From here on the first word and the name after it can be read without asking whether
        // they are there.
        if (words.size() < 2)
            statement.fail("expected kind, variant, set, script, pages, starts, legend or holds, and a name");
        if (words[0] == "set") {
            // Sets are filled in order, so one set can take only those above it. Each is flattened
            // into a single map, which spares Rules::find from looking into sets within sets.
            sets_[words[1]] = std::make_shared<const PropertyRules>(
                readRules(statement, std::span(words).subspan(2), sets_, kindsNamed).intoFlattened());
        }
    }
    for (Statement& statement : statements) {
        const auto& words = statement.words;
        const std::span<std::string> rest = std::span(statement.words).subspan(1);
        if (words[0] == "kind") {
            const auto colon = std::find(rest.begin(), rest.end(), ":");
            // A colon standing alone as a word parts the layout from the properties. The name,
            // size, anchor and layer must come before it, so its index is at least 4; without a
            // colon it is the end of the words, and the same test asks for at least four of them.
            if (colon - rest.begin() < 4)
                statement.fail("expected: kind NAME WIDTHxHEIGHT ANCHOR LAYER [PLACEMENT] [: PROPERTIES]");
            const std::span<const std::string> rules(colon == rest.end() ? colon : colon + 1, rest.end());
            // Each kind takes the set "sprite" first, so that set has to be declared. Where
            // another set has a rule of the same name, the one from "sprite" holds, and only the
            // kind's own words outrank it. The words after the colon are not moved, as readRules
            // still has to read them.
            Kind kind{.name = std::move(rest[0]),
                      .origin = statement.origin(),
                      .layout = {std::make_move_iterator(rest.begin() + 1), std::make_move_iterator(colon)},
                      .properties = readRules(statement, rules, sets_, kindsNamed, "sprite")};
            if (kinds_.contains(kind.name)) statement.fail(fmt::format("{} is described twice", kind.name));
            kinds_.emplace(kind.name, std::move(kind));
        } else if (words[0] == "variant") {
            const auto kind = kinds_.find(rest[0]);
            // A wrong count of words is turned into an empty text, which splits into one side, so
            // the check on two sides refuses it too, along with a=b=c. The sides must be strings
            // and not views, because the text they are cut from is a temporary that ends with this
            // line.
            const auto sides = splitAt(rest.size() == 3 ? rest[1] : "", '=');
            if (kind == kinds_.end() || sides.size() != 2)
                statement.fail("expected, after its kind: variant KIND PROPERTY=VALUE WIDTHxHEIGHT");
            kind->second.variants.push_back({sides[0], sides[1], rest[2]});
        } else if (words[0] == "script") {
            if (scripts_.contains(rest[0])) statement.fail(fmt::format("{} is described twice", rest[0]));
            scripts_[rest[0]] = {.name = rest[0],
                                 .properties = readRules(statement, rest.subspan(1), sets_, kindsNamed)};
        } else if (words[0] == "pages") {
            const auto script = scripts_.find(rest[0]);
            if (script == scripts_.end()) statement.fail("expected, after its script: pages SCRIPT PAGE...");
            // A script may have several of these statements; the pages of a later one follow those
            // of the earlier.
            script->second.pages.insert(script->second.pages.end(), std::make_move_iterator(rest.begin() + 1),
                                        std::make_move_iterator(rest.end()));
        } else if (words[0] == "starts") {
            const auto kind = kinds_.find(rest[0]);
            const auto sides = splitAt(rest.size() == 3 ? rest[1] : "", '=');
            // The order of the tests matters: once there are two sides, there are three words, and
            // the last of them is the script.
            if (kind == kinds_.end() || sides.size() != 2 || !scripts_.contains(rest.back()))
                statement.fail("expected, after its kind and script: starts KIND PROPERTY=VALUE SCRIPT");
            kind->second.starts.push_back({sides[0], sides[1], rest[2]});
        } else if (words[0] == "legend") {
            // The word legend itself is kept, with a space before each word, so legend a b becomes
            // " legend a b". Quotes do not survive, so two words and one quoted pair of words look
            // alike.
            std::string text;
            for (const std::string& word : words)
                text += " " + word;
            legend_.push_back({statement.origin(), text});
        } else if (words[0] == "holds") {
            // Needs no kinds or scripts, only the sets, which is why a reading of the map parts
            // can do without the rest.
            readHolds(statement, rest, sets_, kindsNamed, holds_);
        } else if (words[0] != "set") {
            // A set has been dealt with in the first pass and is passed over here.
            statement.fail(fmt::format("unknown statement \"{}\"", words[0]));
        }
    }
    const auto lacking = [](std::string_view kind) {
        return fmt::format("an object names the kind \"{}\", which is not there", kind);
    };
    // No kind has been read yet, so the names wait for readRest. They are kept with an Origin, as
    // the statements end with this call.
    if (stage == Stage::MapParts) {
        for (const auto& [statement, kind] : kindsNamed)
            kindsToFind_.emplace_back(statement->origin(), kind);
        return;
    }
    // Names left over from the map parts. After a whole reading there are none.
    for (const auto& [origin, kind] : kindsToFind_) {
        if (!kinds_.contains(kind)) throw Failure(fmt::format("{}:{}: {}", origin.file, origin.line, lacking(kind)));
    }
    kindsToFind_ = {};
    for (const auto& [statement, kind] : kindsNamed) {
        if (!kinds_.contains(kind)) statement->fail(lacking(kind));
    }
}

// Takes the sets as they are and works out once which names are required. It relies on find, so
// own_ and sets_ must be filled before the gathering starts.
Rules::Rules(PropertyRules own, std::vector<std::shared_ptr<const PropertyRules>> sets)
    : own_(std::move(own)), sets_(std::move(sets)) {
    // In the order of the names, each once, where the rule that holds for it is required; few are.
    const auto gather = [&](const PropertyRules& rules) {
        for (const auto& [name, rule] : rules) {
            // A name may be required in a set and yet not here. If the set has speed:number! and
            // the statement itself says speed:number=2, find answers the second, and speed is not
            // required. find cannot answer null, as the name comes from the maps that it searches.
            if (rule.isRequired && find(name)->isRequired) required_.push_back(name);
        }
    };
    gather(own_);
    for (const auto& set : sets_)
        gather(*set);
    std::sort(required_.begin(), required_.end());
    // Two sets may both require a name, which then stands in the list twice. Only neighbours are
    // compared, so the sorting has to come first.
    required_.erase(std::unique(required_.begin(), required_.end()), required_.end());
}

// The statement's own rule outranks that of any set, and an earlier set outranks a later one. The
// answer points into this object or a set it shares, and is null for a name without a rule.
const PropertyRule* Rules::find(std::string_view name) const {
    if (const auto rule = own_.find(name); rule != own_.end()) return &rule->second;
    for (const auto& set : sets_) {
        if (const auto rule = set->find(name); rule != set->end()) return &rule->second;
    }
    return nullptr;
}

// For a Rules that is not needed any more: without sets its own map is moved out instead of
// copied, and the object is left without its rules.
PropertyRules Rules::intoFlattened() && {
    if (sets_.empty()) return std::move(own_);
    return flattened();
}

PropertyRules Rules::flattened() const {
    PropertyRules all;
    // If a name comes up again, emplace keeps the rule that came first.
    forEach([&](const std::string& name, const PropertyRule& rule) { all.emplace(name, rule); });
    return all;
}

// A part that no statement describes gets one shared empty Rules, so callers need not test for
// null. It is static because the answer is a reference.
const Rules& Declarations::holds(MapPart part, bool isChart) const {
    static const Rules kNothing;
    const auto found = holds_.find({isChart, part});
    return found == holds_.end() ? kNothing : found->second;
}

// These are the words that readHolds accepts for the parts, so a new part has to be added in both
// places.
std::string_view partName(MapPart part) {
    switch (part) {
    case MapPart::Map: return "map";
    case MapPart::Tileset: return "tileset";
    case MapPart::Layer: return "layer";
    case MapPart::Tile: return "tile";
    case MapPart::Wall: return "wall";
    }
    return "";
}

// Null for an unknown name, and for every name while only the map parts have been read; script
// answers in the same way.
const Kind* Declarations::kind(std::string_view name) const {
    const auto found = kinds_.find(name);
    return found == kinds_.end() ? nullptr : &found->second;
}

const Script* Declarations::script(std::string_view name) const {
    const auto found = scripts_.find(name);
    return found == scripts_.end() ? nullptr : &found->second;
}

namespace {

// What is wrong with a list of numbers, such as "[0,4,8]".
std::optional<std::string> listFault(const Properties::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    constexpr std::string_view kExample =
        "write numbers in figures between brackets, parted by commas, such as [0,4,8]";
    if (text == nullptr) return fmt::format("it is not a list; {}", kExample);
    std::string_view list = *text;
    while (!list.empty() && std::isspace(static_cast<unsigned char>(list.front())) != 0)
        list.remove_prefix(1);
    while (!list.empty() && std::isspace(static_cast<unsigned char>(list.back())) != 0)
        list.remove_suffix(1);
    bool isList = list.size() >= 2 && list.front() == '[' && list.back() == ']';
    // For [0,4,8] the pieces 0, 4 and 8 are tried in turn, and the loop ends after the last, which
    // has no comma behind it. In [0,x,8] the x sets isList to false, which ends the loop at once.
    // Without brackets it does not run.
    for (std::string_view rest = isList ? list.substr(1, list.size() - 2) : ""; isList;) {
        const std::size_t comma = rest.find(',');
        isList = parseNumber(rest.substr(0, comma)).has_value();
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (isList) return {};
    return fmt::format("\"{}\" is not a list of numbers; {}", *text, kExample);
}

} // namespace

// Answers nothing for a sound value, or else what is wrong and what to write, worded to follow the
// property's name and a colon. It looks at the value alone; whether a name is there on the map is
// for Offers::missing.
std::optional<std::string> valueFault(const PropertyRule& rule, const Properties::Value& value) {
    using enum PropertyRule::Type;
    // One of the three is taken to be set. givenOf reads the switch without a test once the other
    // two are null, so a further type of value would need a branch of its own there.
    const auto* text = std::get_if<std::string>(&value);
    const auto* number = std::get_if<double>(&value);
    const auto* flag = std::get_if<bool>(&value);
    // The value as written, made only where a choice or a refusal needs it: most values are sound.
    const auto givenOf = [&] {
        return text != nullptr     ? *text
               : number != nullptr ? fmt::format("{}", *number)
                                   : std::string(*flag ? "true" : "false");
    };
    // Quoted short and on one line, however long the value or whatever signs it holds.
    const auto shown = [&] { return excerptOf(givenOf()); };
    switch (rule.type) {
    case Number:
    case Whole: {
        const std::string_view example = rule.type == Whole ? "such as 2 or -1" : "such as 2 or -0.5";
        const std::optional<double> read = number != nullptr ? *number
                                           : text != nullptr ? parseNumber(*text)
                                                             : std::nullopt;
        // An empty text is kept out here whatever parseNumber makes of it, and gets its own
        // message below.
        if (read && (text == nullptr || !text->empty())) {
            if (rule.type == Number) return {};
            // Has to fit an int. The absolute value is compared, so 2147483647 passes with either
            // sign, and -2147483648 is refused though an int could hold it.
            if (std::abs(*read) > std::numeric_limits<int>::max())
                return fmt::format("\"{}\" is too large a number; write one {}", shown(), example);
            // For 2.5 the message offers 2 or 3.
            if (*read != std::trunc(*read))
                return fmt::format("\"{}\" is not a whole number; write {} or {}", shown(), std::floor(*read),
                                   std::ceil(*read));
            return {};
        }
        // A value held as a number has been answered above, so what is left is a switch or a text,
        // and after this line a text.
        if (flag != nullptr) return fmt::format("it is a switch, and must be a number; write one, {}", example);
        if (text->empty()) return fmt::format("it is empty, and must be a number; write one, {}", example);
        if (const auto readings = commaReadings(*text))
            return fmt::format("\"{}\" is not a number; {}", shown(), *readings);
        return fmt::format("\"{}\" is not a number; write one in figures, {}", shown(), example);
    }
    case Switch:
        if (flag != nullptr || (text != nullptr && (*text == "true" || *text == "false"))) return {};
        return fmt::format("\"{}\" is not a switch; write true or false", shown());
    case Choice: {
        // The editor's bool is the choice true or false, and its number the choice in figures.
        const std::string given = givenOf();
        if (std::count(rule.choices.begin(), rule.choices.end(), given) > 0) return {};
        // A switch is kept from counting as a number; it passes only if true or false is among the
        // choices.
        if (rule.orNumber && flag == nullptr && (number != nullptr || (!given.empty() && parseNumber(given))))
            return {};
        const auto isPrefixed = [&](const std::string& prefix) {
            return text != nullptr && text->starts_with(prefix) &&
                   parseNumber(std::string_view(*text).substr(prefix.size()));
        };
        if (std::any_of(rule.prefixes.begin(), rule.prefixes.end(), isPrefixed)) return {};
        return fmt::format("\"{}\" is none of its choices; write {}", shown(), choicesOf(rule));
    }
    case Pairs: {
        const auto isPairs = [&] {
            const std::string given = givenOf();
            const auto isPair = [](const nlohmann::json& pair) {
                // The size is tested before the two entries are read, as reading past the end of a
                // constant JSON array is undefined.
                return pair.is_array() && pair.size() == 2 && pair[0].is_number() && pair[1].is_number();
            };
            try {
                const nlohmann::json read = parseJson(given);
                // An empty list [] is sound, since it has no entry that fails. [[0,32],[5]] is
                // not, for its second entry has one number.
                return read.is_array() && std::all_of(read.begin(), read.end(), isPair);
            } catch (const Failure&) {
                // Text that is not JSON at all is no failure of the program here, only one more
                // way of not being a list of pairs.
                return false;
            }
        };
        if (flag == nullptr && isPairs()) return {};
        return fmt::format("\"{}\" is not a list of pairs of numbers; write one such as [[0,32],[5,30]]", shown());
    }
    case Object:
        // The editor names an object by its number, which whoever knows the map turns into a name.
        if (flag == nullptr) return {};
        return "it is a switch, and must name an object; write that object's name";
    case Numbers: return listFault(value);
    case Text: return {};
    // These name something by a text, and a number passes too, as its figures can be a name. The
    // names themselves are not looked up here.
    case Group:
    case Members:
    case Together:
    case SecretArea:
    case Script:
    case Scene:
    case StartPosition:
    case OwnStartPosition:
        if (flag == nullptr) return {};
        return "it is a switch, and must be a text; write the text";
    }
    return {};
}

// Called for an object, with a function that answers the text of one of its properties or nothing.
// An object without a name still counts towards its groups, but cannot be found by name.
void Offers::add(std::string_view kind, const std::string& name,
                 const std::function<std::optional<std::string>(std::string_view property)>& text) {
    if (!name.empty()) names[name].emplace_back(kind);
    if (auto group = text("groupName")) {
        ++groups[*group];
        // Filled together with groups, so a name in one is in the other; missing relies on that
        // when it looks up the updaters of a group.
        updaters[*group].push_back(name);
    }
    if (auto group = text("updateGroupName")) ++members[*group];
    if (auto group = text("mpGroupName"); group && !group->empty()) together[*group].push_back(name);
    if (auto area = text("secretAreaGroupName")) {
        ++secretAreaMembers[*area];
        // Only a breakable wall makes an area. The others that name it are counted as members and
        // do not make it exist.
        if (kind == "breakableWall") secretAreas.insert(*area);
    }
    if (kind == "startPosition") startPositions.insert(text("positionName").value_or(""));
}

// Answers nothing where the value finds its match, or else what is lacking and the nearest name to
// write. It should be asked after add has seen all the objects, since a later one may offer the
// name.
std::optional<std::string> Offers::missing(const PropertyRule& rule, std::string_view kind,
                                           const std::string& value) const {
    const auto remedy = [&](const std::vector<std::string>& there) {
        const std::string nearest = nearestName(value, there);
        return nearest.empty() ? std::string("the map has none") : writeNearest(value, nearest);
    };
    const auto lacking = [&](std::string_view what, const std::set<std::string>& there) -> std::optional<std::string> {
        if (there.contains(value)) return {};
        return fmt::format("{} \"{}\"; {}", what, excerptOf(value), remedy({there.begin(), there.end()}));
    };
    // A group that the updaters and their members spell apart is blamed on the side that fewer objects give, which is
    // where the slip lies; the other side's own check names it there. Of as many, the first object met is.
    const auto lackingGroup = [&](std::string_view what, const std::map<std::string, int, std::less<>>& ours,
                                  const std::map<std::string, int, std::less<>>& there,
                                  bool isMember) -> std::optional<std::string> {
        if (there.contains(value)) return {};
        std::vector<std::string> names;
        for (const auto& [name, count] : there)
            names.push_back(name);
        const std::string nearest = nearestName(value, names);
        const auto given = ours.find(value);
        // Say three objects give the updateGroupName lift and one updater has the groupName lfit.
        // Asked for a member, 3 is more than 1 and no member uses lfit, so nothing is said. Asked
        // for the updater, 1 is not more than 3, so the updater is told to write lift.
        if (!nearest.empty() && !ours.contains(nearest) && given != ours.end() && given->second > there.at(nearest))
            return {};
        // Members that agree on a group, while the nearest is in use on both sides, have lost their updater to it.
        if (isMember && !nearest.empty() && ours.contains(nearest) && given != ours.end() && given->second > 1) {
            // The nearest name comes from groups here, as only members get this far, so updaters
            // has an entry for it with at least one updater.
            const std::vector<std::string>& lone = updaters.at(nearest);
            return fmt::format("{} \"{}\", which {} objects give; {}", what, excerptOf(value), given->second,
                               lone.size() > 1
                                   ? fmt::format("of the updaters {}, which share the groupName {}, give it to the one "
                                                 "that is to move them",
                                                 fmt::join(lone, " "), excerptOf(nearest))
                                   : fmt::format("give it to the updater that is to move them, as {} is {}'s",
                                                 excerptOf(lone.front()), excerptOf(nearest)));
        }
        return fmt::format("{} \"{}\"; {}", what, excerptOf(value), remedy(names));
    };
    switch (rule.type) {
    case PropertyRule::Type::Object: {
        if (value.empty()) return {};
        // Only an object of a kind that the property may name is found there as the level plays.
        const auto fits = [&](const std::vector<std::string>& kinds) {
            // A rule without kinds takes any object. Several objects may share a name, and it is
            // enough that one of them is of a fitting kind.
            return rule.kinds.empty() ||
                   std::find_first_of(kinds.begin(), kinds.end(), rule.kinds.begin(), rule.kinds.end()) != kinds.end();
        };
        const auto named = names.find(value);
        if (named != names.end() && fits(named->second)) return {};
        std::vector<std::string> there;
        for (const auto& [name, kinds] : names) {
            if (fits(kinds)) there.push_back(name);
        }
        const std::string what = rule.kinds.empty() ? "object" : fmt::format("{}", fmt::join(rule.kinds, " or "));
        // Where the name exists but on the wrong kind of object, the message says whose it is, by
        // the first that bears it. An empty kind stands for a wall.
        const std::string other = named == names.end() ? ""
                                  : named->second.front().empty()
                                      ? ", which is a wall's"
                                      : fmt::format(", which is a {}'s", named->second.front());
        return fmt::format("no {} has the name \"{}\"{}; {}", what, excerptOf(value), other, remedy(there));
    }
    case PropertyRule::Type::Group: return lackingGroup("no updater has the groupName", members, groups, true);
    case PropertyRule::Type::Members: return lackingGroup("no object has the updateGroupName", groups, members, false);
    case PropertyRule::Type::Together: return lackingPartner(value);
    case PropertyRule::Type::SecretArea:
        // A breakable wall makes the secret area that it names; whether it opens is for whoever sees the wall.
        if (kind == "breakableWall") return {};
        return lacking("no breakable wall has the secretAreaGroupName", secretAreas);
    case PropertyRule::Type::OwnStartPosition: return lacking("no startPosition has the positionName", startPositions);
    // The other types name nothing that can be looked up among this map's objects, such as a
    // scene, a script, or a start position that goes with a scene.
    default: return {};
    }
}

// The mover that is asked about is itself in the list, so a group of one means that it has no
// partner, and two or more are enough. An empty name means no group.
std::optional<std::string> Offers::lackingPartner(const std::string& value) const {
    const auto given = together.find(value);
    if (value.empty() || (given != together.end() && given->second.size() > 1)) return {};
    std::vector<std::string> others;
    for (const auto& [name, movers] : together) {
        // The group itself is left out, or it would be its own nearest name.
        if (name != value) others.push_back(name);
    }
    const std::string nearest = nearestName(value, others);
    const std::string alone =
        fmt::format("no other mover has the mpGroupName \"{}\", so it would start alone", excerptOf(value));
    if (nearest.empty())
        return alone + "; give the same mpGroupName to the mover that is to start with it, or take it away";
    // Where that one is alone too, the slip may be its own.
    const std::vector<std::string>& movers = together.at(nearest);
    const std::string mover = movers.front().empty() ? "that mover" : fmt::format("\"{}\"", excerptOf(movers.front()));
    // With two or more movers the nearest group is taken to be right, and only its name is
    // offered. With one, both are alone and either may be misspelt, so the message also offers to
    // change the other mover.
    return fmt::format("{}; write {}, as {} has{}", alone, excerptOf(nearest), mover,
                       movers.size() > 1 ? ""
                                         : fmt::format(", or give {} the mpGroupName {}", mover, excerptOf(value)));
}

// The callers here take an empty answer to mean that there is no name to suggest.
std::string nearestName(std::string_view wanted, std::span<const std::string> names) {
    return nearestOf(wanted, names);
}

} // namespace dz::kinds
