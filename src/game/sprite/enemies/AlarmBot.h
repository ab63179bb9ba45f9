#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// A harmless lookout on a track. On seeing the hero it flashes, turns tail, stops, calls in the guard bot that the
// map's `guard` names, and flies off. One blow ends it; struck in time, it calls nobody.
class AlarmBot final : public Enemy {
public:
    AlarmBot(Level& level, const ObjectRecord& object);

    void spriteUpdate() override;
    void onPause() override { propeller_->pause(); }
    void onUnpause() override { propeller_->play(); }

private:
    Image* getBody() const override { return nullptr; }
    void alarmSequence();
    void spawnGuard();

    AnimatedImage* propeller_;
    std::optional<ObjectRecord> guard_;
    bool isAlarmed_ = false;
    int framesAlarmed_ = 0;
    TimerSlot guardCall_;
};

} // namespace dz
