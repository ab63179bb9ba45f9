#include "game/level/ObjectChecks.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/LevelDetails.h"
#include "kinds/Declarations.h"
#include "ostrel/map/JsonMap.h"
#include "ostrel/map/JsonValues.h"
#include "ostrel/map/MapFile.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "util/Localization.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace dz {
namespace {

using kinds::PropertyRule;
using ostrel::ObjectRecord;
using Type = PropertyRule::Type;

// "the cannon "c1" at (120, 48)": what the editor shows of it.
std::string described(const ObjectRecord& object, std::string_view kind) {
    return fmt::format("the {}{} at ({}, {})", kind, object.name.empty() ? "" : fmt::format(" \"{}\"", object.name),
                       object.x, object.y);
}

std::vector<std::string> sorted(std::set<std::string> names) {
    return {names.begin(), names.end()};
}

// What the objects of one map offer for others to name.
struct Offers {
    std::set<std::string> names;
    std::set<std::string> groups;      // of updaters
    std::set<std::string> members;     // groups that objects join
    std::set<std::string> secretAreas; // of breakable walls
    std::set<std::string> startPositions;
    std::map<std::string, std::string, std::less<>> nameById;
};

Offers offersOf(const std::vector<ObjectRecord>& objects) {
    Offers offers;
    for (const ObjectRecord& object : objects) {
        if (!object.name.empty()) offers.names.insert(object.name);
        if (!object.id.empty()) offers.nameById.emplace(object.id, object.name);
        const Properties& properties = object.properties;
        const std::string kind = properties.text("subType", "");
        if (auto group = properties.text("groupName")) offers.groups.insert(*group);
        if (auto group = properties.text("updateGroupName")) offers.members.insert(*group);
        if (kind == "breakableWall") {
            if (auto area = properties.text("secretAreaGroupName")) offers.secretAreas.insert(*area);
        }
        if (kind == "startPosition") offers.startPositions.insert(properties.text("positionName", ""));
    }
    return offers;
}

// The text of a map without the lists of its tile layers' cells, which are most of it and of no concern here. A list
// that holds anything but numbers is kept.
std::string withoutCells(std::string_view text) {
    constexpr std::string_view kCells = "data\"";
    const auto isBlank = [](char letter) {
        return letter == ' ' || letter == '\n' || letter == '\r' || letter == '\t';
    };
    std::string kept;
    kept.reserve(text.size() / 4);
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char letter = text[i++];
        kept += letter;
        if (inString) {
            if (letter == '\\' && i < text.size()) kept += text[i++];
            inString = letter != '"';
            continue;
        }
        inString = letter == '"';
        if (!inString || text.substr(i, kCells.size()) != kCells) continue;
        std::size_t at = i + kCells.size();
        while (at < text.size() && isBlank(text[at]))
            ++at;
        if (at >= text.size() || text[at++] != ':') continue;
        while (at < text.size() && isBlank(text[at]))
            ++at;
        if (at >= text.size() || text[at] != '[') continue;
        const std::size_t end = text.find_first_of("]\"[{", at + 1);
        if (end == std::string_view::npos || text[end] != ']') continue;
        kept.append(kCells).append(":[]");
        i = end + 1;
        inString = false;
    }
    return kept;
}

// The objects of a map, read as the editor writes it. A map that this does not read is read in full, which names its
// fault.
std::vector<ObjectRecord> objectsIn(std::string_view text, const std::string& file) {
    using nlohmann::json;
    const json map = json::parse(withoutCells(text), nullptr, false);
    std::vector<ObjectRecord> objects;
    const json* layers = map.is_object() ? ostrel::memberOf(map, "layers") : nullptr;
    bool isPlain = layers != nullptr && layers->is_array();
    for (std::size_t i = 0; isPlain && i < layers->size(); ++i) {
        const json* found = (*layers)[i].is_object() ? ostrel::memberOf((*layers)[i], "objects") : nullptr;
        if (found == nullptr) continue;
        isPlain = found->is_array();
        for (std::size_t j = 0; isPlain && j < found->size(); ++j) {
            const json& entry = (*found)[j];
            const json* properties = entry.is_object() ? ostrel::memberOf(entry, "properties") : nullptr;
            isPlain =
                entry.is_object() && !entry.contains("template") && (properties == nullptr || properties->is_object());
            if (!isPlain) break;
            ObjectRecord& object = objects.emplace_back();
            ostrel::readObjectFields(ostrel::plainValuesOf(entry), file, object);
            if (properties == nullptr) continue;
            object.properties = ostrel::plainValuesOf(*properties);
            for (const auto& [name, value] : properties->items()) {
                if (value.is_structured()) object.properties.set(name, value.dump());
            }
        }
    }
    if (!isPlain) {
        try {
            objects.clear();
            for (const ostrel::LayerRecord& layer : ostrel::readJsonMap(text, "map").map.layers) {
                for (const auto& object : layer.objects)
                    objects.push_back(*object);
            }
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}", file, failure.what()));
        }
    }
    std::erase_if(objects, [](const ObjectRecord& object) { return object.type != "sprite"; });
    return objects;
}

const std::set<std::string> kUnread;
const std::string kOn = "true";
const std::string kOff = "false";

// The scripts that an object starts, with the property that starts each.
using SmallScripts = std::vector<std::pair<const std::string*, const kinds::Script*>>;

class MapChecker {
public:
    explicit MapChecker(const ObjectCheckPlace& place) : place_(place) {}

    void check(std::vector<ObjectRecord>& objects, const std::string& file, const std::string& scene, bool isLoaded);

private:
    struct Map {
        std::string file;
        std::string scene;
        Offers offers;
    };

    void checkObject(ObjectRecord& object, const Map& map, bool isLoaded);
    void checkReference(const ObjectRecord& object, const Map& map, const std::string& name, const PropertyRule& rule,
                        const std::string& value);
    void checkPages(const ObjectRecord& object, const Map& map, const std::string& property,
                    const kinds::Script& script);
    // The start positions of the level's map of that scene, once it has been checked; absent when there is none.
    const std::set<std::string>* arrivalsIn(const std::string& scene);
    std::string fileOf(const std::string& scene) const {
        return scene.empty() ? fmt::format("map/{}.json", place_.asset)
                             : fmt::format("map/{}-{}.json", place_.asset, scene);
    }

    const ObjectCheckPlace& place_;
    const kinds::Declarations& declarations_ = kinds::shippedDeclarations();
    // By scene; absent for a scene without a map.
    std::map<std::string, std::optional<std::set<std::string>>> arrivals_;
    std::map<std::string, std::vector<std::string>> pages_;
};

void MapChecker::check(std::vector<ObjectRecord>& objects, const std::string& file, const std::string& scene,
                       bool isLoaded) {
    const Map map{file, scene, offersOf(objects)};
    arrivals_[scene] = map.offers.startPositions;
    for (ObjectRecord& object : objects) {
        if (object.type == "sprite" && object.properties.has("subType")) checkObject(object, map, isLoaded);
    }
}

void MapChecker::checkObject(ObjectRecord& object, const Map& map, bool isLoaded) {
    Properties& properties = object.properties;
    const std::string kindName = properties.text("subType", "");
    const auto refuse = [&](std::string_view property, std::string_view problem) {
        throw Failure(fmt::format("{}: {}: {}: {}", map.file, described(object, kindName), property, problem));
    };
    const kinds::Kind* kind = declarations_.kind(kindName);
    if (kind == nullptr) refuse("subType", "the game knows the kind, but nothing declares what it may hold");

    // The scripts that the object starts, each with the property that starts it.
    SmallScripts scripts;
    for (const auto& [name, value] : properties.all()) {
        const auto rule = kind->properties.find(name);
        const auto* text = std::get_if<std::string>(&value);
        if (rule == kind->properties.end() || rule->second.type != Type::Script || text == nullptr || text->empty())
            continue;
        const kinds::Script* script = declarations_.script(*text);
        if (script == nullptr) {
            std::vector<std::string> known;
            for (const auto& declared : declarations_.scripts())
                known.push_back(declared.first);
            refuse(name, fmt::format("there is no script \"{}\"; write {}", *text, kinds::nearestName(*text, known)));
        }
        scripts.push_back({&name, script});
    }
    for (const kinds::Kind::Start& start : kind->starts) {
        if (properties.text(start.property) == start.value)
            scripts.push_back({&start.property, declarations_.script(start.script)});
    }
    const auto ruleOf = [&](std::string_view name) -> const PropertyRule* {
        if (const auto rule = kind->properties.find(name); rule != kind->properties.end()) return &rule->second;
        for (const auto& [property, script] : scripts) {
            if (const auto rule = script->properties.find(name); rule != script->properties.end()) return &rule->second;
        }
        return nullptr;
    };
    const auto eachRule = [&](const auto& visit) {
        for (const auto& [name, rule] : kind->properties)
            visit(name, rule);
        for (const auto& [property, script] : scripts) {
            for (const auto& [name, rule] : script->properties)
                visit(name, rule);
        }
    };

    std::vector<const std::string*> switchedOff;
    for (const auto& [name, value] : properties.all()) {
        if (name == "subType") continue;
        const PropertyRule* rule = ruleOf(name);
        if (rule == nullptr) {
            std::vector<std::string> known;
            eachRule([&](const std::string& declared, const PropertyRule& /*rule*/) { known.push_back(declared); });
            const std::string nearest = kinds::nearestName(name, known);
            refuse(name, nearest.empty()
                             ? fmt::format("a {} has no properties; take it away", kindName)
                             : fmt::format("a {} has no such property; write {}, or take it away", kindName, nearest));
        }
        if (const auto fault = kinds::valueFault(*rule, value)) refuse(name, *fault);
        if (rule->type == Type::Switch && (value == Properties::Value(false) || value == Properties::Value(kOff)))
            switchedOff.push_back(&name);
    }
    eachRule([&](const std::string& name, const PropertyRule& rule) {
        if (rule.isRequired && properties.find(name) == nullptr)
            refuse(name, fmt::format("a {} needs it; give it one", kindName));
    });

    // Each reader of a switch or a name then finds it in the one form.
    for (const std::string* name : switchedOff)
        properties.erase(std::string(*name));
    std::vector<std::pair<std::string, Properties::Value>> changes;
    for (const auto& [name, value] : properties.all()) {
        const PropertyRule* rule = ruleOf(name);
        if (rule == nullptr) continue;
        if (rule->type == Type::Switch && value != Properties::Value(kOn)) changes.emplace_back(name, kOn);
        if (const auto* number = std::get_if<double>(&value); number != nullptr && rule->type == Type::Object) {
            const auto named = map.offers.nameById.find(fmt::format("{}", *number));
            if (named == map.offers.nameById.end())
                refuse(name, fmt::format("no object has the number {}; choose one that the map holds", *number));
            changes.emplace_back(name, named->second);
        }
    }
    for (auto& [name, value] : changes)
        properties.set(name, std::move(value));
    for (const auto& [name, value] : properties.all()) {
        const PropertyRule* rule = ruleOf(name);
        if (rule != nullptr && rule->type != Type::Text && rule->type != Type::Number && rule->type != Type::Switch &&
            rule->type != Type::Choice)
            checkReference(object, map, name, *rule, properties.text(name, ""));
    }
    for (const auto& [property, script] : scripts)
        checkPages(object, map, *property, *script);

    if (isLoaded && place_.asks != nullptr) {
        std::string watched = kindName;
        for (const auto& [property, script] : scripts)
            watched += " " + script->name;
        properties.watch(&(*place_.asks)[watched]);
    }
}

void MapChecker::checkReference(const ObjectRecord& object, const Map& map, const std::string& name,
                                const PropertyRule& rule, const std::string& value) {
    const auto missing = [&](std::string_view what, const std::set<std::string>& there) {
        const std::string nearest = kinds::nearestName(value, sorted(there));
        const std::string remedy = nearest.empty() ? std::string("the map has none") : fmt::format("write {}", nearest);
        throw Failure(fmt::format("{}: {}: {}: {} \"{}\"; {}", map.file,
                                  described(object, object.properties.text("subType", "")), name, what, value, remedy));
    };
    switch (rule.type) {
    case Type::Object:
        if (!value.empty() && !map.offers.names.contains(value)) missing("no object has the name", map.offers.names);
        break;
    case Type::Group:
        if (!map.offers.groups.contains(value)) missing("no updater has the groupName", map.offers.groups);
        break;
    case Type::Members:
        if (!map.offers.members.contains(value)) missing("no object has the updateGroupName", map.offers.members);
        break;
    case Type::SecretArea:
        if (object.properties.text("subType") != "breakableWall" && !map.offers.secretAreas.contains(value))
            missing("no breakable wall has the secretAreaGroupName", map.offers.secretAreas);
        break;
    case Type::Scene:
        if (arrivalsIn(value) == nullptr) {
            std::vector<std::string> scenes = place_.sceneNames();
            if (!map.scene.empty()) scenes.emplace_back();
            const std::string nearest = kinds::nearestName(value, scenes);
            throw Failure(fmt::format(
                "{}: {}: {}: the level has no map {}; {}", map.file,
                described(object, object.properties.text("subType", "")), name, fileOf(value),
                scenes.empty() ? "make it, or lead back to the main map with an empty sceneName"
                               : fmt::format("write {}", nearest.empty() ? "nothing, for the main map" : nearest)));
        }
        break;
    case Type::StartPosition: {
        // The scene that the object leads to.
        std::string scene;
        for (const auto& [other, otherRule] : declarations_.kind(object.properties.text("subType", ""))->properties) {
            if (otherRule.type == Type::Scene) scene = object.properties.text(other, "");
        }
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
    // The main map's load checked every map that it leads to, and the maps that they lead to, with this one among
    // them; a sub-map's load need not read them again.
    if (!place_.scene.empty()) return &kUnread;
    const std::string file = fileOf(scene);
    const std::optional<std::string> text = place_.readMap(file);
    auto& arrivals = arrivals_[scene];
    if (!text) return nullptr;
    std::vector<ObjectRecord> objects = objectsIn(*text, file);
    // Its objects are held to the same rules now, rather than when the hero first walks in. Its start positions are
    // known before its exits are checked, so that two maps that lead to each other are read once each.
    arrivals = offersOf(objects).startPositions;
    check(objects, file, scene, false);
    return &*arrivals_.at(scene);
}

void MapChecker::checkPages(const ObjectRecord& object, const Map& map, const std::string& property,
                            const kinds::Script& script) {
    if (script.pages.empty()) return;
    auto found = pages_.find(script.name);
    if (found == pages_.end()) found = pages_.emplace(script.name, place_.pagesOf(script.name)).first;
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
    MapChecker(place).check(objects, place.mapFile, place.scene, true);
}

} // namespace dz

namespace dz {

void checkLevelObjects(const Level& level, std::vector<ObjectRecord>& objects, const std::string& scene) {
    App& app = level.app;
    const std::string asset = LevelDetails(app).getLevelAsset(level.worldNumber, level.levelNumber);
    const Files& files = app.runtime().files();
    const auto readMap = [&](const std::string& path) {
        return files.readIfPresent(Folder::Resource, path, ostrel::kLargestMapBytes);
    };
    const auto sceneNames = [&] {
        std::vector<std::string> names;
        const std::filesystem::path folder =
            files.locate(Folder::Resource, fmt::format("map/{}.json", asset)).parent_path();
        std::error_code error;
        for (auto entry = std::filesystem::directory_iterator(folder, error);
             !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            const std::string stem = entry->path().stem().string();
            if (entry->path().extension() == ".json" && stem.starts_with(asset + "-"))
                names.push_back(stem.substr(asset.size() + 1));
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto pagesOf = [&](const std::string& script) { return app.localization().dialoguePages(script); };
    checkObjects(objects, {.mapFile = level.mapFileName(),
                           .asset = asset,
                           .scene = scene,
                           .readMap = readMap,
                           .sceneNames = sceneNames,
                           .pagesOf = pagesOf,
                           .asks = app.asks});
}

} // namespace dz
