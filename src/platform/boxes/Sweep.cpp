/*
 * Finds when, where and on which face a moving rectangle meets a resting one. Each axis gives the
 * times at which the mover enters and leaves the other's span, and the two meet while it is inside
 * on both. Times are fractions of the step, 0 at its start and 1 at its end. Boxes that overlap
 * from the start get a negative time instead, which sorts them first.
 */
#include "platform/boxes/Sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dz {
namespace {

constexpr double kTolerance = 1e-10;
constexpr double kNever = std::numeric_limits<double>::infinity();

// The two rectangles seen along one axis.
struct Axis {
    double start, length, otherStart, otherEnd, step;

    // How far the mover must go back, or forward, to be clear of the other. Negative when it is clear already.
    double depthBefore() const { return start + length - otherStart; }
    double depthAfter() const { return otherEnd - start; }
    double wayOut() const { return std::min(depthBefore(), depthAfter()); }
    double shared() const { return std::min(start + length, otherEnd) - std::max(start, otherStart); }
    bool overlaps() const { return wayOut() > kTolerance; }
    bool moves() const { return std::abs(step) > kTolerance; }

    double entryTime() const {
        // An axis without motion leaves the decision to the other one when the spans overlap, and
        // rules out a meeting when they do not.
        if (!moves()) return overlaps() ? -kNever : kNever;
        // With the mover's far edge at 10, the other's near edge at 30 and a step of 40, the depth
        // is -20 and the entry 0.5.
        return -timeToCover(step > 0 ? depthBefore() : depthAfter());
    }

    double exitTime() const { return moves() ? timeToCover(step > 0 ? depthAfter() : depthBefore()) : kNever; }
    // Depths within the tolerance count as 0, so that a mover sunk by a rounding error meets the
    // face at time 0 and not before it.
    double timeToCover(double way) const { return std::abs(way) <= kTolerance ? 0 : way / std::abs(step); }

    // The game compares edges exactly (feet on a platform), so rounding must never leave the mover inside.
    double restingPlace(double normal) const {
        if (normal > 0) return otherEnd;
        double place = otherStart - length;
        while (place + length > otherStart)
            place = std::nextafter(place, -kNever);
        return place;
    }
};

Axis alongX(const Rect& mover, const Rect& other, double step = 0) {
    return {mover.x, mover.width, other.left(), other.right(), step};
}

Axis alongY(const Rect& mover, const Rect& other, double step = 0) {
    return {mover.y, mover.height, other.top(), other.bottom(), step};
}

void leaveByShortestWay(Impact& impact, const Axis& x, const Axis& y) {
    const bool isSideways = x.wayOut() < y.wayOut();
    const Axis& axis = isSideways ? x : y;
    const double normal = axis.depthBefore() <= axis.depthAfter() ? -1 : 1;
    impact.normal = isSideways ? Vec2{normal, 0} : Vec2{0, normal};
    impact.touch = isSideways ? Vec2{x.restingPlace(normal), y.start} : Vec2{x.start, y.restingPlace(normal)};
}

// Corner to corner counts as a landing, or a bump of the head.
void meetOnLineOfTravel(Impact& impact, const Axis& x, const Axis& y) {
    // The axis entered last tells the face: with 0.25 for x and 0.5 for y, the contact is on a
    // horizontal face, half the step along.
    const double timeX = x.entryTime();
    const double timeY = y.entryTime();
    if (timeX > timeY) {
        impact.normal = {x.step > 0 ? -1.0 : 1.0, 0};
        impact.touch = {x.restingPlace(impact.normal.x), y.start + y.step * timeX};
    } else {
        impact.normal = {0, y.step > 0 ? -1.0 : 1.0};
        impact.touch = {x.start + x.step * timeY, y.restingPlace(impact.normal.y)};
    }
}

} // namespace

bool overlap(const Rect& a, const Rect& b) {
    return alongX(a, b).overlaps() && alongY(a, b).overlaps();
}

bool isStill(Vec2 step) {
    return std::abs(step.x) <= kTolerance && std::abs(step.y) <= kTolerance;
}

std::optional<Impact> sweep(const Rect& mover, Vec2 step, const Rect& other) {
    const Axis x = alongX(mover, other, step.x);
    const Axis y = alongY(mover, other, step.y);
    Impact impact;
    if (x.overlaps() && y.overlaps()) {
        impact.overlaps = true;
        // Minus the shared area: 4 by 5 gives -20, ahead of 2 by 3 with -6.
        impact.time = -x.shared() * y.shared();
    } else {
        impact.time = std::max(x.entryTime(), y.entryTime());
        const double timeInside = std::min(x.exitTime(), y.exitTime()) - impact.time;
        // A contact at the very end of the step counts as none, and so does a brush past a corner,
        // where the time inside is next to nothing.
        if (impact.time < 0 || impact.time >= 1 || timeInside <= kTolerance) return std::nullopt;
        impact.isCornerToCorner = x.entryTime() == y.entryTime();
    }
    // A still step comes this far only with boxes that overlap, since otherwise its entry time is
    // infinite.
    if (isStill(step)) {
        leaveByShortestWay(impact, x, y);
    } else {
        meetOnLineOfTravel(impact, x, y);
    }
    return impact;
}

} // namespace dz
