#include "maps/Kinds.h"

#include "platform/core/Failure.h"

#include <fmt/format.h>

#include <cctype>
#include <set>

namespace dz::bake {
namespace {

kinds::Declarations readDeclarations(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".kinds") files.insert(entry.path());
    }
    std::vector<std::string> texts;
    for (const auto& file : files) {
        std::string text;
        for (const SourceLine& line : readSource(file))
            text += line.text + "\n";
        texts.push_back(std::move(text));
    }
    std::vector<kinds::Source> sources;
    std::size_t index = 0;
    for (const auto& file : files)
        sources.push_back({file.string(), texts[index++]});
    try {
        return kinds::Declarations(sources);
    } catch (const Failure& failure) {
        throw SourceError(failure.what());
    }
}

void checkValue(const SourceLine& blame, const std::string& key, const std::string& value, const PropertyRule& rule) {
    if (const auto fault = kinds::valueFault(rule, value)) blame.fail(fmt::format("{}: {}", key, *fault));
}

// An empty default leaves the property out, as the game reads it.
bool hasDefault(const PropertyRule& rule) {
    return rule.fallback && !rule.fallback->empty();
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
    const kinds::Declarations declarations = readDeclarations(folder);
    for (const auto& [name, declared] : declarations.kinds()) {
        const SourceLine line{declared.origin.file, declared.origin.line, ""};
        const auto& layout = declared.layout;
        Kind kind{.name = name,
                  .size = readWholePair(line, layout[0], 'x'),
                  .anchor = readChoice<Anchor>(line, layout[1],
                                               {{"stand", Anchor::Stand},
                                                {"hang", Anchor::Hang},
                                                {"centre", Anchor::Centre},
                                                {"corner", Anchor::Corner},
                                                {"fill", Anchor::Fill},
                                                {"track", Anchor::Track},
                                                {"nowhere", Anchor::Nowhere}}),
                  .layer = readObjectLayer(line, layout[2]),
                  .placement = readSettings(line, std::span(layout).subspan(3)),
                  .properties = declared.properties.flattened(),
                  .starts = declared.starts};
        for (const auto& variant : declared.variants)
            kind.variants.push_back({variant.property, variant.value, readWholePair(line, variant.size, 'x')});
        kinds_.emplace(name, std::move(kind));
    }
    for (const auto& [name, script] : declarations.scripts())
        scripts_.emplace(name, script.properties.flattened());
    for (const auto& line : declarations.legend())
        legend_.push_back({line.origin.file, line.origin.line, line.text});
    for (const bool isChart : {false, true})
        tiles_[isChart] = declarations.holds(kinds::MapPart::Tile, isChart).flattened();
}

void Kinds::checkTileMarks(const SourceLine& blame, const Settings& marks, bool isChart) const {
    const PropertyRules& rules = tiles_.at(isChart);
    for (const auto& [key, value] : marks) {
        const auto rule = rules.find(key);
        if (rule == rules.end()) {
            std::vector<std::string> known;
            for (const auto& other : rules)
                known.push_back(other.first);
            blame.fail(fmt::format("a tile of {} has no property \"{}\"; write {}",
                                   isChart ? "the world map" : "a level", key, kinds::nearestName(key, known)));
        }
        checkValue(blame, key, value, rule->second);
    }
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
    // The value that the object will hold, its own or else its kind's default, as the game reads it.
    const auto valueOf = [&](const std::string& key) {
        if (const auto given = properties.find(key); given != properties.end()) return given->second;
        const auto rule = kind.properties.find(key);
        return rule != kind.properties.end() && rule->second.fallback ? *rule->second.fallback : std::string();
    };
    // The rules of every script that the object will start: those that it names, by its own value or by its kind's
    // default, and those that a value of its starts.
    PropertyRules rules = kind.properties;
    const auto addScript = [&](const std::string& name) {
        const auto script = scripts_.find(name);
        if (script == scripts_.end()) {
            std::vector<std::string> names;
            for (const auto& known : scripts_)
                names.push_back(known.first);
            blame.fail(fmt::format("unknown script \"{}\"; write {}", name, kinds::nearestName(name, names)));
        }
        rules.insert(script->second.begin(), script->second.end());
    };
    for (const auto& [key, rule] : kind.properties) {
        if (rule.type != PropertyRule::Type::Script) continue;
        if (const std::string value = valueOf(key); !value.empty()) addScript(value);
    }
    for (const kinds::Kind::Start& start : kind.starts) {
        if (valueOf(start.property) == start.value) addScript(start.script);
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
        // An empty value is written, and read as it stands, where the kind declares a default or the game needs the
        // property: leaving it out there would give the default back as the game loads the map.
        if (!value.empty() || hasDefault(rule->second) || rule->second.isRequired)
            checkValue(blame, key, value, rule->second);
    }
    // Elsewhere an empty value leaves the property out, as the game reads it too: so a door of a secret room can do
    // without the group that the room would give it.
    std::erase_if(given, [&](const auto& property) {
        const PropertyRule& rule = rules.at(property.first);
        return property.second.empty() && !hasDefault(rule) && !rule.isRequired;
    });
    for (const auto& [key, rule] : rules) {
        if (rule.isRequired && !given.contains(key)) blame.fail(fmt::format("{} needs \"{}\"", kind.name, key));
        // An empty name names nothing, as the game reads it too.
        const bool isName = rule.type == PropertyRule::Type::Object || rule.type == PropertyRule::Type::Script;
        if (rule.isRequired && isName && given.at(key).empty()) {
            blame.fail(fmt::format("{} needs \"{}\" to name {}{}", kind.name, key,
                                   rule.type == PropertyRule::Type::Script ? "a script" : "an object",
                                   rule.fallback ? ", such as " + *rule.fallback : ""));
        }
    }
    return given;
}

} // namespace dz::bake
