#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// What ladders and meshes share: a zone that takes hold of the hero when he presses up or down in it, and that will
// not do so again for a moment after he has let go.
class Climbable : public Sprite {
protected:
    // The sign of the y axis.
    enum class Way { Up = -1, Down = 1 };

    Climbable(Level& level, std::string typeName, const ObjectRecord& object);

    // False while the hero is busy with something else, or has only just let go.
    bool canStart() const;
    // Stops whatever he was doing; `takeHold` then makes him a climber.
    void prepareHero(Way way);
    void takeHold();
    void release();
    // Ends a climb that the hero has left by himself, and starts one when he comes in with up or down held.
    void watchHero(bool isHeroClimbing);
    // The middle of his box has sunk to the bottom edge.
    bool isHeroBelow() const;

    virtual void endClimb() = 0;

    bool isClimbing = false;

private:
    bool climbReady_ = true;
    TimerSlot climbReadyTimer_;
};

} // namespace dz
