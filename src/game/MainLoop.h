#pragma once

#include "platform/core/Mortal.h"

namespace dz {

class CountDownTimer;
class Level;
class Sprite;

// One frame of play: the sprites, then the hero, then the camera and the map. Slow work is spread over the second:
// animations are chosen on every other frame, sprites sorted by distance on every tenth, the clock shown twice.
class MainLoop final : public Mortal {
public:
    MainLoop(Level& level, const CountDownTimer& countDown);

    void step();

private:
    bool isOddFrame() const { return alternator_ % 2 == 1; }
    void stepSprites();
    void stepHero();

    Level& level_;
    const CountDownTimer& countDown_;
    int alternator_ = 1; // 1 to 30
};

} // namespace dz
