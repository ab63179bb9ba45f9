#include "kinds/Declarations.h"

#include "platform/core/Failure.h"
#include "platform/core/Nearest.h"
#include "platform/files/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace dz::kinds {
namespace {

struct Statement {
    Origin origin;
    std::vector<std::string> words;

    [[noreturn]] void fail(std::string_view message) const {
        throw Failure(fmt::format("{}:{}: {}", origin.file, origin.line, message));
    }
};

// The statements of all the files. An indented line continues the one above.
std::vector<Statement> readStatements(std::span<const Source> sources) {
    std::vector<Statement> statements;
    for (const Source& source : sources) {
        std::string_view rest = source.text;
        if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
        for (int number = 1; !rest.empty(); ++number) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            const Origin origin{source.name, number};
            auto words = wordsOf(line);
            if (!words) Statement{origin, {}}.fail("a quote is left open");
            if (words->empty()) continue;
            const bool continues = (line.front() == ' ' || line.front() == '\t') && !statements.empty();
            if (continues) {
                statements.back().words.insert(statements.back().words.end(), words->begin(), words->end());
            } else {
                statements.push_back({origin, std::move(*words)});
            }
        }
    }
    return statements;
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Kinds that rules name, with where each is named, to be found once every kind is read.
using KindsNamed = std::vector<std::pair<const Statement*, std::string>>;

// Reads name[:type[:kind|kind...]][=fallback][!].
std::pair<std::string, PropertyRule> readRule(const Statement& statement, std::string word, KindsNamed& kindsNamed) {
    using enum PropertyRule::Type;
    PropertyRule rule;
    rule.isRequired = word.ends_with('!');
    if (rule.isRequired) word.pop_back();
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos) rule.fallback = word.substr(equals + 1);
    const auto parts = splitAt(std::string_view(word).substr(0, equals), ':');
    if (parts.size() > 1 && parts[1].find('|') != std::string::npos) {
        // A leading bar lets a choice stand alone: |bgBoss. The word number among them takes any number.
        rule.type = Choice;
        for (std::string& choice : splitAt(std::string_view(parts[1]).substr(parts[1].starts_with('|') ? 1 : 0), '|')) {
            if (choice.empty()) statement.fail(fmt::format("{}: a choice is empty", parts[0]));
            if (choice == "number") {
                rule.orNumber = true;
            } else {
                rule.choices.push_back(std::move(choice));
            }
        }
    } else if (parts.size() > 1) {
        static constexpr std::pair<std::string_view, PropertyRule::Type> kTypes[] = {
            {"number", Number},         {"switch", Switch},
            {"whole", Whole},           {"object", Object},
            {"group", Group},           {"members", Members},
            {"secretArea", SecretArea}, {"script", Script},
            {"scene", Scene},           {"startPosition", StartPosition},
            {"pairs", Pairs},           {"numbers", Numbers},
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
    if (parts.size() > 2 && (rule.type != Object || parts.size() > 3 || parts[2].empty()))
        statement.fail(fmt::format("found \"{}\", expected name:object:KIND or name:object:KIND|KIND...", word));
    if (parts.size() > 2) rule.kinds = splitAt(parts[2], '|');
    for (const std::string& kind : rule.kinds)
        kindsNamed.emplace_back(&statement, kind);
    if (rule.fallback && !rule.fallback->empty()) {
        if (const auto fault = valueFault(rule, *rule.fallback))
            statement.fail(fmt::format("{}={}: {}", parts[0], *rule.fallback, *fault));
    }
    return {parts[0], rule};
}

Rules readRules(const Statement& statement, std::span<const std::string> words,
                const std::map<std::string, std::shared_ptr<const PropertyRules>, std::less<>>& sets,
                KindsNamed& kindsNamed) {
    using enum PropertyRule::Type;
    PropertyRules own;
    std::vector<std::shared_ptr<const PropertyRules>> taken;
    for (const std::string& word : words) {
        if (!word.starts_with('+')) {
            auto [name, rule] = readRule(statement, word, kindsNamed);
            own[name] = std::move(rule);
        } else if (const auto set = sets.find(std::string_view(word).substr(1)); set != sets.end()) {
            taken.push_back(set->second);
        } else {
            statement.fail(fmt::format("unknown set \"{}\"", word));
        }
    }
    // A start position where nothing names a scene is one of the object's own map.
    const auto isScene = [](const auto& rule) { return rule.second.type == Scene; };
    if (std::none_of(own.begin(), own.end(), isScene) && std::none_of(taken.begin(), taken.end(), [&](const auto& set) {
            return std::any_of(set->begin(), set->end(), isScene);
        })) {
        for (auto& [name, rule] : own) {
            if (rule.type == StartPosition) rule.type = OwnStartPosition;
        }
    }
    return {std::move(own), std::move(taken)};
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
    const auto* part = words.size() < 2 ? std::end(kParts)
                                        : std::find_if(std::begin(kParts), std::end(kParts),
                                                       [&](const auto& known) { return known.first == words[1]; });
    if ((words.empty() || (words[0] != "level" && words[0] != "chart")) || part == std::end(kParts))
        statement.fail("expected: holds level|chart map|tileset|layer|tile|wall [PROPERTIES]");
    const std::pair key{words[0] == "chart", part->second};
    if (holds.contains(key)) statement.fail(fmt::format("holds {} {} is described twice", words[0], words[1]));
    holds.emplace(key, readRules(statement, words.subspan(2), sets, kindsNamed));
}

} // namespace

std::optional<std::vector<std::string>> wordsOf(std::string_view line) {
    std::vector<std::string> found;
    bool inWord = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!inWord && line.substr(i).starts_with("//")) break;
        if (!inQuotes && std::isspace(static_cast<unsigned char>(line[i])) != 0) {
            inWord = false;
            continue;
        }
        if (!inWord) found.emplace_back();
        inWord = true;
        if (line[i] == '"') {
            inQuotes = !inQuotes;
        } else {
            found.back() += line[i];
        }
    }
    if (inQuotes) return {};
    return found;
}

Declarations::Declarations(std::span<const Source> sources) {
    const std::vector<Statement> statements = readStatements(sources);
    KindsNamed kindsNamed;
    for (const Statement& statement : statements) {
        const auto& words = statement.words;
        if (words.size() < 2)
            statement.fail("expected kind, variant, set, script, pages, starts, legend or holds, and a name");
        if (words[0] == "set") {
            sets_[words[1]] = std::make_shared<const PropertyRules>(
                readRules(statement, std::span(words).subspan(2), sets_, kindsNamed).flattened());
        }
    }
    for (const Statement& statement : statements) {
        const auto& words = statement.words;
        const std::span<const std::string> rest = std::span(words).subspan(1);
        if (words[0] == "kind") {
            const auto colon = std::find(rest.begin(), rest.end(), ":");
            if (colon - rest.begin() < 4)
                statement.fail("expected: kind NAME WIDTHxHEIGHT ANCHOR LAYER [PLACEMENT] [: PROPERTIES]");
            std::vector<std::string> rules(colon == rest.end() ? colon : colon + 1, rest.end());
            rules.insert(rules.begin(), "+sprite");
            Kind kind{.name = rest[0],
                      .origin = statement.origin,
                      .layout = {rest.begin() + 1, colon},
                      .properties = readRules(statement, rules, sets_, kindsNamed)};
            if (kinds_.contains(kind.name)) statement.fail(fmt::format("{} is described twice", kind.name));
            kinds_.emplace(kind.name, std::move(kind));
        } else if (words[0] == "variant") {
            const auto kind = kinds_.find(rest[0]);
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
            script->second.pages.insert(script->second.pages.end(), rest.begin() + 1, rest.end());
        } else if (words[0] == "starts") {
            const auto kind = kinds_.find(rest[0]);
            const auto sides = splitAt(rest.size() == 3 ? rest[1] : "", '=');
            if (kind == kinds_.end() || sides.size() != 2 || !scripts_.contains(rest.back()))
                statement.fail("expected, after its kind and script: starts KIND PROPERTY=VALUE SCRIPT");
            kind->second.starts.push_back({sides[0], sides[1], rest[2]});
        } else if (words[0] == "legend") {
            std::string text;
            for (const std::string& word : words)
                text += " " + word;
            legend_.push_back({statement.origin, text});
        } else if (words[0] == "holds") {
            readHolds(statement, rest, sets_, kindsNamed, holds_);
        } else if (words[0] != "set") {
            statement.fail(fmt::format("unknown statement \"{}\"", words[0]));
        }
    }
    for (const auto& [statement, kind] : kindsNamed) {
        if (!kinds_.contains(kind))
            statement->fail(fmt::format("an object names the kind \"{}\", which is not there", kind));
    }
}

Rules::Rules(PropertyRules own, std::vector<std::shared_ptr<const PropertyRules>> sets)
    : own_(std::move(own)), sets_(std::move(sets)) {}

const PropertyRule* Rules::find(std::string_view name) const {
    if (const auto rule = own_.find(name); rule != own_.end()) return &rule->second;
    for (const auto& set : sets_) {
        if (const auto rule = set->find(name); rule != set->end()) return &rule->second;
    }
    return nullptr;
}

PropertyRules Rules::flattened() const {
    PropertyRules all;
    forEach([&](const std::string& name, const PropertyRule& rule) { all.emplace(name, rule); });
    return all;
}

const Rules& Declarations::holds(MapPart part, bool isChart) const {
    static const Rules kNothing;
    const auto found = holds_.find({isChart, part});
    return found == holds_.end() ? kNothing : found->second;
}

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

std::optional<std::string> valueFault(const PropertyRule& rule, const Properties::Value& value) {
    using enum PropertyRule::Type;
    const auto* text = std::get_if<std::string>(&value);
    const auto* number = std::get_if<double>(&value);
    const auto* flag = std::get_if<bool>(&value);
    const std::string given = text != nullptr     ? *text
                              : number != nullptr ? fmt::format("{}", *number)
                                                  : std::string(*flag ? "true" : "false");
    switch (rule.type) {
    case Number:
    case Whole: {
        const std::string_view example = rule.type == Whole ? "such as 2 or -1" : "such as 2 or -0.5";
        const std::optional<double> read = number != nullptr ? *number
                                           : text != nullptr ? parseNumber(*text)
                                                             : std::nullopt;
        if (read && (text == nullptr || !text->empty())) {
            if (rule.type == Number) return {};
            if (std::abs(*read) > std::numeric_limits<int>::max())
                return fmt::format("\"{}\" is too large a number; write one {}", given, example);
            if (*read != std::trunc(*read))
                return fmt::format("\"{}\" is not a whole number; write {} or {}", given, std::floor(*read),
                                   std::ceil(*read));
            return {};
        }
        if (flag != nullptr) return fmt::format("it is a switch, and must be a number; write one, {}", example);
        if (text->empty()) return fmt::format("it is empty, and must be a number; write one, {}", example);
        if (std::string pointed = *text; std::replace(pointed.begin(), pointed.end(), ',', '.'), parseNumber(pointed))
            return fmt::format("\"{}\" is not a number; write \"{}\", with a point", *text, pointed);
        return fmt::format("\"{}\" is not a number; write one in figures, {}", *text, example);
    }
    case Switch:
        if (flag != nullptr || (text != nullptr && (*text == "true" || *text == "false"))) return {};
        return fmt::format("\"{}\" is not a switch; write true or false", given);
    case Choice: {
        // The editor's bool is the choice true or false, and its number the choice in figures.
        if (std::count(rule.choices.begin(), rule.choices.end(), given) > 0) return {};
        if (rule.orNumber && flag == nullptr && (number != nullptr || (!given.empty() && parseNumber(given))))
            return {};
        return fmt::format("\"{}\" is none of its choices; write {}{}{}", given, rule.orNumber ? "a number or " : "",
                           rule.choices.size() == 1 ? "" : "one of: ", fmt::join(rule.choices, " "));
    }
    case Pairs: {
        const auto isPairs = [&] {
            const auto isPair = [](const nlohmann::json& pair) {
                return pair.is_array() && pair.size() == 2 && pair[0].is_number() && pair[1].is_number();
            };
            try {
                const nlohmann::json read = parseJson(given);
                return read.is_array() && std::all_of(read.begin(), read.end(), isPair);
            } catch (const Failure&) {
                return false;
            }
        };
        if (flag == nullptr && isPairs()) return {};
        return fmt::format("\"{}\" is not a list of pairs of numbers; write one such as [[0,32],[5,30]]", given);
    }
    case Object:
        // The editor names an object by its number, which whoever knows the map turns into a name.
        if (flag == nullptr) return {};
        return "it is a switch, and must name an object; write that object's name";
    case Numbers: return listFault(value);
    case Text: return {};
    case Group:
    case Members:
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

void Offers::add(std::string_view kind, const std::string& name,
                 const std::function<std::optional<std::string>(std::string_view property)>& text) {
    if (!name.empty()) names[name].emplace_back(kind);
    if (auto group = text("groupName")) ++groups[*group];
    if (auto group = text("updateGroupName")) ++members[*group];
    if (kind == "breakableWall") {
        if (auto area = text("secretAreaGroupName")) secretAreas.insert(*area);
    }
    if (kind == "startPosition") startPositions.insert(text("positionName").value_or(""));
}

std::optional<std::string> Offers::missing(const PropertyRule& rule, std::string_view kind,
                                           const std::string& value) const {
    const auto remedy = [&](const std::vector<std::string>& there) {
        const std::string nearest = nearestName(value, there);
        return nearest.empty() ? std::string("the map has none") : fmt::format("write {}", nearest);
    };
    const auto lacking = [&](std::string_view what, const std::set<std::string>& there) -> std::optional<std::string> {
        if (there.contains(value)) return {};
        return fmt::format("{} \"{}\"; {}", what, value, remedy({there.begin(), there.end()}));
    };
    // A group that the updaters and their members spell apart is blamed on the side that fewer objects give, which is
    // where the slip lies; the other side's own check names it there. Of as many, the first object met is.
    const auto lackingGroup = [&](std::string_view what, const std::map<std::string, int, std::less<>>& ours,
                                  const std::map<std::string, int, std::less<>>& there) -> std::optional<std::string> {
        if (there.contains(value)) return {};
        std::vector<std::string> names;
        for (const auto& [name, count] : there)
            names.push_back(name);
        const std::string nearest = nearestName(value, names);
        const auto given = ours.find(value);
        if (!nearest.empty() && !ours.contains(nearest) && given != ours.end() && given->second > there.at(nearest))
            return {};
        return fmt::format("{} \"{}\"; {}", what, value, remedy(names));
    };
    switch (rule.type) {
    case PropertyRule::Type::Object: {
        if (value.empty()) return {};
        // Only an object of a kind that the property may name is found there as the level plays.
        const auto fits = [&](const std::vector<std::string>& kinds) {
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
        const std::string other = named == names.end() ? ""
                                  : named->second.front().empty()
                                      ? ", which is a wall's"
                                      : fmt::format(", which is a {}'s", named->second.front());
        return fmt::format("no {} has the name \"{}\"{}; {}", what, value, other, remedy(there));
    }
    case PropertyRule::Type::Group: return lackingGroup("no updater has the groupName", members, groups);
    case PropertyRule::Type::Members: return lackingGroup("no object has the updateGroupName", groups, members);
    case PropertyRule::Type::SecretArea:
        // A breakable wall makes the secret area that it names.
        if (kind == "breakableWall") return {};
        return lacking("no breakable wall has the secretAreaGroupName", secretAreas);
    case PropertyRule::Type::OwnStartPosition: return lacking("no startPosition has the positionName", startPositions);
    default: return {};
    }
}

std::string nearestName(std::string_view wanted, std::span<const std::string> names) {
    return nearestOf(wanted, names);
}

} // namespace dz::kinds
