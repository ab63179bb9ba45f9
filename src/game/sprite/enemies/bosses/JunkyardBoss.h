#pragma once

#include "game/sprite/enemies/bosses/Boss.h"
#include "game/sprite/enemies/bosses/CameraShake.h"

#include <array>

namespace dz {

class GroupUpdater;
class JunkyardBossBody;
class JunkyardBossEye;
class JunkyardBossWheels;
class WalkingEnemy;

// The junkyard machine. It is unseen itself, and carries its wheels, its deck and its eye along.
//
// It rolls to and fro between the arena's edge behind it and the centre wall ahead, and its eye acts after each
// reversal. Every few reversals it stops, dashes through the centre wall into the far edge, and turns round.
class JunkyardBoss final : public Boss {
public:
    static constexpr Size kSize{223, 192};

    // What it tells its director.
    struct Script {
        Callback hitWall;  // it has rolled into "enemyWallIntro"
        Callback bossDead; // its wreck is gone and the main loop has stopped
    };

    JunkyardBoss(Level& level, const ObjectRecord& object);

    Script script;

    // The entrance. Until `driveIn` it is parked.
    void driveIn();
    void halt();
    // A flame for show, at once.
    void onSceneShoot();
    // The fight begins.
    void init();

    // For its parts.
    void turnCompleted();
    void onShootProjectile();
    void onShootFire(Sprite& flame);
    JunkyardBossWheels& wheels() const { return *wheels_; }
    JunkyardBossBody& body() const { return *body_; }
    JunkyardBossEye& eye() const { return *eye_; }

    bool isDashing() const { return isDashing_; }

    Response filter(Sprite& other) override;
    void onWallCollision(WallContact contact) override;
    void updateSequence() override;
    void updateAfterPlayer() override;
    void spriteUpdate() override;
    void afterSpriteMove() override;
    void spriteDeadUpdate() override;

private:
    static constexpr std::size_t kBursts = 37;

    bool acceptsBlow(const DamageInfo& blow) const override { return !blow.isJumpAttack; }
    void onDamage() override;
    Image* getBody() const override;
    void spriteOnDeath() override;
    void showDeathEffect() override;

    void findArena();
    void setCentreWall(int side, bool isUp);
    void meet(std::string_view obstacle);
    void reverse();
    void windUp();
    void dashForward();
    void crash();
    void eyeAction(int code);
    void disarmLevel();
    void explodeAt(Vec2 offset);
    void blowApart();
    void handOver();

    Handle<JunkyardBossWheels> wheels_;
    Handle<JunkyardBossBody> body_;
    Handle<JunkyardBossEye> eye_;
    Handle<Sprite> centreLeft_;
    Handle<Sprite> centreRight_;
    Handle<GroupUpdater> group_;
    WalkingEnemy* walking_ = nullptr;

    int turnCount_ = 1;
    int dashInterval_;
    std::size_t dashCount_ = 0;
    int nextEyeAction_ = 0;
    std::string lastContact_;
    bool isDashing_ = false;
    bool isAfterCrash_ = false;
    CameraShake shake_;
    TimerSlot dashTimer_;
    TimerSlot actionTimer_;
    TimerSlot shortTimer_;

    TimerSlot wreckTimer_;
    std::array<TimerSlot, kBursts> burstTimers_;
    TimerSlot handOverTimer_;
};

} // namespace dz
