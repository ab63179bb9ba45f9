#pragma once

#include "game/sprite/items/ItemSprite.h"
#include "util/FpsTimer.h"

namespace dz {

// The jet pack: while the button is held, every second frame pushes the hero up and takes a little water. He steers as
// usual, and neither a hit nor his death cuts it.
class SteamPack final : public ItemSprite {
public:
    explicit SteamPack(Level& level);

    void onItemButton(ButtonPhase phase, bool slidOff) override;
    void stop() override;
    void update() override;
    bool updateSequence() override;

    // The ticks go on, so the next one lifts him off again.
    void onPlayerGrounded() override { isOn = false; }
    void onPunch() override { stop(); }
    void onClimb() override { stop(); }
    void onTakeDamage() override {}
    void onDeath() override {}

private:
    bool isWedged() const;
    void useItem();

    TimerSlot tick_;
    TimerSlot hiss_; // runs while the sound must not be repeated
};

} // namespace dz
