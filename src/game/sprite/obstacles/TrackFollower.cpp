/*
 * Moves a platform along track tiles by choosing a stop, keeping the velocity until it gets there,
 * then reading the tile at that stop to choose the next one. `restart` sets the first stop; after
 * that `setNextStop` hands over to `runAcross`, `runUpDown` or `leaveStraight`, which may start
 * the turn timer that `countWait` advances. A velocity written at once applies to this frame's
 * move, while `Step::nextVelocity` is for the caller to apply afterwards.
 */
#include "game/sprite/obstacles/TrackFollower.h"

#include "game/Level.h"

#include <cmath>

namespace dz {
namespace {

using namespace heading;

constexpr double kStartOffsetAcross = 5;
constexpr double kStartOffsetUpDown = 2;
// From the last straight stop to the stop inside the cap of an upright run.
constexpr double kUpDownOverrun = 26;
// The flood sweeps a platform out of the level at this speed.
constexpr double kMineWaterSpeed = 72;
constexpr double kCornerPauseTime = 2000;

constexpr int kStayAtTopScript = 4;
constexpr int kStayAtRightScript = 5;
constexpr int kCornerPauseScript = 6;

} // namespace

TrackFollower::TrackFollower(Sprite& platform, const TrackRules& rules)
    : platform_(platform), rules_(rules), tileLayer_(platform.properties.integer("tileLayer", 1)),
      allowsTurns_(!platform.properties.has("doNotAllowTurns")) {
    // From here on the speed is per frame; `dt` is read this once, and later turns reuse the
    // scaled value.
    rules_.speed *= platform.level.dt;
}

void TrackFollower::restart() {
    const Vec2 way = startHeading(platform_.properties);
    // Upward, too, the offset points down.
    const Vec2 offset = way.x != 0 ? way * rules_.startOffset.value_or(kStartOffsetAcross)
                                   : kDown * rules_.startOffset.value_or(kStartOffsetUpDown);
    // Going up, the default 2 shortens the first leg to a tile less 2; going down, it makes it a
    // tile plus 2.
    nextStop_ = platform_.levelPos() + way * kTileSize + offset;
    setVelocity(way * rules_.speed);
    // A turn still pending would overwrite the velocity just set.
    turnTimer_.cancel();
}

void TrackFollower::countWait() {
    // With turns disallowed the timer stands still, so waits at stops and corners do not end
    // either.
    if (allowsTurns_) turnTimer_.update();
}

TrackFollower::Step TrackFollower::setNextStop() {
    const auto way = headingOnArrival(platform_.levelPos(), {platform_.vx, platform_.vy}, nextStop_);
    if (!way) return {};
    const auto tile = trackAt(platform_.level.ostrel, nextStop_, tileLayer_);
    if (!tile) return {.isTrackGone = true};
    if (way->x != 0 && tile->shape == Track::Horizontal) return runAcross(*way, *tile);
    if (way->y != 0 && tile->shape == Track::Vertical) return runUpDown(*way, *tile);
    return leaveStraight(*way, *tile);
}

// A run across ends short of its cap, at a stop that is known by lying off the half-tile grid.
TrackFollower::Step TrackFollower::runAcross(Vec2 way, const TrackTile& tile) {
    // With the default 5, a last straight stop at x moves on to x + 5. On arrival there the 5 is
    // taken off again, so the way back begins with the stop at x.
    if (std::fmod(nextStop_.x, kTileSize / 2) != 0) {
        nextStop_.x -= way.x * rules_.endOffset;
        setVelocity({});
        waitAtSide(way, tile);
    } else if (!isEndAhead(way)) {
        nextStop_.x += way.x * kTileSize;
    } else if (rules_.endOffset != 0) {
        nextStop_.x += way.x * rules_.endOffset;
    } else {
        setVelocity(stepOnto(nextStop_, platform_.levelPos(), way));
        waitAtSide(way, tile);
        return {.nextVelocity = Vec2{}};
    }
    return {};
}

TrackFollower::Step TrackFollower::runUpDown(Vec2 way, const TrackTile& tile) {
    if (isEndAhead(way)) {
        // The next stop lands in the cap, where `leaveStraight` takes the same overrun off again
        // before the way back.
        nextStop_.y += way.y * overrunOf(way);
        return {};
    }
    nextStop_.y += way.y * kTileSize;
    if (!tile.stopAndWait) return {.script = way == kUp ? tile.script : 0};
    waitThenGo(rules_.stopWaitTime, way);
    return {.nextVelocity = Vec2{}, .script = tile.script};
}

// A corner, or the cap of an upright run. On any other piece the platform comes to rest for good.
TrackFollower::Step TrackFollower::leaveStraight(Vec2 way, const TrackTile& tile) {
    // Lands exactly on the stop in this frame. The new heading waits in `nextVelocity`, or the
    // platform would cut the corner.
    setVelocity(stepOnto(nextStop_, platform_.levelPos(), way));

    if (const auto exit = cornerExit(tile.shape, way)) {
        nextStop_ = nextStop_ + *exit * kTileSize;
        if (way == kRight && *exit == kDown && tile.script == kCornerPauseScript) {
            waitThenGo(kCornerPauseTime, kDown);
            return {.nextVelocity = Vec2{}};
        }
        const bool isSweptAway = way == kDown && *exit == kLeft && tile.isMineWater;
        return {.nextVelocity = *exit * (isSweptAway ? kMineWaterSpeed : rules_.speed)};
    }
    if (way.y == 0 || tile.shape != endFacing(way)) return {};

    nextStop_.y -= way.y * overrunOf(way);
    const int script = way == kUp ? tile.script : 0;
    if (script != kStayAtTopScript) waitThenGo(rules_.turnWaitTime, way * -1);
    return {.nextVelocity = Vec2{}, .script = script};
}

void TrackFollower::waitAtSide(Vec2 way, const TrackTile& tile) {
    if (way == kLeft) {
        waitThenGo(rules_.turnWaitTime, kRight);
    } else if (tile.script != kStayAtRightScript) {
        waitThenGo(tile.isMineWater ? 0 : rules_.turnWaitTime, kLeft);
    }
}

void TrackFollower::waitThenGo(double time, Vec2 way) {
    // The callback holds `this`, so the follower must stay at its address while a wait is running.
    turnTimer_.start(time, [this, way] { setVelocity(way * rules_.speed); });
}

void TrackFollower::setVelocity(Vec2 velocity) {
    platform_.vx = velocity.x;
    platform_.vy = velocity.y;
}

bool TrackFollower::isEndAhead(Vec2 way) const {
    // Looks one tile past `nextStop_` as it stands, so ask before moving it. A missing tile is no
    // end: the run goes on to it and reports `isTrackGone` there.
    const auto next = trackAt(platform_.level.ostrel, nextStop_ + way * kTileSize, tileLayer_);
    return next && next->shape == endFacing(way);
}

double TrackFollower::overrunOf(Vec2 way) const {
    return kUpDownOverrun + (way == kUp ? rules_.upEndOffset : rules_.downEndOffset);
}

} // namespace dz
