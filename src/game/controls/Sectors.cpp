/*
 * Turns an offset into a bearing and tests it against four arcs chosen by the grip; where arcs
 * overlap, the result is a diagonal.
 */
#include "game/controls/Sectors.h"

#include <cmath>
#include <numbers>

namespace dz {
namespace {

// Clockwise from straight up, in radians. The ends belong to it, and it may run through zero.
struct Arc {
    double from;
    double to;

    bool holds(double bearing) const {
        return from <= to ? bearing >= from && bearing <= to : bearing >= from || bearing <= to;
    }
};

struct Sectors {
    Arc left, right, up, down;
};

constexpr Sectors kOnMesh{{3.66, 5.75}, {0.52, 2.61}, {5.23, 1.04}, {2.09, 4.18}};
// Up and down cover the whole circle between them, so on a ladder one of them always holds.
constexpr Sectors kOnLadder{{3.4, 6.02}, {0.26, 2.88}, {4.71, 1.57}, {1.57, 4.71}};
constexpr Sectors kOtherwise{{3.4, 6.02}, {0.26, 2.88}, {5.5, 0.79}, {2.225, 4.057}};

} // namespace

Directions directionsOf(Vec2 offset, Grip grip) {
    // Screen y grows downwards, so straight up gives 0 and right about 1.57. An offset of {40,
    // -20} gives 1.11: right and up on a ladder, right alone otherwise.
    const double bearing = std::numbers::pi - std::atan2(offset.x, offset.y);
    const Sectors& sectors = grip == Grip::Mesh ? kOnMesh : grip == Grip::Ladder ? kOnLadder : kOtherwise;
    return {.left = sectors.left.holds(bearing),
            .right = sectors.right.holds(bearing),
            .up = sectors.up.holds(bearing),
            .down = sectors.down.holds(bearing)};
}

} // namespace dz
