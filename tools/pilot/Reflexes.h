#pragma once

#include "pilot/Flight.h"
#include "platform/time/Random.h"

namespace dz {
class Grapple;
class Player;
} // namespace dz

namespace dz::pilot {

class Terrain;

// A reckless player for the search to try out: it mostly runs the promising way, jumps at walls and ledges, punches
// what is in front, climbs, swings and rides, and does each of these at slightly the wrong moment, by chance.
class Reflexes {
public:
    Reflexes(const Terrain& terrain, std::uint64_t seed);

    Pad next(Level& level, Pad held);

private:
    bool chance(double share) { return random_.fraction() < share; }
    void chooseCourse(const Player& hero);
    bool waits(Level& level);
    Pad swing(const Grapple& grapple, int direction) const;
    bool wantsJump(Level& level, int direction);
    bool wantsGrapple(Level& level);

    const Terrain& terrain_;
    Random random_;
    // This try's temperament.
    double jumpiness_;
    double caution_;
    int patience_;     // frames that it will yet stand still for a mover
    int releaseAngle_; // degrees past the bottom of a swing; at 0 it swings anyhow
    Pad course_ = 0;
    int courseFrames_ = 0;
};

} // namespace dz::pilot
