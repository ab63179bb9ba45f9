/*
 * Steers a walk along the road without searching for a path. The first heading comes from a table
 * of signs for the nodes; after that, each cell centre either ends the walk, is a junction with a
 * sign of its own, or just bends the road. The tables describe one particular map, so a change to
 * its roads or nodes has to be matched here.
 */
#include "levelSelect/Routing.h"

namespace dz {
namespace {

using namespace heading;
using ostrel::Cell;

// The way out for the targets from `first` to `last`.
struct Exception {
    // No level is 0-0, so an entry of the array that is left at its defaults covers no target.
    Stop first{0, 0};
    Stop last{0, 0};
    Vec2 heading = kLeft;

    constexpr bool covers(Stop target) const { return first <= target && target <= last; }
};

constexpr Exception only(Stop target, Vec2 heading) {
    return {target, target, heading};
}

// The ways out of a node or a junction. The first exception that covers the target holds.
struct Signpost {
    Vec2 earlier;
    Vec2 later;
    Exception exceptions[2] = {};

    // Exceptions go before the order of play. At 1-3 the way to 1-5 is right and to 1-2 up, but
    // 1-4, though later, is also reached by going up. A target equal to `here` counts as earlier.
    constexpr Vec2 toward(Stop target, Stop here) const {
        for (const Exception& exception : exceptions) {
            if (exception.covers(target)) return exception.heading;
        }
        return target > here ? later : earlier;
    }
};

// By world and level.
constexpr Signpost kNodeSigns[3][9] = {
    {
        {kRight, kRight},
        {kDown, kRight},
        {kUp, kRight, {only({1, 4}, kUp)}},
        {kLeft, kDown},
        {kLeft, kRight, {only({1, 3}, kDown)}},
        {kUp, kRight},
        {kLeft, kUp},
        {kDown, kRight},
        {kDown, kRight, {only({1, 8}, kLeft)}},
    },
    {
        {kLeft, kDown},
        {kUp, kRight},
        {kDown, kUp},
        {kDown, kRight},
        {kUp, kUp, {only({2, 6}, kDown)}},
        {kLeft, kLeft},
        {kLeft, kDown},
        {kLeft, kDown},
        {kUp, kRight},
    },
    {
        {kLeft, kUp, {only({3, 3}, kDown)}},
        {kLeft, kRight, {only({3, 3}, kLeft)}},
        {kLeft, kLeft},
        {kLeft, kDown, {{{3, 5}, {3, 6}, kRight}}},
        {kLeft, kDown, {only({3, 6}, kRight), only({3, 4}, kDown)}},
        {kLeft, kLeft},
        {kLeft, kRight},
        {kLeft, kRight},
        {kLeft, kLeft},
    },
};

struct Junction {
    Cell cell;
    // Has to match the map as well as the cell does; otherwise wayOn takes the cell for plain
    // road.
    Track track;
    // The last level that counts as earlier here. Without one it is the level that the walk started from.
    std::optional<Stop> divide;
    Signpost sign;
};

// At {13, 7} the divide is 1-2: a walk to 1-2 goes left, one to 1-4 right, and one to 1-3 down by
// the exception. {19, 9} has no divide, so a walk from 1-5 to 1-4 goes left there, and one from
// 1-3 to 1-5 goes right.
constexpr Junction kJunctions[] = {
    {{13, 7}, Track::LeftRightDown, Stop{1, 2}, {kLeft, kRight, {only({1, 3}, kDown)}}},
    {{19, 9}, Track::LeftRightDown, {}, {kLeft, kRight, {only({1, 3}, kDown)}}},
    {{28, 9}, Track::LeftUpDown, Stop{1, 8}, {kDown, kUp, {only({1, 8}, kLeft)}}},
    {{28, 7}, Track::LeftRightDown, {}, {kDown, kRight, {only({1, 8}, kLeft)}}},
    {{37, 11}, Track::LeftRightUp, Stop{2, 2}, {kLeft, kRight}},
    {{40, 9}, Track::LeftUpDown, Stop{2, 2}, {kDown, kUp}},
    {{43, 7}, Track::LeftRightDown, Stop{2, 4}, {kLeft, kRight, {{{2, 5}, {2, 6}, kDown}}}},
    {{58, 9}, Track::LeftUpDown, Stop{2, 9}, {kLeft, kUp, {only({3, 3}, kDown)}}},
    {{64, 7}, Track::LeftRightDown, Stop{3, 3}, {kLeft, kDown, {{{3, 5}, {3, 6}, kRight}}}},
    {{67, 9}, Track::LeftRightDown, Stop{3, 6}, {kLeft, kDown, {{{3, 5}, {3, 6}, kRight}}}},
    {{70, 7}, Track::LeftRightDown, Stop{3, 5}, {kLeft, kDown, {only({3, 6}, kRight), only({3, 4}, kDown)}}},
    {{73, 11}, Track::LeftRightUp, Stop{3, 7}, {kLeft, kRight}},
    {{76, 9}, Track::LeftRightDown, Stop{3, 8}, {kLeft, kRight}},
};

Vec2 firstStep(Journey journey) {
    // The finale is level 10, one past the end of its row in the table, so it borrows the last
    // boss's sign.
    const Stop node = journey.from == kFinale ? kLastBoss : journey.from;
    return kNodeSigns[node.world - 1][node.level - 1].toward(journey.to, journey.from);
}

Vec2 wayOn(Cell cell, Track track, Vec2 heading, Journey journey) {
    for (const Junction& junction : kJunctions) {
        if (junction.cell == cell && junction.track == track)
            return junction.sign.toward(journey.to, junction.divide.value_or(journey.from));
    }
    // Away from junctions the track alone decides, given whether he came in sideways. Where it
    // names no turn, he keeps his heading.
    return turnAt(track, heading.x != 0).value_or(heading);
}

} // namespace

Walk::Walk(Journey journey, Vec2 position, int speed)
    : journey_(journey), position_(position), speed_(speed), heading_(firstStep(journey)) {}

bool Walk::step(FunctionRef<RoadCell(Cell)> cellAt) {
    position_ = position_ + heading_ * speed_;
    // At speed 6 this is back at 0 every fourth frame. A speed of 5 would get there only after
    // five tiles, and miss the junctions between.
    sinceCentre_ = (sinceCentre_ + speed_) % kMapTileSize;
    if (sinceCentre_ != 0) return false;

    const Cell cell{ostrel::cellIndexOf(position_.x, kMapTileSize), ostrel::cellIndexOf(position_.y, kMapTileSize)};
    const RoadCell here = cellAt(cell);
    // A cell without a stop never equals the goal. The starting cell is not looked at, since the
    // first test comes a whole tile later.
    if (here.stop == journey_.to) return true;
    heading_ = wayOn(cell, here.track, heading_, journey_);
    return false;
}

} // namespace dz
