#pragma once

#include <optional>

namespace dz {

// The hero's numbers and conditions. They are open on purpose: platforms carry him, ladders hold him, crushers pin him
// and scripts stage him by writing here. Speeds are level units a frame, before the level's `dt`.
struct HeroState {
    static constexpr double maxVelX = 2.1;
    static constexpr double Dx = 0.2; // walking acceleration
    static constexpr double Dy = 0.3; // climbing acceleration
    static constexpr double maxClimbVel = 1.1;
    static constexpr double jumpHeight = 6.8; // the speed of a take-off
    static constexpr double trainBounceHeight = 8.3;
    static constexpr double minClimbDistance = 10;
    static constexpr double maxStamina = 100;
    static constexpr int kMostHearts = 6;

    double acc = 0;
    double accY = 0;
    // The speed of whatever carries him.
    double baseSpeedX = 0;
    double baseSpeedY = 0;
    double windSpeedX = 0;
    int directionX = 1;
    int directionY = 0; // the last vertical input; 1 is up
    // Signed, since he last turned round.
    double distanceTravelled = 0;
    int lastDirectionX = 1;
    // The facing at the start of the running punch.
    std::optional<int> punchDirection;

    bool isOnSprite = false;
    bool isOnMovingPlatform = false;
    bool isOnSpring = false;
    bool isSpringBounce = false;
    bool isOnMineCart = false;
    bool isInMineCart = false;
    bool isAttached = false; // hanging from the grapple

    bool isBeingPushed = false;
    bool isCrushed = false;
    int gettingHitDirection = 1;

    bool isClimbing = false; // a ladder
    bool isClimbingMesh = false;
    bool isAboutToClimb = false;
    // A climb goes on for `minClimbDistance` after a request to stop, and its animation until a resting frame.
    double climbDistance = 0;
    bool climbStopRequested = false;
    bool climbStopNow = false;
    bool climbStopAnimation = false;

    bool jumpAttack = false;       // stomping
    bool jumpAttackDown = false;   // down is held, so the next jump stomps
    bool jumpAttackBounce = false; // rising from a stomp

    int hp = 0;
    int maxHp = 0;
    int damageTaken = 0;
    double stamina = maxStamina; // water
    int scrap = 0;               // parts

    bool isOnLadderOrMesh() const { return isClimbing || isClimbingMesh; }
    bool isRidingCart() const { return isOnMineCart || isInMineCart; }
};

} // namespace dz
