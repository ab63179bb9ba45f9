#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Mortal.h"
#include "platform/core/Properties.h"

#include <optional>

namespace dz {

class App;
class Level;
class Player;
class Sprite;

// How a level was finished.
struct LevelCompleteOptions {
    // The parts pile won by touching the orb.
    struct Bonus {
        int spoilType = 2;
        Vec2 position;
    };

    bool skipAnimation = false;
    int directionX = 1;
    Vec2 finishLine; // its centre
    double finishLineHeight = 0;
    std::optional<Bonus> bonus;
};

struct ScriptArgs {
    Properties properties;
    Handle<Sprite> source; // the level object that started it
    Callback onComplete;
    // Rebuilds the scene from the App's level numbers. The level fills it in unless it is given.
    Callback restartLevel;
    LevelCompleteOptions finish;
    // Once a level has its outcome, only that outcome's own animation may load.
    bool isOutcomeAnimation = false;
};

// The base of cut-scenes, tutorials, fight directors and one-line triggers. Whoever loads a script executes it; it ends
// itself with `complete`. A new script is one row in the script table.
class LevelScript : public Mortal {
public:
    LevelScript(Level& owner, ScriptArgs arguments);

    // Runs when the screen has been uncovered, ahead of the title card. Only for a level's start script.
    virtual void beforeExecute() {}
    virtual void execute() = 0;
    // Once a frame, while the main loop runs.
    virtual void update() {}
    virtual void onPause() { gamePaused = true; }
    virtual void onUnpause() { gamePaused = false; }
    // What the script shows over the level stands aside while the pause menu is open.
    virtual void hideForMenu() {}
    virtual void showAfterMenu() {}

protected:
    // Tells whoever loaded the script, then destroys it.
    void complete();
    // For a script that must move things while the main loop is stopped. The step is skipped while `gamePaused`.
    void startStepping(Callback step);
    void stopStepping() { stepScope_.clear(); }

    App& app() const;
    Player& hero() const;

    Level& level;
    ScriptArgs args;
    bool gamePaused = false;

private:
    Scope stepScope_;
};

} // namespace dz
