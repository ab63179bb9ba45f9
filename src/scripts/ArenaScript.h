#pragma once

#include "scripts/SceneScript.h"

namespace dz {

// The base of the directors whose hero walks into the arena through a gate, and is shut in with the boss.
class ArenaScript : public SceneScript {
protected:
    using SceneScript::SceneScript;

    // Takes control. The hero lands and gets past the gate under his own physics, is frozen, and runs on to the mark.
    void enterArena(double insideGateX, double markX, Callback then);
    // Cuts the entrance short: `setupFight` under the black, and `startFight` a second after it has lifted.
    void skipToFight();

    // Leaves everything as the whole entrance would have, however little of it has played.
    virtual void setupFight() = 0;
    virtual void startFight() = 0;

private:
    void runTo(double markX, Callback then);
};

} // namespace dz
