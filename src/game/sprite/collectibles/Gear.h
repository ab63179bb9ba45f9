#pragma once

#include "game/sprite/collectibles/Item.h"

namespace dz {

// One of the level's gears. It hangs in the air, turning over now and then, and is pale if it has been found before.
class Gear : public Item {
public:
    Gear(Level& level, const ObjectRecord& object);

    void onAnimation(const AnimationEvent& event) override;

protected:
    Gear(Level& level, const SpawnRecord& spawn);

private:
    void showGear();
    void onCollect() override;
    Sound pickUpSound() const override { return Sound::PickUpGear; }

    std::size_t slot_ = 0;
};

// A gear on its way from the hero's hand into the tube beyond the finish line. It stops updating when it is in.
class DumpedGear final : public Gear {
public:
    DumpedGear(Level& level, Vec2 centre, Vec2 tube, int tubeDirectionX);

    void update() override;

private:
    Vec2 tube_;
    int tubeDirectionX_;
};

} // namespace dz
