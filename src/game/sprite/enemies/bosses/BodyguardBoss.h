#pragma once

#include "game/sprite/enemies/bosses/Boss.h"
#include "game/sprite/enemies/bosses/BossDeathShow.h"
#include "game/sprite/enemies/bosses/CameraShake.h"
#include "game/sprite/enemies/bosses/PunchFlash.h"

namespace dz {

class BGLaser;
class Trigger;

// One of the twins who guard the kid scientist. They share their health and never look for the hero: the arena's
// triggers tell them when to jump, and they take turns in two roles.
//
// The jumper leaps to a wall and hangs there. Each time the runner passes a big-jump trigger, the jumper fires his
// laser or slams down, and with a slam the roles change. Now and then both meet on the walls, run across and punch each
// other's fists in mid-air, which scatters fireballs.
class BodyguardBoss final : public Boss {
public:
    BodyguardBoss(Level& level, const ObjectRecord& object);

    // The leader's: the pair is beaten; their death show is over.
    Signal<> defeated;
    Signal<> vanished;

    // Makes this one the leader, who jumps first and in the end completes the level.
    void lead(BodyguardBoss& partner);
    // Lets him loose. Until then a script animates him.
    void startAfterScript();

    Rect getBoundingBox() const override;
    void updateSequence() override;
    void handleCollisions(const MoveResult& move) override;
    void onWallCollision(WallContact contact) override;
    void onLanding() override;
    void onTakeDamage(const DamageInfo& blow) override;
    void spriteUpdate() override;
    void spriteDeadUpdate() override;
    void spriteListener(const AnimationEvent& event) override;

private:
    // What a trigger, a landing or a wall has asked of his next update.
    struct Pending {
        bool jump = false;
        bool jumpUp = false;
        bool bigJump = false;
        bool biggerJump = false;
        bool wallHang = false;
        bool stop = false;
    };

    std::string chooseSequence() const;

    void obey(const Trigger& trigger);
    void leap(double speed);
    void jumpUp();
    void takeBigJump();
    void startDance();
    void endDance();

    void hangOnWall();
    void leaveWall(double speed);
    void passUnderPartner();
    void shootLaser();
    void bodySlam();
    void setSlamming(bool isSlamming);
    void landSlam();
    void onPunchStart();
    void freezeForPunch();
    void landPunch();
    void shootFireballs();
    void endPunch();

    bool acceptsBlow(const DamageInfo& blow) const override;
    void onDamage() override;
    void spriteOnDeath() override;

    Handle<BodyguardBoss> partner_;
    bool isLeader_ = false;
    Pending pending_;
    std::optional<Vec2> lastTrigger_;
    TimerSlot action_;

    // Getting about.
    double runSpeed_;
    bool isFallingIn_ = false;
    bool isDash_ = false;
    bool isJumpingUp_ = false;
    bool isDance_ = false;
    int stopCount_ = 0;
    double speedAfterDance_ = 0;

    // The roles.
    bool isJumper_ = false;
    bool quickJump_ = false; // as the runner, he calls for the slam without a shot before it
    bool isWallJump_ = false;
    int wallSide_ = 1; // of the last wall he hung on
    int waitCount_ = 0;

    // The laser and the slam.
    Handle<BGLaser> laser_;
    bool isNextShotFlat_ = false;
    bool isPreShoot_ = false;
    bool isPreSlamming_ = false;
    bool isSlamming_ = false;
    int slamLandings_ = 0;
    CameraShake shake_;

    // The jump punch, in the order of its stages.
    bool isPunchInit_ = false;
    bool isWaiting_ = false;
    bool isPunchSeq_ = false;
    bool isPunchArmed_ = false;
    bool isPunching_ = false;
    PunchFlash flash_;

    std::optional<BossDeathShow> deathShow_;
};

} // namespace dz
