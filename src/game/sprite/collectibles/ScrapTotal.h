#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// Sums the piles that are picked up close together within a moment, then credits the hero and shows one number.
class ScrapTotalCollector final : public Sprite {
public:
    ScrapTotalCollector(Level& level, Vec2 centre, int weight);

    // The collector that a pile at that place joins, if any.
    static ScrapTotalCollector* countingNear(const Level& level, Vec2 centre);
    // Credits all that is still being counted. For when the hero is about to leave the scene.
    static void settleAll(const Level& level);

    void addScrap(int weight, double x);
    void finish();
    void update() override { counting_.update(); }

private:
    int total_;
    double leftmostX_;
    double rightmostX_;
    TimerSlot counting_;
};

// The number of parts gained. It floats up and fades.
class ScrapTotal final : public Sprite {
public:
    ScrapTotal(Level& level, Vec2 below, int total);

    void update() override;

private:
    double startY_;
};

} // namespace dz
