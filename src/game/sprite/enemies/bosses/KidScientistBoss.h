#pragma once

#include "game/sprite/enemies/bosses/Boss.h"
#include "game/sprite/enemies/bosses/BossDeathShow.h"
#include "game/sprite/enemies/bosses/KidAttacks.h"
#include "game/sprite/enemies/bosses/KidTrails.h"

namespace dz {

// The last boss: the kid scientist in his flying machine. He takes twelve blows, at most one a second; one on the floor
// sends him to the centre, and he is quicker after each third of them. Until `startFight` he only bobs.
class KidScientistBoss final : public Boss {
public:
    KidScientistBoss(Level& level, const ObjectRecord& object);

    // His death is a duet with his director: `died`, `moveToCentre`, `reachedCentre`, `spin`, `spunAway`.
    Signal<> died;
    Signal<> reachedCentre;
    Signal<> spunAway;

    KidAttacks& attacks() { return *attacks_; }
    void startFight();
    void moveToCentre();
    void spin() { isSpinning_ = true; }

    Rect getBoundingBox() const override;
    void update() override;
    void updateSequence() override;
    void onPause() override { trails_->setPlaying(false); }
    void onUnpause() override { trails_->setPlaying(true); }
    void onLanding() override { attacks_->onLanding(); }
    void spriteUpdate() override { attacks_->update(); }
    void spriteListener(const AnimationEvent& event) override { attacks_->onAnimation(event); }

private:
    bool acceptsBlow(const DamageInfo& /*blow*/) const override { return fightStarted_ && !isInvincible; }
    void onDamage() override;
    void spriteOnDeath() override;
    void showWithTrails(std::string_view sequenceName);
    void stepDeathShow();
    void glide();
    bool diedInCentre() const { return attacks_->move() == KidAttacks::Move::InCentre; }

    std::optional<KidTrails> trails_;
    std::optional<KidAttacks> attacks_;
    std::optional<BossDeathShow> deathShow_;
    bool fightStarted_ = false;
    std::size_t phase_ = 0;
    int glideFramesLeft_ = 0;
    bool isSpinning_ = false;
};

} // namespace dz
