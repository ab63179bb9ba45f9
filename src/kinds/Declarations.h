#pragma once

#include "platform/core/Properties.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a map may hold: its kinds of object, the properties of each and the scripts that they may start. The baker and
// the game read the same declarations, so that a map is held to one set of rules wherever it is read.
namespace dz::kinds {

// What a property of a map object may hold.
struct PropertyRule {
    enum class Type {
        Text,
        Number,
        Whole,   // a number without a fraction
        Switch,  // true or false
        Choice,  // one of `choices`, any number where `orNumber`, or one of `prefixes` with a number after it
        Pairs,   // a list of pairs of numbers, as [[0,32],[5,30]]
        Numbers, // numbers in figures between brackets, parted by commas: [0,4,8]
        // Names of other things, which must be there.
        Object,           // another object of the map
        Group,            // a group that an updater has, by its groupName
        Members,          // a group that some object joins, by its updateGroupName
        Together,         // the movers that start together, by an mpGroupName that another mover gives too
        SecretArea,       // the secret area of a breakable wall, by its secretAreaGroupName
        Script,           // a declared script
        Scene,            // a map of the level: the main one when empty, else a sub-map
        StartPosition,    // a start position, in the map that the object's scene names
        OwnStartPosition, // a start position of the object's own map: `:startPosition` where nothing names a scene
    };

    // The lists first and the flags last, as there is one of these for every property of every kind.
    std::vector<std::string> choices;
    // Of a choice such as yPos_number: the text before the number.
    std::vector<std::string> prefixes;
    // For an object, the kinds of those that it may name; any object when empty.
    std::vector<std::string> kinds;
    std::optional<std::string> fallback;
    Type type = Type::Text;
    bool orNumber = false;
    bool isRequired = false;
};

using PropertyRules = std::map<std::string, PropertyRule, std::less<>>;

// The rules of a kind or a script: its own, and those of the sets that it takes in, each set held once for all that
// take it in. Its own rules come before a set's, and an earlier set's before a later one's.
class Rules {
public:
    Rules() = default;
    Rules(PropertyRules own, std::vector<std::shared_ptr<const PropertyRules>> sets);

    const PropertyRule* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // The names of the rules that an object must give, in the order of forEach.
    const std::vector<std::string>& requiredNames() const { return required_; }

    // Each name once, in the order of the names, with the rule that holds for it.
    template <typename Visit>
    void forEach(const Visit& visit) const {
        std::vector<std::pair<PropertyRules::const_iterator, PropertyRules::const_iterator>> at;
        at.emplace_back(own_.begin(), own_.end());
        for (const auto& set : sets_)
            at.emplace_back(set->begin(), set->end());
        while (true) {
            const std::pair<const std::string, PropertyRule>* next = nullptr;
            for (const auto& [place, end] : at) {
                if (place != end && (next == nullptr || place->first < next->first)) next = &*place;
            }
            if (next == nullptr) return;
            const std::string& name = next->first;
            visit(name, next->second);
            for (auto& [place, end] : at) {
                if (place != end && place->first == name) ++place;
            }
        }
    }

    // All of them in one map, for a reader that adds to them.
    PropertyRules flattened() const;
    // The same, taking its own rules where it takes in no set.
    PropertyRules intoFlattened() &&;

private:
    PropertyRules own_;
    std::vector<std::shared_ptr<const PropertyRules>> sets_;
    std::vector<std::string> required_;
};

// Where a statement was written.
struct Origin {
    std::string file;
    int line = 0;
};

// One subType of map object.
struct Kind {
    // Another size, for objects with that value of a property.
    struct Variant {
        std::string property;
        std::string value;
        std::string size;
    };

    // A script that an object starts by its value of a property.
    struct Start {
        std::string property;
        std::string value;
        std::string script;
    };

    std::string name;
    Origin origin;
    // Its size, anchor, layer and placement, as written; only the baker places objects.
    std::vector<std::string> layout;
    Rules properties;
    std::vector<Variant> variants;
    std::vector<Start> starts;
};

struct Script {
    std::string name;
    // What it reads from the object that starts it.
    Rules properties;
    // Of its dialogue file, every page that it may show.
    std::vector<std::string> pages;
};

// A statement of the standing legend, as its words joined by spaces.
struct LegendLine {
    Origin origin;
    std::string text;
};

// One declarations file.
struct Source {
    std::string name;
    std::string_view text;
};

// The words of a line. Double quotes keep spaces inside a word, and "//" starts a comment. Answers nothing for a quote
// left open.
std::optional<std::vector<std::string>> wordsOf(std::string_view line);

// The parts of a map besides its objects of a kind, each of which holds properties of its own.
enum class MapPart {
    Map,
    Tileset,
    Layer,
    Tile,
    Wall, // an object without a subType
};

class Declarations {
public:
    // How much of the files a reading takes: all of them, or first what the parts of a map hold (the sets and the
    // holds statements), which a map's check needs and the kinds and scripts do not; readRest then reads the others.
    enum class Reading { Whole, MapParts };

    // Reads the files in the order given. A mistake is a Failure that names its file and line. For a reading of the
    // map parts, the sources must outlast readRest.
    explicit Declarations(std::span<const Source> sources, Reading reading = Reading::Whole);

    // Reads what a reading of the map parts left: the kinds, the scripts and the legend, and checks the kinds that
    // the sets name. Once; nothing after a whole reading. Until then only holds is whole.
    void readRest();

    const Kind* kind(std::string_view name) const;
    const Script* script(std::string_view name) const;
    const std::map<std::string, Kind, std::less<>>& kinds() const { return kinds_; }
    const std::map<std::string, Script, std::less<>>& scripts() const { return scripts_; }
    const std::vector<LegendLine>& legend() const { return legend_; }
    // What that part of a level's map holds, or of the world map's when `isChart`; nothing where nothing is declared.
    const Rules& holds(MapPart part, bool isChart) const;

private:
    enum class Stage { Whole, MapParts, Rest };
    void read(std::span<const Source> sources, Stage stage);

    std::map<std::string, Kind, std::less<>> kinds_;
    std::map<std::string, std::shared_ptr<const PropertyRules>, std::less<>> sets_;
    std::map<std::string, Script, std::less<>> scripts_;
    std::vector<LegendLine> legend_;
    std::map<std::pair<bool, MapPart>, Rules> holds_;
    // What readRest is to read, and the kinds that the sets and holds statements name, to be found once it has.
    std::span<const Source> unread_;
    std::vector<std::pair<Origin, std::string>> kindsToFind_;
};

// What is wrong with a value for its rule, with what to write instead; nothing when the value reads wholly as its type.
// Only the form is judged here: whether a name names something is for whoever knows the map.
std::optional<std::string> valueFault(const PropertyRule& rule, const Properties::Value& value);

// What the objects of one map offer for others to name.
struct Offers {
    // The kinds of the objects of each name.
    std::map<std::string, std::vector<std::string>, std::less<>> names;
    // Each with the number of objects that give it.
    std::map<std::string, int, std::less<>> groups;                        // of updaters
    std::map<std::string, std::vector<std::string>, std::less<>> updaters; // the names of the updaters of each group
    std::map<std::string, int, std::less<>> members;                       // groups that objects join
    // Of each mpGroupName, the names of the movers that give it.
    std::map<std::string, std::vector<std::string>, std::less<>> together;
    std::set<std::string> secretAreas;                         // of breakable walls
    std::map<std::string, int, std::less<>> secretAreaMembers; // of all objects
    std::set<std::string> startPositions;

    // Takes in an object of that kind and name, whose properties `text` reads.
    void add(std::string_view kind, const std::string& name,
             const std::function<std::optional<std::string>(std::string_view property)>& text);

    // For a value that must name something of the map that an object of that kind does not offer itself, what is
    // missing, with the nearest name that there is; nothing when it is there, or when the rule names nothing of the
    // map.
    std::optional<std::string> missing(const PropertyRule& rule, std::string_view kind, const std::string& value) const;

private:
    // For an mpGroupName that no other mover gives, the nearest that one does.
    std::optional<std::string> lackingPartner(const std::string& value) const;
};

// "layer", "tile" and so on: the part as a statement of the declarations names it.
std::string_view partName(MapPart part);

// The declarations that come with the game, read whole on first use.
const Declarations& shippedDeclarations();
// What that part of a map holds by the same declarations, read without their kinds and scripts until those are asked
// for: the world map's check as the game starts needs no more.
const Rules& shippedHolds(MapPart part, bool isChart);
std::span<const Source> shippedSources();

// Of the names, the one that `wanted` most likely means, by the one measure that every suggestion of the game uses
// (nearestOf). Empty when there are no names.
std::string nearestName(std::string_view wanted, std::span<const std::string> names);

} // namespace dz::kinds
