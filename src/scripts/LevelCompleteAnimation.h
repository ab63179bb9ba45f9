#pragma once

#include "game/LevelScript.h"
#include "util/FpsTimer.h"

#include <vector>

namespace dz {

class ScrapMetal;

// The hero walks on past the finish line, picks up the orb's prize, throws the gears he found into the tube and cheers.
// The main loop has stopped, so this script moves everything itself.
class LevelCompleteAnimation final : public LevelScript {
public:
    LevelCompleteAnimation(Level& owner, ScriptArgs arguments);

    void execute() override;

private:
    void onDestroy() override;
    void dropSpoil(int spoilType);
    void step();
    void stepSpoil();
    void stepHero();
    void chooseHeroSpeed();
    void stepPickUps();
    void arriveWhereHeIs();
    void dropGear();
    void celebrate();
    void completeOnceCameraRests();

    double walkingSpeed() const;
    double pointAt(double distance) const;
    bool isHeroPast(double distance) const;

    const int directionX_;
    Handle<ScrapMetal> spoil_;
    bool isSpoilFalling_ = false;
    bool hasArrived_ = false;
    bool isCelebrating_ = false;
    bool areGearsDone_ = false;
    int gearsToDrop_ = 0;
    std::vector<Handle<Sprite>> gears_;
    TimerSlot patience_;
    TimerSlot gearStep_;
    TimerSlot afterGears_;
    TimerSlot victory_;
};

} // namespace dz
