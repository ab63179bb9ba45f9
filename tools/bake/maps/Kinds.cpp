#include "maps/Kinds.h"

#include <fmt/format.h>

#include <cctype>

namespace dz::bake {
namespace {

// The statements of all the files. An indented line continues the one above.
std::vector<SourceLine> readStatements(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".kinds") files.insert(entry.path());
    }
    std::vector<SourceLine> statements;
    for (const auto& file : files) {
        for (SourceLine line : readSource(file)) {
            const auto words = line.words();
            if (words.empty()) continue;
            const bool continues = line.text.front() == ' ' && !statements.empty();
            line.text = fmt::format(" {}", fmt::join(words, " "));
            if (continues) {
                statements.back().text += line.text;
            } else {
                statements.push_back(line);
            }
        }
    }
    return statements;
}

// Reads name[:type][=fallback][!].
std::pair<std::string, PropertyRule> readRule(const SourceLine& line, std::string word) {
    using enum PropertyRule::Type;
    PropertyRule rule;
    rule.isRequired = word.ends_with('!');
    if (rule.isRequired) word.pop_back();
    const auto sides = splitAt(word, '=');
    if (sides.size() > 1) rule.fallback = sides[1];
    const auto parts = splitAt(sides[0], ':');
    if (parts.size() > 1 && parts[1].find('|') != std::string::npos) {
        rule.type = Choice;
        rule.choices = splitAt(parts[1], '|');
    } else if (parts.size() > 1) {
        rule.type = readChoice<PropertyRule::Type>(line, parts[1],
                                                   {{"number", Number}, {"object", ObjectName}, {"script", Script}});
    }
    return {parts[0], rule};
}

void checkValue(const SourceLine& blame, const std::string& key, const std::string& value, const PropertyRule& rule) {
    if (rule.type == PropertyRule::Type::Number) blame.toNumber(value);
    if (rule.type == PropertyRule::Type::Choice && std::count(rule.choices.begin(), rule.choices.end(), value) == 0) {
        blame.fail(fmt::format("{} is \"{}\", expected one of: {}", key, value, fmt::join(rule.choices, " ")));
    }
}

} // namespace

Cell Kind::sizeFor(const Settings& given) const {
    for (const Variant& variant : variants) {
        const auto found = given.find(variant.property);
        if (found != given.end() && found->second == variant.value) return variant.size;
    }
    return size;
}

Kinds::Kinds(const std::filesystem::path& folder) {
    const std::vector<SourceLine> statements = readStatements(folder);
    for (const SourceLine& line : statements) {
        const auto words = line.words();
        if (words.size() < 2) line.fail("expected kind, variant, set, script or legend, and a name");
        if (words[0] == "set") sets_[words[1]] = readRules(line, std::span(words).subspan(2));
    }
    for (const SourceLine& line : statements) {
        const auto words = line.words();
        if (words[0] == "kind") {
            readKind(line, std::span(words).subspan(1));
        } else if (words[0] == "variant") {
            readVariant(line, std::span(words).subspan(1));
        } else if (words[0] == "script") {
            scripts_[words[1]] = readRules(line, std::span(words).subspan(2));
        } else if (words[0] == "legend") {
            legend_.push_back(line);
        } else if (words[0] != "set") {
            line.fail(fmt::format("unknown statement \"{}\"", words[0]));
        }
    }
}

void Kinds::readKind(const SourceLine& line, std::span<const std::string> words) {
    const auto colon = std::find(words.begin(), words.end(), ":");
    if (colon - words.begin() < 4)
        line.fail("expected: kind NAME WIDTHxHEIGHT ANCHOR LAYER [PLACEMENT] [: PROPERTIES]");
    std::vector<std::string> rules(colon == words.end() ? colon : colon + 1, words.end());
    rules.insert(rules.begin(), "+sprite");
    const Kind kind{.name = words[0],
                    .size = readWholePair(line, words[1], 'x'),
                    .anchor = readChoice<Anchor>(line, words[2],
                                                 {{"stand", Anchor::Stand},
                                                  {"hang", Anchor::Hang},
                                                  {"centre", Anchor::Centre},
                                                  {"corner", Anchor::Corner},
                                                  {"fill", Anchor::Fill},
                                                  {"track", Anchor::Track},
                                                  {"nowhere", Anchor::Nowhere}}),
                    .layer = readObjectLayer(line, words[3]),
                    .placement = readSettings(line, {words.begin() + 4, colon}),
                    .properties = readRules(line, rules)};
    if (!kinds_.emplace(kind.name, kind).second) line.fail(fmt::format("{} is described twice", kind.name));
}

void Kinds::readVariant(const SourceLine& line, std::span<const std::string> words) {
    const auto kind = kinds_.find(words[0]);
    const auto sides = splitAt(words.size() == 3 ? words[1] : "", '=');
    if (kind == kinds_.end() || sides.size() != 2)
        line.fail("expected, after its kind: variant KIND PROPERTY=VALUE WIDTHxHEIGHT");
    kind->second.variants.push_back({sides[0], sides[1], readWholePair(line, words[2], 'x')});
}

PropertyRules Kinds::readRules(const SourceLine& line, std::span<const std::string> words) const {
    PropertyRules rules;
    for (const std::string& word : words) {
        if (!word.starts_with('+')) {
            const auto [name, rule] = readRule(line, word);
            rules[name] = rule;
        } else if (const auto set = sets_.find(word.substr(1)); set != sets_.end()) {
            rules.insert(set->second.begin(), set->second.end());
        } else {
            line.fail(fmt::format("unknown set \"{}\"", word));
        }
    }
    return rules;
}

const Kind& Kinds::kind(const SourceLine& blame, std::string_view name) const {
    const auto found = kinds_.find(name);
    if (found != kinds_.end()) return found->second;
    // A line that starts with its place or its settings, as one copied from the editor's properties, lacks its kind.
    constexpr std::string_view kExample = "such as heart 12,7 or patrolBot 12,7 directionX=1";
    const std::size_t equals = name.find('=');
    if (name.starts_with("subType=") && name.size() > equals + 1) {
        blame.fail(fmt::format("write the subType alone, as {}, where \"{}\" is", name.substr(equals + 1), name));
    }
    if (name.starts_with("subType=")) {
        blame.fail(fmt::format("the subType is empty; a new object needs the name of its kind first, {}", kExample));
    }
    if (equals != std::string_view::npos || name.starts_with('@') ||
        (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) != 0)) {
        blame.fail(fmt::format("the line starts with \"{}\" and names no subType; a new object needs the name of its "
                               "kind first, {}",
                               name, kExample));
    }
    blame.fail(fmt::format("unknown subType \"{}\"", name));
}

PropertyRules Kinds::rulesFor(const SourceLine& blame, const Kind& kind, const Settings& properties) const {
    PropertyRules rules = kind.properties;
    for (const auto& [key, value] : properties) {
        const auto rule = kind.properties.find(key);
        if (rule == kind.properties.end() || rule->second.type != PropertyRule::Type::Script || value.empty()) continue;
        const auto script = scripts_.find(value);
        if (script == scripts_.end()) blame.fail(fmt::format("unknown script \"{}\"", value));
        rules.insert(script->second.begin(), script->second.end());
    }
    return rules;
}

Settings Kinds::complete(const SourceLine& blame, const Kind& kind, Settings given) const {
    const PropertyRules rules = rulesFor(blame, kind, given);
    for (const auto& [key, rule] : rules) {
        if (rule.fallback) given.emplace(key, *rule.fallback);
    }
    for (const auto& [key, value] : given) {
        const auto rule = rules.find(key);
        if (rule == rules.end()) {
            std::string known;
            for (const auto& other : rules)
                known += " " + other.first;
            blame.fail(fmt::format("{} has no property \"{}\"; it has:{}", kind.name, key, known));
        }
        if (!value.empty()) checkValue(blame, key, value, rule->second);
    }
    // An empty value withdraws a fallback, unless the game needs the property to be there.
    std::erase_if(
        given, [&](const auto& property) { return property.second.empty() && !rules.at(property.first).isRequired; });
    for (const auto& [key, rule] : rules) {
        if (rule.isRequired && !given.contains(key)) blame.fail(fmt::format("{} needs \"{}\"", kind.name, key));
    }
    return given;
}

} // namespace dz::bake
