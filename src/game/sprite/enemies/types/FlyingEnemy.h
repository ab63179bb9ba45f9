#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// Flies at the enemy's `acc`, straight or on a wave, through walls unless told otherwise, and on a set path turns at
// its bounds. A horizontal turn lasts as long as the enemy's "turnLeft" or "turnRight"; a vertical one takes no time.
class FlyingEnemy final : public Movement {
public:
    enum class Type { WallCollide, SetPath, Stationary, FlyOffscreen };

    // Takes the enemy's `vy` as its vertical speed, and reads the map's properties.
    explicit FlyingEnemy(Enemy& enemy);

    Type flyingEnemyType;
    bool hasWallCollide = false;
    bool isVertical = false;
    int directionY = 0;
    // Where the centre turns on a set path.
    Rect bounds;
    // Keeps its speed though it has been told to turn.
    bool ignoresTurning = false;

    bool isSine;
    double sineHeight; // the wave's top speed
    double periodAcc;
    double sineCount = 0;
    // Called once, at the next top of the wave.
    Callback onWaveTop;

    void update() override;
    Response filter(Sprite& other) override;
    void onAnimation(const AnimationEvent& event) override;
    void onWallCollision() override { enemy_.isTurning = true; }

private:
    void fly();
    void ride();
    void finishTurn();
    bool isPastBounds() const;

    Enemy& enemy_;
};

} // namespace dz
