#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// Walks at the enemy's `acc` under gravity, and turns at walls and ledges. It starts leftward unless the map says
// otherwise. While `isTurning` the enemy must play "turnLeft" or "turnRight": the end of that finishes the turn.
class WalkingEnemy final : public Movement {
public:
    explicit WalkingEnemy(Enemy& enemy);

    // May start when it comes near the screen.
    bool canStart = true;
    // Walks off ledges.
    bool overrideMoving = false;
    bool isNotKilledByDeathRectangle = false;
    // Cleared by a robot that finishes its turns in a way of its own.
    bool finishesTurns = true;
    // How far below its feet it feels for ground, before `dt`.
    double groundOffSet = 12;

    void update() override;
    Response filter(Sprite& other) override;
    void onAnimation(const AnimationEvent& event) override;
    void onWallCollision() override;

private:
    void walk();
    bool isAtLedge() const;

    Enemy& enemy_;
};

// The sequence for a walker with nothing else to show: its turn, or its walk.
std::string walkOrTurnSequence(const Enemy& enemy);

} // namespace dz
