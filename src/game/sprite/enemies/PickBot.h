#pragma once

#include "game/sprite/enemies/types/Enemy.h"
#include "game/sprite/enemies/types/SecretAreaSleeper.h"

namespace dz {

// A miner on one wheel, who lobs picks, one at a time. It turns round only to face the hero: at walls, ledges and the
// end of its pace it rolls backwards instead. It has no weight except in the jump that a track can cue.
class PickBot final : public Enemy {
public:
    PickBot(Level& level, const ObjectRecord& object);

    void jumpStart();

    void spriteUpdate() override;
    void afterSpriteMove() override;
    void spriteListener(const AnimationEvent& event) override;
    void updateSequence() override;
    void onWallCollision(WallContact contact) override;
    void onLanding() override;
    void onTrackCue(int /*direction*/) override { jumpStart(); }
    void onSecretAreaBreak() override { sleeper_.onSecretAreaBreak(); }
    void onPause() override { wheel_->pause(); }
    void onUnpause() override { wheel_->play(); }

private:
    void pace();
    void finishTurn();
    void shootProjectile();
    void showWheel(std::string_view sequenceName);

    AnimatedImage* wheel_;
    const double paceDistance_; // 0 for no limit
    double paced_ = 0;
    double speed_;
    bool hasLanded_ = false;
    Handle<Sprite> pick_;
    SecretAreaSleeper sleeper_{*this};
    TimerSlot cooldown_;
};

} // namespace dz
