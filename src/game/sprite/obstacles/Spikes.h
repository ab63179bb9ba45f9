#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

class AnimatedStrip;

// The box of a row of spike tiles. It is solid, and the level's response hurts the hero who meets its points.
class Spikes final : public Sprite {
public:
    Spikes(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;
};

// Spikes that slide in and out, or come out once and for all. The hero passes through them; their box follows the
// frame that shows, and is off while they are nearly in.
class RetractingSpikes final : public Sprite {
public:
    RetractingSpikes(Level& level, const ObjectRecord& object);

    // Starts them, the first time it is called.
    void startRotation();

    void update() override;
    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;

private:
    void build();
    std::string sequenceOf(bool isExtending) const;
    void start();
    void slide(bool isExtending);
    void extend();
    void onSlideEvent(const AnimationEvent& event);
    void fitBoxToFrame();

    AnimatedStrip* blades_ = nullptr;
    TimerSlot cycle_;
    TimerSlot delay_;
    bool isExtendOnly_;
    bool isExtending_;
    bool hasRotationStarted_ = false;
};

// An invisible box that follows the fleeing hero to the right and sets off the retracting spikes it sweeps over.
class RunSpikes final : public Sprite {
public:
    RunSpikes(Level& level, const ObjectRecord& object);

    // Given an x, it first jumps to just behind it.
    void start(std::optional<double> x = {});
    void stop() { isRunning_ = false; }

    void update() override;
    Response filter(Sprite& other) override;
    void handleCollisions(const MoveResult& move) override;

private:
    double chaseSpeed() const;

    bool isRunning_ = false;
};

} // namespace dz
