#pragma once

#include "game/sprite/Sprite.h"

#include <vector>

namespace dz {

// What the two springs share: the top sinks under a hero who lands on it, then throws him higher than he can jump.
class SpringBase : public Sprite {
public:
    void onCollision(Player& hero, const Contact& contact) override;
    void update() override;

protected:
    SpringBase(Level& level, const ObjectRecord& object);

    virtual bool isAtRest() const = 0;
    virtual void compress() = 0;
    void sinkTo(double depth);

    double velYMultiplier = 1.1;
    // From full compression until the hero has left the spring's area.
    bool isLaunchPending = false;
};

// A pad of one tile. Its animation sets the pace.
class Spring final : public SpringBase {
public:
    Spring(Level& level, const ObjectRecord& object);

    void onAnimation(const AnimationEvent& event) override;

private:
    bool isAtRest() const override { return sequence() == "stationary"; }
    void compress() override { play("bounceDown"); }
};

// A bed of any width, which moves one stage each frame. An end that is let into the ground does not give.
class LongSpring final : public SpringBase {
public:
    LongSpring(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;
    void update() override;

private:
    struct Piece {
        Image* image; // a child of the view
        std::string_view stem;
    };

    bool isAtRest() const override { return stage_ == 0; }
    void compress() override { showStage(1); }
    void showStage(std::size_t stage);

    std::vector<Piece> pieces_;
    std::size_t stage_ = 0;
};

} // namespace dz
