#pragma once

#include "maps/Kinds.h"
#include "maps/LevelSource.h"
#include "maps/Tileset.h"

namespace dz::bake {

struct TrackCell {
    bool runsAcross = true;
    bool runsUpDown = true;
    bool isOpen = false;        // it has no end cap, so that a mover falls off
    std::string look = "track"; // what the names of its pieces start with, or "none"
    Settings marks;
};

// What a cell of the level is made of.
struct Plot {
    const Piece* solid = nullptr;
    const Piece* back = nullptr;
    bool isWall = false; // it gets a wall box, with a picture or without
    bool isBreakable = false;
    bool isSecret = false;
    bool showsItsBack = false; // the grid says what is behind it; a stamp hides that
    std::optional<TrackCell> track;

    bool isOpen() const { return !isWall && !isBreakable; }
};

struct MapObject {
    SourceLine line;
    const Kind* kind = nullptr; // none for a wall box
    std::string name;
    Box box;
    Layer layer = Layer::Extra;
    Settings properties;
    const SourceLine* row = nullptr; // of the grid that stamped it

    bool is(std::string_view subType) const { return kind != nullptr && kind->name == subType; }
    std::string property(std::string_view key) const;
    [[noreturn]] void fail(std::string_view message) const;
    // Blames the row that stamped it, where it was stamped, for a fault of its place.
    [[noreturn]] void failInPlace(std::string_view message) const;
};

struct Painting {
    const Piece* piece = nullptr;
    CellRect area;
    Layer layer = Layer::Fixtures;
};

struct Mark {
    Cell cell;
    Layer layer = Layer::Walls;
    Settings properties;
};

// A level put together: what each cell is, and every object in its place. Tiles are chosen from it later.
struct LevelPlan {
    const Kinds& kinds;
    const Tilesets& tilesets;
    SourceLine start;
    Grid<Plot> plots;
    std::vector<MapObject> objects;
    std::vector<Painting> paintings;
    std::vector<Mark> marks;
    CellSet covered; // cells shown as unbroken ground until their secret is found

    CellSet cellsWhere(bool Plot::*flag) const;
};

LevelPlan planLevel(const LevelSource& source, const Kinds& kinds, const Tilesets& tilesets);

// Adds an object that sits on the cell whose corner is given, or else has exactly that corner.
void addObject(LevelPlan& plan, const Thing& thing, double x, double y, bool isExact);

// Adds the walls, covers and smoke of the breakable and secret cells, given the thing that made each.
void addSecrets(LevelPlan& plan, const std::map<Cell, const Thing*>& stamps);

// Refuses a plan that the game could not play properly.
void checkPlayable(const LevelPlan& plan);

// Refuses an exit whose start position is not among those of the map it leads to.
void checkExits(const LevelPlan& plan,
                const std::function<std::set<std::string>(const MapObject& exit)>& arrivalsBeyond);

} // namespace dz::bake
