#pragma once

#include "scripts/ArenaScript.h"
#include "scripts/DeathSmoke.h"

namespace dz {

class KidScientistBoss;
class RetractableWall;

// Stages the last fight: the hero's arrival in the laboratory, the kid scientist's boasts and two dashes for show, and
// after the fight his last words. It leads straight on to the finale.
class KSFight final : public ArenaScript {
public:
    KSFight(Level& owner, ScriptArgs arguments);

private:
    void begin() override;
    void onFrame() override;
    void onSkip() override;

    void panToKid();
    void greet();
    void stepForward();
    void showOff();
    void rainFireballs();
    void mock();
    void setupFight() override;
    void startFight() override;

    void onBossDeath();
    void lastWords();
    void startLevel();
    void faceKid();
    void face(double x);

    Handle<KidScientistBoss> kid_;
    Handle<RetractableWall> door_;
    DeathSmoke smoke_;
    bool hasFiredFirstShot_ = false;
    bool isHeroYetToLand_ = false;
    bool isLeaving_ = false;
};

} // namespace dz
