#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

class JunkyardBoss;

// A box in the frame of the machine, which is drawn facing left, for the way it faces.
Rect facingBox(Rect box, int faceX);

// A piece of the junkyard machine. The machine places it, and it dies only with the machine.
class JunkyardBossPart : public Enemy {
public:
    void onTakeDamage(const DamageInfo& /*blow*/) override {}

protected:
    JunkyardBossPart(Level& level, JunkyardBoss& machine, std::string partName, Vec2 offset, Size size);

    void show(Sequences sequences);
    // The name as it stands for a machine that faces left, and with "Right" after it otherwise.
    std::string facing(std::string_view stem) const;

    Handle<JunkyardBoss> boss;

private:
    void showDeathEffect() final {}
};

// The hull. The hero can ride on its deck, which smashes falling platforms.
class JunkyardBossBody final : public JunkyardBossPart {
public:
    JunkyardBossBody(Level& level, JunkyardBoss& machine);

    void showRolling() { play(facing("body")); }
    void showTurnAnimation();

    Response filter(Sprite& other) override;
    void handleCollisions(const MoveResult& move) override;
    // Having this makes the level tell it when the hero has left.
    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}
    void offCollision() override;
    void spriteListener(const AnimationEvent& event) override;
};

// The rollers, which flatten the hero.
class JunkyardBossWheels final : public JunkyardBossPart {
public:
    // From the machine's centre.
    static constexpr Vec2 kOffset{0, 54};

    JunkyardBossWheels(Level& level, JunkyardBoss& machine);

    void stand();
    void roll(int heading, bool isFast);

    Rect getBoundingBox() const override;
    void onCollision(Player& hero, const Contact& contact) override;
    void update() override { crushTimer_.update(); }

private:
    void changeTo(std::string_view sequenceName);

    TimerSlot crushTimer_;
};

} // namespace dz
