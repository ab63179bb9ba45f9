#pragma once

#include "game/Track.h"
#include "util/FpsTimer.h"

namespace dz {

class Sprite;

// How a platform runs its track. Distances are level units, times milliseconds.
struct TrackRules {
    double speed = 1;
    // Added to the tile's length that lies before the first stop. By default 5 across and 2 up or down.
    std::optional<double> startOffset;
    // How far it overruns the last straight stop of a run across.
    double endOffset = 5;
    double upEndOffset = 0;
    double downEndOffset = 0;
    double turnWaitTime = 1000;
    double stopWaitTime = 0;
};

// Steers a platform from stop to stop by writing its `vx` and `vy`; the platform makes the moves. The track is read
// only at a stop. The four ways differ in small things, on which levels rely.
class TrackFollower {
public:
    // What follows from the stop reached in this frame.
    struct Step {
        std::optional<Vec2> nextVelocity; // once this frame's move is made
        bool isTrackGone = false;
        int script = 0;
    };

    TrackFollower(Sprite& platform, const TrackRules& rules);

    double speed() const { return rules_.speed; }
    // Sets out from where the platform stands, in its map object's direction.
    void restart();
    void countWait();
    Step setNextStop();

private:
    Step runAcross(Vec2 way, const TrackTile& tile);
    Step runUpDown(Vec2 way, const TrackTile& tile);
    Step leaveStraight(Vec2 way, const TrackTile& tile);
    void waitAtSide(Vec2 way, const TrackTile& tile);
    void waitThenGo(double time, Vec2 way);
    void setVelocity(Vec2 velocity);
    bool isEndAhead(Vec2 way) const;
    double overrunOf(Vec2 way) const;

    Sprite& platform_;
    TrackRules rules_;
    int tileLayer_;
    bool allowsTurns_;
    Vec2 nextStop_;
    TimerSlot turnTimer_;
};

// The velocity that brings a mover on that heading exactly to its stop.
inline Vec2 stepOnto(Vec2 stop, Vec2 centre, Vec2 way) {
    return way.x != 0 ? Vec2{stop.x - centre.x, 0} : Vec2{0, stop.y - centre.y};
}

} // namespace dz
