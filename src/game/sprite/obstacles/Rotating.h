#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// A post, half as long as its map object is wide, that turns about the object's centre. It does no harm itself.
class RotatingPost : public Sprite {
public:
    // Degrees, clockwise from the right.
    double rotAngle() const { return rotAngle_; }

    void update() override;

protected:
    RotatingPost(Level& level, const ObjectRecord& object, double thickness);

private:
    double speed_;
    double rotAngle_ = 0;
};

// The blade of a rotating saw.
class Saw final : public Sprite {
public:
    Saw(Level& level, const ObjectRecord& object);

    Response filter(Sprite& other) override;
};

// Carries a blade round the ellipse that fits its map object.
class RotatingSaw final : public RotatingPost {
public:
    RotatingSaw(Level& level, const ObjectRecord& object);

    void update() override;

private:
    Handle<Saw> blade_;
};

// The arm that a `RotatingEnemyColBox` makes harmful.
class RotatingEnemy final : public RotatingPost {
public:
    RotatingEnemy(Level& level, const ObjectRecord& object);
};

// The zone swept by an arm. While the hero is inside, the arm's line hurts him.
class RotatingEnemyColBox final : public Sprite {
public:
    RotatingEnemyColBox(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;

private:
    Handle<RotatingEnemy> arm_;
};

} // namespace dz
