#pragma once

#include "game/sprite/enemies/bosses/CrystalGlow.h"
#include "scripts/DeathSmoke.h"
#include "scripts/SceneScript.h"

namespace dz {

class BodyguardBoss;
class BreakableWall;
class KidScientist;
class Ladder;
class RetractableWall;

// Stages the second world's boss fight. Kelvo climbs down into the kid scientist's office, hears him boast, and is left
// to the bodyguards; then the floor gives way. The bodyguards end the fight and the level themselves.
class BodyguardFight final : public SceneScript {
public:
    BodyguardFight(Level& owner, ScriptArgs arguments);

private:
    void begin() override;
    void onFrame() override;
    void onSkip() override;

    // In story order.
    void climbDown();
    void awaitEndOfDance();
    void panToKid();
    void stepForward();
    void startPacing();
    void pace();
    void showOff();
    void boast();
    void walkOff();
    void stepBack();
    void panBack();
    void faceBodyguards();
    void breakFloor();

    void setupFight();
    void turnKid(int direction, Callback then);
    void walkKid(int direction);
    void endGlow();
    void stand();
    void playOnBodyguards(std::string_view sequence);

    Handle<KidScientist> kid_;
    Handle<BodyguardBoss> leader_;
    Handle<BodyguardBoss> partner_;
    Handle<BreakableWall> kelvoPlatform_;
    std::array<Handle<BreakableWall>, 3> otherPlatforms_;
    Handle<Ladder> ladder_;
    Handle<RetractableWall> door_;

    // Holds the listener for the animation that the scene is waiting on.
    Scope cue_;
    int kidStep_ = 0; // 0 while he stands or turns
    bool hasKidSpokenOnTheMove_ = false;
    bool mayKidStop_ = false;
    std::optional<CrystalGlow> glow_;
    double landingX_ = 0;
    double homeCameraX_ = 0;
    DeathSmoke smoke_;
};

} // namespace dz
