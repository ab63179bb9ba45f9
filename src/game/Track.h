#pragma once

#include "platform/core/Geometry.h"

#include <optional>

namespace dz {

namespace ostrel {
class Ostrel;
struct MapRecord;
} // namespace ostrel

class Properties;

// The tile property "track". A corner or a junction is named after the sides it joins, an end after the side of the
// run that it closes.
// clang-format off
enum class Track {
    Other, Horizontal, Vertical,
    LeftEnd, RightEnd, UpEnd, DownEnd,
    LeftUp, LeftDown, RightUp, RightDown,
    Start, LeftRightUp, LeftUpDown, LeftRightDown, // only the world map has these
};
// clang-format on

// A piece of track, with the marks that moving platforms heed.
struct TrackTile {
    Track shape = Track::Other;
    bool stopAndWait = false;
    bool isMineWater = false;
    int script = 0;
};

// The ways along a track, as steps of length 1.
namespace heading {
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};
inline constexpr Vec2 kUp{0, -1};
inline constexpr Vec2 kDown{0, 1};
} // namespace heading

// The track under a point of the level. Where `layer` has no cell at all, layers 2 to 4 are tried.
std::optional<TrackTile> trackAt(const ostrel::Ostrel& ostrel, Vec2 point, int layer = 1);
// The same in a map that is not shown yet.
std::optional<TrackTile> trackAt(const ostrel::MapRecord& map, Vec2 point, int layer = 1);

// The map property "direction"; right, unless it names another way.
Vec2 startHeading(const Properties& properties);

// Where a walker goes from the middle of a tile: round a corner, back from an end, right from the start. Nothing where
// it keeps its way.
std::optional<Vec2> turnAt(Track shape, bool isMovingAcross);

// The way out of a corner for a mover on that heading. Nothing for another shape, or for a corner met from behind.
std::optional<Vec2> cornerExit(Track shape, Vec2 heading);

// The end that stops a mover on that heading.
Track endFacing(Vec2 heading);

// The mover's heading, if its next step takes it to the stop or beyond.
std::optional<Vec2> headingOnArrival(Vec2 centre, Vec2 velocity, Vec2 stop);

} // namespace dz
