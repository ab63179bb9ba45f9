#pragma once

#include "game/sprite/enemies/bosses/CrystalGlow.h"

namespace dz {

class Image;
class Sprite;

// The end of a boss that ran on crystals: it glitters, glows and throbs, and at last spins out of the screen. Each
// function is one frame of one effect; the boss says which of them run.
class BossDeathShow {
public:
    // `body` is the part of the boss's view that glitters and glows. Its crystals grow until `fewestTiles` are left.
    BossDeathShow(Sprite& boss, Image& body, int fewestTiles);

    // Does nothing once the spin has begun.
    void glitter();
    void tint();
    // Between 1 and 1.25.
    void pulse();
    // The same throb, read off the scale shown: it goes a step past either end before it turns.
    void pulseOvershooting();
    // True on its last frame, after which it does nothing.
    bool spin();

    int glitterCycles() const { return glitterCycles_; }
    bool hasSpun() const { return spinFrames_ > 0; }

private:
    Sprite& boss_;
    Image& body_;
    CrystalGlow glow_;
    int fewestTiles_;
    int tiles_;
    int glitterCycles_ = 0;
    int swell_ = 0;
    int swellStep_ = 1;
    double throb_ = 1;
    double throbStep_;
    int spinFrames_ = 0;
};

} // namespace dz
