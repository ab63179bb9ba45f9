#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <string>

namespace dz {
class Level;
}

namespace dz::pilot {

// One waypoint of a plan: something to bring about by playing.
struct Goal {
    enum class Kind {
        Go,     // stand, hang or climb in that cell
        Pass,   // come by that cell, in the air or not
        Break,  // break or beat whatever is in that cell
        Gear,   // take the gear of that number
        Exit,   // arrive in that sub-scene
        Finish, // complete the level
        Scene,  // make for that cell until a scene or a tip takes the controls
        Hit,    // bring the bosses' health down to `number`
    };

    Kind kind = Kind::Go;
    Vec2 place;
    int number = 0;
    std::string sceneName;
    std::string text; // as the plan words it

    // `isInControl` says whether the pad still steers the hero.
    bool isReached(Level& level, bool isInControl) const;
    // Where to make for. Absent when the map has no such thing.
    std::optional<Vec2> target(Level& level) const;
};

int bossHealth(Level& level);

} // namespace dz::pilot
