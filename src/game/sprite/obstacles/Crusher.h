#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// A press in a shaft: the head drops to the floor, rests, rises slowly, rests and drops again. Whoever is under it
// takes a blow, and the hero stays pinned until the head has risen clear. Its box hangs from the top of the shaft.
class Crusher final : public Sprite {
public:
    Crusher(Level& level, const ObjectRecord& record);

    void update() override;
    Rect getBoundingBox() const override { return {0, 0, levelWidth(), colHeight_}; }
    Response filter(Sprite& other) override;
    void handleCollisions(const MoveResult& move) override;
    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override {}
    void onButton(bool isOn) override { isTurnedOn_ = isOn; }

private:
    double readLiftSpeed() const;
    double travel() const;
    bool canCrush(const Player& hero) const;
    void updateTimers();
    void onFall();
    void onRise();
    void fall();
    void rise();
    void updateCollisionHeight(double height);
    void crushPlayer(Player& hero);
    void releasePlayer();

    Image* head_ = nullptr;
    double colHeight_;
    double liftSpeed_;
    double totalMove_ = 0; // in this fall or rise
    double savedBaseSpeedX_ = 0;
    TimerSlot fallTimer_;
    TimerSlot riseTimer_;
    bool needFallTimer_ = false;
    // Set from the start, so that without a start delay the first rest is counted from the start of the first fall.
    bool needRiseTimer_ = true;
    bool isRise_ = false;
    bool isTurnedOn_;
    // In a shaft too low to rise clear of him, the hero has until the next fall to walk out.
    bool sparesHero_ = false;
};

} // namespace dz
