#pragma once

#include "game/sprite/enemies/projectiles/KSProjectile.h"

#include <vector>

namespace dz {

class Enemy;
class FlyingEnemy;
class KidTrails;

// Where the kid scientist's centre turns and stops, in the pixels of his laboratory.
namespace kidArena {

inline constexpr double kLeftBound = 1800;
inline constexpr double kRightBound = 2172;
inline constexpr double kCentreBound = 1986;
inline constexpr double kTopBound = 744;
inline constexpr double kCentreTopBound = 792;
inline constexpr double kBottomBound = 888;

} // namespace kidArena

// The kid scientist's attack cycle. He drops at one side, throws a bomb and takes off in one of three ways, each of
// which brings him over the other side:
//
//     rise:    straight up, hover, dash across, hover
//     corner:  dash to the far top corner, hover, three fireballs
//     centre:  dash to the middle, hang there, four bouncing fireballs, then on as for the corner
class KidAttacks {
public:
    enum class Move { Hovering, Falling, Standing, Rising, PreDashing, Dashing, CornerDash, CentreDash, InCentre };

    KidAttacks(Enemy& boss, FlyingEnemy& flight, KidTrails& trails);

    Move move() const { return move_; }
    bool isDashing() const { return move_ == Move::Dashing || move_ == Move::CornerDash || move_ == Move::CentreDash; }
    // On the floor, between his bomb and a dash that would otherwise come without warning.
    bool isWindingUp() const { return move_ == Move::Standing && hasThrownBomb_ && nextTakeOff() != Move::Rising; }
    // The crouch and leap of a rise, which outlasts the rise itself.
    bool isPreJumping() const { return isPreJumping_; }

    // For his entrance: one dash from the top of his next bob. Instead of dropping afterwards he calls back.
    void showOffDash(Callback afterwards);
    void shootDown();
    // Ends the entrance wherever it is: he hovers there, facing left.
    void restAt(Vec2 centre);

    // Starts the cycle.
    void drop();
    // Leaves the floor at once, whatever he was about to do.
    void flee();
    // Scales every wait that is yet to begin.
    void changeTimes(double factor) { timeScale_ *= factor; }
    void burstShots();
    void removeShots();

    void update();
    void onLanding();
    void onAnimation(const AnimationEvent& event);

private:
    void wait(double milliseconds, Callback then) { attackTimer_.start(milliseconds * timeScale_, std::move(then)); }
    void begin(Move move, Vec2 velocity = {});
    void hover();
    void throwBomb();
    Move nextTakeOff() const;
    void takeOff();
    void rise();
    void endRise();
    void dash();
    void endDash();
    void dashDiagonally(Move move, double speed, double slope);
    void endCornerDash();
    void endCentreDash();
    void leaveCentre();
    void missiles();
    void shootProjectile(KSProjectile::Kind kind, KSProjectile::Shot shot);
    void keep(Projectile& shot);

    Enemy& boss_;
    FlyingEnemy& flight_;
    KidTrails& trails_;
    Move move_ = Move::Hovering;
    TimerSlot attackTimer_;
    double timeScale_ = 1;
    int floatCount_ = 1;
    bool hasThrownBomb_ = false;
    bool isPreJumping_ = false;
    bool isRainDue_ = false;
    Callback afterShowOff_;
    std::vector<Handle<Projectile>> firedShots_;
};

} // namespace dz
