#pragma once

#include "game/sprite/items/ItemSprite.h"
#include "game/sprite/items/Strikes.h"

namespace dz {

// The hit box of the dash. It rides in front of the hero, a frame behind him, and strikes each enemy once.
class ThrustPunchCollision final : public Sprite {
public:
    explicit ThrustPunchCollision(Level& level);

    void onPunch(int direction);
    void endPunch();

    void update() override;
    Rect getBoundingBox() const override;
    Response filter(Sprite& other) override;
    void handleCollisions(const MoveResult& move) override;

private:
    // How far the fist is out, and the width of the box then.
    struct Reach {
        double extension = 0;
        double width = 0;
    };

    Reach reachOfHero() const;
    Vec2 goal() const;

    Reach reach_;
    int direction_ = 1;
    bool isPunching_ = false;
    Strikes enemiesHit_;
};

// The dash punch: the hero hovers while he winds up, flies level and untouchable for half a second, and recovers.
class ThrustPunch final : public ItemSprite {
public:
    explicit ThrustPunch(Level& level);

    void onItemButton(ButtonPhase phase, bool slidOff) override;
    void stop() override;
    void update() override { dash_.update(); }
    bool updateSequence() override;
    void spriteListener(const AnimationEvent& event) override;

private:
    void onDestroy() override;
    void endDash();

    Handle<ThrustPunchCollision> punch_;
    int direction_ = 1;
    bool isWindUpDue_ = false;
    TimerSlot dash_;
};

} // namespace dz
