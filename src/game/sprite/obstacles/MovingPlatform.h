#pragma once

#include "game/sprite/Sprite.h"
#include "game/sprite/obstacles/MoverKinds.h"

namespace dz {

// Runs along the map's track and carries the hero. It may wait for him to step on; where the track is missing it falls
// out of sight, and then comes back to its start or is gone.
class MovingPlatform : public Sprite {
public:
    enum class State { Waiting, Running, Falling, Hidden };

    MovingPlatform(Level& level, const ObjectRecord& object, MoverKind kind);

    State state() const { return state_; }
    bool isOn() const { return state_ == State::Running || state_ == State::Falling; }

    void update() override;
    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;
    // Its own moves go through everything; they only note the hero.
    Response filter(Sprite& other) final;

protected:
    // For a kind that shows itself: it calls `setOut` once its picture is there.
    Placement startPlacement() const;
    void setOut();

    // It has started, or is back to waiting.
    virtual void showState();
    // After each move, with where that ends, and after each step, whether or not it has moved.
    virtual void moveSubSprites(Vec2 /*centre*/) {}
    virtual void spriteUpdate() {}
    virtual void onHide() {}
    virtual void onRespawn() {}

private:
    void start();
    void startWithGroup();
    void run();
    bool isHeldByHero();
    void setPlayerSpeed();
    void runScript(int script);
    void fall();
    void hide();
    void respawn();

    MoverModel model_;
    TrackFollower track_;
    State state_ = State::Waiting;
    bool isTouchActivated_;
    TimerSlot startWaitTimer_;
    TimerSlot respawnTimer_;
};

// The time of a carrier's eased move: its box steps at once, and its position follows at the end of the frame.
inline constexpr double kCarrierStepTime = 10;

} // namespace dz
