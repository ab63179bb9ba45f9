#pragma once

#include "scripts/ArenaScript.h"

namespace dz {

class BreakableWall;
class JunkyardBoss;
class RetractableWall;

// Stages the fight with the junkyard machine, and Kelvo's meeting with the rebels whose door it was parked at. The
// beaten machine stops the main loop, so from `bossDead` on every frame is this script's.
class RebelBase final : public ArenaScript {
public:
    RebelBase(Level& level, ScriptArgs args);

private:
    struct Rebel {
        Handle<Sprite> actor;
        double homeX; // where it stops inside the base
        double speed = 0;
        bool isHome = false;
    };

    void begin() override;
    void onFrame() override;
    void onSkip() override;

    // The entrance.
    void showArena();
    void wakeBoss();
    void hitWall();
    void shootAndStart();
    void setupFight() override;
    void startFight() override;

    // The rebels.
    void bossDead();
    void fall();
    void breakWall();
    void walkToCentre();
    void showDoor();
    void rebelsComeOut();
    void greet();
    void rebelsGoIn();
    void leadWay(Rebel& rebel);
    void followRebels();
    void showConsole();
    void briefHero();
    void leave();
    void completeLevel();

    Handle<JunkyardBoss> boss_;
    Handle<Sprite> introWall_;
    Handle<Sprite> centreRightWall_;
    Handle<RetractableWall> gate_;
    Handle<BreakableWall> door_;
    Handle<Sprite> console_;
    Rebel maelis_;
    Rebel quillon_;
    double cameraMark_ = 0;
    bool isBossDead_ = false;
};

} // namespace dz
