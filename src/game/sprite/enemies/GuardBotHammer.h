#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// The invisible head of a guard's hammer. It jumps from one key frame of the swing to the next, and the last two jumps
// hurt a hero anywhere along their way.
class GuardBotHammer final : public Sprite {
public:
    GuardBotHammer(Level& level, Vec2 centre);

    // Starts a swing, unless one is running to that side.
    void onPunch(Vec2 guardCentre, int direction);
    // Makes every jump that is due by that frame of the swing, whose frames are shorter than the game's.
    void follow(Vec2 guardCentre, int frame);
    void stop() { punchDirection_.reset(); }

private:
    void strikeTo(Vec2 centre);

    std::optional<int> punchDirection_; // while it swings
    std::size_t nextKey_ = 0;
};

} // namespace dz
