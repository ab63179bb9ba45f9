#pragma once

#include "kinds/Declarations.h"
#include "platform/core/Geometry.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where the objects of a level may stand: the rules that the baker holds a .level to and the game a map that it loads,
// so that both refuse the same slips. Each check answers what is wrong, with what to do, or nothing.
namespace dz::kinds {

// A level lower than this leaves the screen showing beyond the map.
inline constexpr int kRowsOnScreen = 15;
// The baker lays the death line this many rows below a level's map, where a fall ends out of sight.
inline constexpr int kDeathLineRows = 2;
inline constexpr double kTileSize = 24;

// What the rules need of the cells of a map, asked by a point in pixels of the map.
struct Ground {
    std::function<bool(Vec2)> isWall;
    // Neither a wall nor anything breakable.
    std::function<bool(Vec2)> isOpen;
    // A track runs through the point; absent where the reader does not know the map's tiles.
    std::function<bool(Vec2)> hasTrack;
};

// The kind stands on a track, as the movers do.
bool ridesTrack(const Kind& kind);
// Objects of the kind may share one name, as the cells of one breakable wall do.
bool sharesName(const Kind& kind);

std::optional<std::string> heightFault(int rows);

// A finish line of that box, heading right for 1 and left for -1: the hero walks 100 pixels on beyond it and throws
// his gears into a tube further on, whose boxes are given.
std::optional<std::string> finishLineFault(const Rect& line, int directionX, std::span<const Rect> tubes,
                                           const Ground& ground);

// A mover whose centre is off its track; nothing where the ground does not know its tracks.
std::optional<std::string> trackFault(const Rect& mover, const Ground& ground);

// The hero, a start position or a gear, whose centre lies in a wall.
std::optional<std::string> wallFault(const Rect& object, const Ground& ground);

// An object of a map, as far as its name is concerned.
struct NamedObject {
    bool isWall = false; // a wall box, all of which are named "floor"
    bool sharesName = false;
    std::string name;
    std::optional<std::string> positionName; // of a start position
};

// The first object whose name, or positionName, another object before it has: its index, that of the other, what it
// takes ("the name "hook"") and what to do. A name that the kinds let objects share, and the walls' "floor", may be
// given more than once.
struct NameClash {
    std::size_t object = 0;
    std::size_t earlier = 0;
    std::string taken;
    std::string remedy;
};
std::optional<NameClash> nameClash(std::span<const NamedObject> objects);

} // namespace dz::kinds
