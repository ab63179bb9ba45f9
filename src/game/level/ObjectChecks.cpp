#include "game/level/ObjectChecks.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/LevelDetails.h"
#include "game/level/MapPartChecks.h"
#include "kinds/Declarations.h"
#include "kinds/Suggestion.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"
#include "platform/core/Utf8.h"
#include "platform/files/Files.h"
#include "util/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace dz {
namespace {

using kinds::PropertyRule;
using ostrel::ObjectRecord;
using Type = PropertyRule::Type;

// "the cannon "c1" at (120, 48)": what the editor shows of it. What a map maker wrote is quoted short and on one line.
std::string described(const ObjectRecord& object, std::string_view kind) {
    return fmt::format("the {}{} at ({}, {})", excerptOf(kind),
                       object.name.empty() ? "" : fmt::format(" \"{}\"", excerptOf(object.name)), object.x, object.y);
}

std::vector<std::string> sorted(std::set<std::string> names) {
    return {names.begin(), names.end()};
}

// What the objects of one map offer for others to name, and the names of the editor's numbers for them.
struct Offers : kinds::Offers {
    std::map<std::string, std::string, std::less<>> nameById;
};

Offers offersOf(const std::vector<ObjectRecord>& objects) {
    Offers offers;
    for (const ObjectRecord& object : objects) {
        if (!object.id.empty()) offers.nameById.emplace(object.id, object.name);
        offers.add(object.properties.text("subType", ""), object.name,
                   [&](std::string_view property) { return object.properties.text(property); });
    }
    return offers;
}

const std::set<std::string> kUnread;
const std::string kOn = "true";
const std::string kOff = "false";

bool isOff(const Properties::Value& value) {
    return value == Properties::Value(false) || value == Properties::Value(kOff);
}

// The scripts that an object starts, with the property that starts each.
using SmallScripts = std::vector<std::pair<const std::string*, const kinds::Script*>>;

class MapChecker {
public:
    explicit MapChecker(const ObjectCheckPlace& place) : place_(place) {}

    void check(std::vector<ObjectRecord>& objects, const std::string& file, const std::string& scene);

private:
    struct Map {
        std::string file;
        std::string scene;
        Offers offers;
    };

    void checkObject(ObjectRecord& object, const Map& map);
    void checkSecretArea(const ObjectRecord& object, const Map& map, const std::string& name, const std::string& value);
    void checkReference(const ObjectRecord& object, const Map& map, const std::string& name, const PropertyRule& rule,
                        const std::string& value);
    // Gives the object each property that the rules give a default and it leaves out, as the baker writes it into a
    // level; answers whether it gave any.
    bool giveDefaults(Properties& properties, const kinds::Rules& rules);
    void checkPages(const ObjectRecord& object, const Map& map, const std::string& property,
                    const kinds::Script& script);
    // The start positions of the level's map of that scene, once it has been checked; absent when there is none.
    const std::set<std::string>* arrivalsIn(const std::string& scene);
    // The names that a sceneName of that map may give, for one that lacks it.
    std::string sceneChoices(const Map& map) const {
        std::vector<std::string> scenes = place_.sceneNames();
        std::erase(scenes, map.scene);
        if (scenes.empty()) return map.scene.empty() ? "" : ", empty for the main map";
        return fmt::format(", of the level's maps: {}{}", fmt::join(scenes, " "),
                           map.scene.empty() ? "" : ", or empty for the main map");
    }
    std::string fileOf(const std::string& scene) const {
        return scene.empty() ? fmt::format("map/{}.json", place_.asset)
                             : fmt::format("map/{}-{}.json", place_.asset, scene);
    }

    const ObjectCheckPlace& place_;
    const kinds::Declarations& declarations_ = kinds::shippedDeclarations();
    // By scene; absent for a scene without a map.
    std::map<std::string, std::optional<std::set<std::string>>> arrivals_;
    std::map<std::string, std::vector<std::string>> pages_;
    // Of each kind's or script's rules, the names that have a default, with it; found once for all of its objects.
    std::map<const kinds::Rules*, std::vector<std::pair<const std::string*, const std::string*>>> defaults_;
};

void MapChecker::check(std::vector<ObjectRecord>& objects, const std::string& file, const std::string& scene) {
    const Map map{file, scene, offersOf(objects)};
    arrivals_[scene] = map.offers.startPositions;
    for (ObjectRecord& object : objects) {
        if (object.type != "sprite") continue;
        if (object.properties.has("subType")) {
            checkObject(object, map);
        } else {
            const auto where = [&] { return fmt::format("{}: {}", map.file, described(object, "invisible wall")); };
            checkPart(object.properties, kinds::MapPart::Wall, false, where, place_.asks);
        }
    }
}

void MapChecker::checkObject(ObjectRecord& object, const Map& map) {
    Properties& properties = object.properties;
    const std::string kindName = properties.text("subType", "");
    const auto refuse = [&](std::string_view property, std::string_view problem) {
        throw Failure(
            fmt::format("{}: {}: {}: {}", map.file, described(object, kindName), excerptOf(property), problem));
    };
    const kinds::Kind* kind = declarations_.kind(kindName);
    if (kind == nullptr) refuse("subType", "the game knows the kind, but nothing declares what it may hold");
    giveDefaults(properties, kind->properties);

    // The scripts that the object starts, each with the property that starts it.
    SmallScripts scripts;
    // The kind's own rule of each property, in the order of the properties, found once for both rounds below.
    std::vector<const PropertyRule*> kindRules;
    kindRules.reserve(properties.all().size());
    for (const auto& [name, value] : properties.all()) {
        const PropertyRule* rule = kindRules.emplace_back(kind->properties.find(name));
        if (rule == nullptr || rule->type != Type::Script || std::holds_alternative<bool>(value)) continue;
        // The editor's number is read as its figures, as every reader of the name reads it.
        const std::optional<std::string> text = properties.text(name);
        if (text->empty()) continue;
        const kinds::Script* script = declarations_.script(*text);
        if (script == nullptr) {
            std::vector<std::string> known;
            for (const auto& declared : declarations_.scripts())
                known.push_back(declared.first);
            refuse(name, fmt::format("there is no script \"{}\"; {}", excerptOf(*text),
                                     kinds::writeNearest(*text, kinds::nearestName(*text, known))));
        }
        scripts.push_back({&name, script});
    }
    for (const kinds::Kind::Start& start : kind->starts) {
        if (properties.text(start.property) == start.value)
            scripts.push_back({&start.property, declarations_.script(start.script)});
    }
    // A script's defaults, given after the kind's as it is the kind's values that start it, add to what the rules of
    // the kind were found for.
    bool isGiven = false;
    for (const auto& [property, script] : scripts)
        isGiven = giveDefaults(properties, script->properties) || isGiven;
    if (isGiven) {
        kindRules.clear();
        for (const auto& [name, value] : properties.all())
            kindRules.push_back(kind->properties.find(name));
    }
    // The rule of a property, given the kind's own where it is known.
    const auto ruleFrom = [&](std::string_view name, const PropertyRule* kindRule) -> const PropertyRule* {
        if (kindRule != nullptr) return kindRule;
        for (const auto& [property, script] : scripts) {
            if (const PropertyRule* rule = script->properties.find(name)) return rule;
        }
        return nullptr;
    };
    const auto ruleOf = [&](std::string_view name) { return ruleFrom(name, kind->properties.find(name)); };
    const auto eachRule = [&](const auto& visit) {
        kind->properties.forEach(visit);
        for (const auto& [property, script] : scripts)
            script->properties.forEach(visit);
    };

    std::vector<const std::string*> switchedOff;
    auto nextKindRule = kindRules.begin();
    for (const auto& [name, value] : properties.all()) {
        const PropertyRule* kindRule = *nextKindRule++;
        if (name == "subType") continue;
        const PropertyRule* rule = ruleFrom(name, kindRule);
        if (rule == nullptr) {
            std::vector<std::string> known;
            eachRule([&](const std::string& declared, const PropertyRule& /*rule*/) { known.push_back(declared); });
            const std::string nearest = kinds::nearestName(name, known);
            refuse(name, nearest.empty() ? fmt::format("a {} has no properties; take it away", kindName)
                                         : fmt::format("a {} has no such property; {}, or take it away", kindName,
                                                       kinds::writeNearest(name, nearest)));
        }
        if (const auto fault = kinds::valueFault(*rule, value)) refuse(name, *fault);
        // A switch that is on unless it says otherwise keeps its false.
        if (rule->type == Type::Switch && isOff(value) && rule->fallback != kOn) switchedOff.push_back(&name);
    }
    // Of the rules, those that the object must follow by giving the property.
    const auto eachRequired = [&](const auto& visit) {
        const auto visitEach = [&](const kinds::Rules& rules) {
            for (const std::string& name : rules.requiredNames())
                visit(name, *rules.find(name));
        };
        visitEach(kind->properties);
        for (const auto& [property, script] : scripts)
            visitEach(script->properties);
    };
    eachRequired([&](const std::string& name, const PropertyRule& rule) {
        const Properties::Value* value = properties.find(name);
        // What a level of the baker's is given where it leaves the property out; written only for a refusal.
        const auto example = [&]() -> std::string {
            if (rule.type == Type::Scene) return sceneChoices(map);
            return rule.fallback ? fmt::format(", such as {}", *rule.fallback) : "";
        };
        if (value == nullptr) refuse(name, fmt::format("a {} needs it; give it one{}", kindName, example()));
        // An empty name, or the editor's 0 for an object property that picks none, names nothing.
        const bool isName = rule.type == Type::Object || rule.type == Type::Script;
        if (isName && (*value == Properties::Value(std::string()) || *value == Properties::Value(0.0))) {
            const std::string named = rule.type == Type::Script ? "a script"
                                      : rule.kinds.empty()      ? "an object of the map"
                                                                : fmt::format("a {}", fmt::join(rule.kinds, " or "));
            refuse(name, fmt::format("it names nothing, and a {} needs it; write the name of {}{}", kindName, named,
                                     example()));
        }
    });

    // Each reader of a switch or a name then finds it in the one form.
    for (const std::string* name : switchedOff)
        properties.erase(std::string(*name));
    std::vector<std::pair<std::string, Properties::Value>> changes;
    std::vector<std::string> unnamed;
    for (const auto& [name, value] : properties.all()) {
        const PropertyRule* rule = ruleOf(name);
        if (rule == nullptr) continue;
        if (rule->type == Type::Switch) {
            const std::string& form = isOff(value) ? kOff : kOn;
            if (value != Properties::Value(form)) changes.emplace_back(name, form);
        }
        // The editor's bool for a choice of true or false is read as that choice.
        if (const auto* flag = std::get_if<bool>(&value); flag != nullptr && rule->type == Type::Choice)
            changes.emplace_back(name, *flag ? kOn : kOff);
        if (const auto* number = std::get_if<double>(&value); number != nullptr && rule->type == Type::Object) {
            // The editor writes 0 for an object property that names none.
            if (*number == 0) {
                unnamed.push_back(name);
                continue;
            }
            const auto named = map.offers.nameById.find(fmt::format("{}", *number));
            if (named == map.offers.nameById.end())
                refuse(name, fmt::format("no object has the number {}; choose one that the map holds", *number));
            changes.emplace_back(name, named->second);
        }
    }
    for (auto& [name, value] : changes)
        properties.set(name, std::move(value));
    for (const std::string& name : unnamed)
        properties.erase(name);
    for (const auto& [name, value] : properties.all()) {
        const PropertyRule* rule = ruleOf(name);
        const bool isName = rule != nullptr && rule->type != Type::Text && rule->type != Type::Number &&
                            rule->type != Type::Whole && rule->type != Type::Switch && rule->type != Type::Choice &&
                            rule->type != Type::Pairs;
        if (isName) checkReference(object, map, name, *rule, properties.text(name, ""));
    }
    for (const auto& [property, script] : scripts)
        checkPages(object, map, *property, *script);

    if (place_.asks != nullptr) {
        std::string watched = kindName;
        for (const auto& [property, script] : scripts)
            watched += " " + script->name;
        properties.watch(&(*place_.asks)[watched]);
    }
}

bool MapChecker::giveDefaults(Properties& properties, const kinds::Rules& rules) {
    auto found = defaults_.find(&rules);
    if (found == defaults_.end()) {
        found = defaults_.emplace(&rules, std::vector<std::pair<const std::string*, const std::string*>>()).first;
        rules.forEach([&](const std::string& name, const PropertyRule& rule) {
            // An empty default leaves the property out, unless the object must give it: then it is there, empty.
            if (rule.fallback && (!rule.fallback->empty() || rule.isRequired))
                found->second.emplace_back(&name, &*rule.fallback);
        });
    }
    bool isGiven = false;
    for (const auto& [name, fallback] : found->second) {
        if (properties.find(*name) != nullptr) continue;
        properties.set(*name, *fallback);
        isGiven = true;
    }
    return isGiven;
}

// A wall with notBreakable breaks only with the rest of its group, so alone in its group it would never open.
void MapChecker::checkSecretArea(const ObjectRecord& object, const Map& map, const std::string& name,
                                 const std::string& value) {
    if (object.properties.text("subType", "") != "breakableWall" || !object.properties.has("notBreakable")) return;
    const auto members = map.offers.secretAreaMembers.find(value);
    if (members != map.offers.secretAreaMembers.end() && members->second > 1) return;
    std::set<std::string> others = map.offers.secretAreas;
    others.erase(value);
    const std::string nearest = kinds::nearestName(value, sorted(others));
    throw Failure(fmt::format(
        "{}: {}: {}: no other object has the secretAreaGroupName \"{}\", and a wall with notBreakable breaks only "
        "with its group, so it would never open; {}",
        map.file, described(object, "breakableWall"), excerptOf(name), excerptOf(value),
        nearest.empty() ? std::string("give the same secretAreaGroupName to the wall that is to break it open, or take "
                                      "notBreakable away")
                        : fmt::format("{}, or take notBreakable away", kinds::writeNearest(value, nearest))));
}

void MapChecker::checkReference(const ObjectRecord& object, const Map& map, const std::string& name,
                                const PropertyRule& rule, const std::string& value) {
    const auto missing = [&](std::string_view what, const std::set<std::string>& there) {
        const std::string nearest = kinds::nearestName(value, sorted(there));
        const std::string remedy =
            nearest.empty() ? std::string("the map has none") : kinds::writeNearest(value, nearest);
        throw Failure(fmt::format("{}: {}: {}: {} \"{}\"; {}", map.file,
                                  described(object, object.properties.text("subType", "")), excerptOf(name), what,
                                  excerptOf(value), remedy));
    };
    if (const auto problem = map.offers.missing(rule, object.properties.text("subType", ""), value)) {
        throw Failure(fmt::format("{}: {}: {}: {}", map.file, described(object, object.properties.text("subType", "")),
                                  excerptOf(name), *problem));
    }
    switch (rule.type) {
    case Type::SecretArea: checkSecretArea(object, map, name, value); break;
    case Type::Scene:
        // An empty name leads to the main map, and a sub-map's own name to that sub-map.
        if (value == map.scene) {
            std::vector<std::string> scenes = place_.sceneNames();
            std::erase(scenes, map.scene);
            const std::string others =
                scenes.size() == 1 ? excerptOf(scenes.front()) : fmt::format("one of: {}", fmt::join(scenes, " "));
            throw Failure(fmt::format("{}: {}: {}: it leads back into the map it stands in; {}", map.file,
                                      described(object, object.properties.text("subType", "")), excerptOf(name),
                                      !map.scene.empty() ? fmt::format("write nothing, for the main map{}",
                                                                       scenes.empty() ? "" : ", or " + others)
                                      : scenes.empty()   ? std::string("make a map for it to lead to")
                                                         : "write " + others));
        }
        if (arrivalsIn(value) == nullptr) {
            std::vector<std::string> scenes = place_.sceneNames();
            if (!map.scene.empty()) scenes.emplace_back();
            const std::string nearest = kinds::nearestName(value, scenes);
            throw Failure(fmt::format(
                "{}: {}: {}: the level has no map {}; {}", map.file,
                described(object, object.properties.text("subType", "")), excerptOf(name), excerptOf(fileOf(value)),
                scenes.empty()
                    ? "make it, or lead back to the main map with an empty sceneName"
                    : fmt::format("write {}", nearest.empty() ? "nothing, for the main map" : excerptOf(nearest))));
        }
        break;
    case Type::StartPosition: {
        // The scene that the object leads to.
        std::string scene;
        declarations_.kind(object.properties.text("subType", ""))
            ->properties.forEach([&](const std::string& other, const PropertyRule& otherRule) {
                if (otherRule.type == Type::Scene) scene = object.properties.text(other, "");
            });
        const std::set<std::string>* arrivals = arrivalsIn(scene);
        if (arrivals != nullptr && arrivals != &kUnread && !arrivals->contains(value))
            missing(fmt::format("{} has no startPosition of the positionName", fileOf(scene)), *arrivals);
        break;
    }
    default: break;
    }
}

const std::set<std::string>* MapChecker::arrivalsIn(const std::string& scene) {
    const auto known = arrivals_.find(scene);
    if (known != arrivals_.end()) return known->second ? &*known->second : nullptr;
    // The main map's load has checked where every map that it leads to leads, this one among them; a sub-map's load
    // need not read them again.
    if (!place_.scene.empty()) return &kUnread;
    const std::string file = fileOf(scene);
    // The whole of it is read and checked now, as the level starts, and not as the hero comes to it.
    const ostrel::MapRecord* record = place_.readMap(file);
    if (record == nullptr) {
        arrivals_[scene].reset();
        return nullptr;
    }
    SubMapRead read{.file = file, .scene = scene, .map = *record};
    for (int number = 1; number <= record->layerCount(); ++number) {
        for (const auto& object : record->layer(number).objects) {
            read.objects.push_back(*object);
            read.objects.back().layer = number;
        }
    }
    arrivals_[scene].emplace();
    if (place_.onOtherMap) place_.onOtherMap(file, read.objects);
    const auto checkItsObjects = [&] { check(read.objects, file, scene); };
    if (place_.checkSubMap) {
        place_.checkSubMap(read, checkItsObjects);
    } else {
        checkItsObjects();
    }
    return &*arrivals_.at(scene);
}

void MapChecker::checkPages(const ObjectRecord& object, const Map& map, const std::string& property,
                            const kinds::Script& script) {
    if (script.pages.empty()) return;
    // Read in full, each file once, so that a slip in any of its pages refuses the level now, not as the scene plays.
    auto found = pages_.find(script.name);
    if (found == pages_.end()) found = pages_.emplace(script.name, place_.pagesOf(script.name, false)).first;
    const std::vector<std::string>& there = found->second;
    for (const std::string& page : script.pages) {
        if (std::find(there.begin(), there.end(), page) != there.end()) continue;
        throw Failure(fmt::format("{}: {}: {}: the scene {} shows the page [{}], which texts/dialogue/{}.txt lacks "
                                  "(its nearest is [{}]); give the file a page [{}]",
                                  map.file, described(object, object.properties.text("subType", "")), property,
                                  script.name, page, script.name, kinds::nearestName(page, there), page));
    }
}

} // namespace

void checkObjects(std::vector<ObjectRecord>& objects, const ObjectCheckPlace& place) {
    MapChecker(place).check(objects, place.mapFile, place.scene);
}

} // namespace dz

namespace dz {

void checkLevelObjects(
    const Level& level, std::vector<ObjectRecord>& objects, const std::string& scene,
    FunctionRef<void(SubMapRead& map, FunctionRef<void()> checkObjects)> checkSubMap,
    FunctionRef<void(const std::string& file, const std::vector<ObjectRecord>& objects)> onOtherMap) {
    App& app = level.app;
    const std::string asset = LevelDetails(app).getLevelAsset(level.worldNumber, level.levelNumber);
    const Files& files = app.runtime().files();
    const auto readMap = [&](const std::string& path) { return level.ostrel.readMapAhead(path); };
    // A folder of the player's own may hold the main map alone, and take its sub-maps from the game's.
    const auto sceneNames = [&] {
        std::set<std::string> names;
        for (const std::filesystem::path& resources : files.resourceFolders()) {
            std::error_code error;
            for (auto entry = std::filesystem::directory_iterator(resources / "map", error);
                 !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
                const std::string stem = entry->path().stem().string();
                if (entry->path().extension() == ".json" && stem.starts_with(asset + "-"))
                    names.insert(stem.substr(asset.size() + 1));
            }
        }
        return sorted(std::move(names));
    };
    const auto pagesOf = [&](const std::string& script, bool isQuick) {
        return app.localization().dialoguePages(script, isQuick);
    };
    checkObjects(objects, {.mapFile = level.mapFileName(),
                           .asset = asset,
                           .scene = scene,
                           .readMap = readMap,
                           .sceneNames = sceneNames,
                           .pagesOf = pagesOf,
                           .onOtherMap = onOtherMap,
                           .asks = app.asks,
                           .checkSubMap = checkSubMap});
}

} // namespace dz
