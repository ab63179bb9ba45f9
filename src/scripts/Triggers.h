#pragma once

#include "game/LevelScript.h"

#include <string_view>
#include <vector>

namespace dz {

class RisingLava;

// A script that switches something in the level the moment the hero reaches its zone, and then stays idle. The script
// table says which of the actions it is.
class TriggerScript final : public LevelScript {
public:
    using Action = void (TriggerScript::*)();

    TriggerScript(Level& owner, ScriptArgs arguments, Action action);

    void execute() override { (this->*action_)(); }

    void changeRisingLava();
    // A flicker object that is started without a sequence has nothing to do.
    void flashLightsOnOff() {}
    void lightsOff();
    void lightsOn();
    void mineAfterPlatforms();
    void repositionRisingWater();
    void spawnFlyBot();
    void spawnFlyBots();
    void startFallingRocks();
    void stopFallingRocks();
    void startMovingCamera();
    void startRunSpikes();
    void stopRespawn();
    void stopRunSpikes();

private:
    // Every sprite of that class whose name is the value of that property.
    template <class T>
    std::vector<T*> namedBy(std::string_view property) const;
    // From just beyond the edge of the screen that the hero faces, towards him.
    void launchFlyBot(double offsetX, double y);
    void report(std::string_view problem) const;

    Action action_;
};

// Run by the finish line. It lets the level end at once, and drains the lava meanwhile.
class LowerLavaAtEndOfLevel final : public LevelScript {
public:
    using LevelScript::LevelScript;

    void execute() override;

private:
    void step();

    Handle<RisingLava> lava_;
    bool hasCompleted_ = false;
};

} // namespace dz
