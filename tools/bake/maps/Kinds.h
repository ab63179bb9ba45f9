#pragma once

#include "kinds/Declarations.h"
#include "maps/Layers.h"

namespace dz::bake {

// How an object of a kind's own size sits on the cell it is put in.
enum class Anchor {
    Stand,  // its feet on the bottom of the cell
    Hang,   // its top at the top of the cell
    Centre, // its centre on the cell's
    Corner, // its top left on the cell's
    Fill,   // like Corner, but neighbouring stamps grow into one object
    Track,  // like Centre, drawn back so that its first stop is the centre of the next cell
    Nowhere // it needs no place
};

using kinds::PropertyRule;
using kinds::PropertyRules;

// One subType of map object.
struct Kind {
    // Another size, for objects with that value of a property.
    struct Variant {
        std::string property;
        std::string value;
        Cell size;
    };

    std::string name;
    Cell size; // in pixels
    Anchor anchor = Anchor::Stand;
    Layer layer = Layer::Sprites;
    Settings placement; // name, nudge, paint and the like, unless the object gives its own
    PropertyRules properties;
    std::vector<Variant> variants;
    // The scripts that an object starts by its value of a property, besides those that it names.
    std::vector<kinds::Kind::Start> starts;

    Cell sizeFor(const Settings& given) const;
};

// Everything a level may name: the kinds, the scripts and the standing legend, read from the *.kinds files of a folder
// by the reader that the game uses too.
class Kinds {
public:
    explicit Kinds(const std::filesystem::path& folder);

    const Kind& kind(const SourceLine& blame, std::string_view name) const;
    const std::vector<SourceLine>& legend() const { return legend_; }

    // Adds the fallbacks to an object's properties and refuses what neither its kind nor its script reads.
    Settings complete(const SourceLine& blame, const Kind& kind, Settings given) const;

    // The rules of the kind together with those of every script that the object starts, as the game finds them.
    PropertyRules rulesFor(const SourceLine& blame, const Kind& kind, const Settings& properties) const;

    // Refuses a mark of a tile that the tiles of a level's map, or of the world map when `isChart`, do not declare, or
    // whose value does not read as its type.
    void checkTileMarks(const SourceLine& blame, const Settings& marks, bool isChart) const;

private:
    std::map<bool, PropertyRules> tiles_; // by whether they are the world map's
    std::map<std::string, Kind, std::less<>> kinds_;
    std::map<std::string, PropertyRules, std::less<>> scripts_;
    std::vector<SourceLine> legend_;
};

} // namespace dz::bake
