#pragma once

#include <optional>
#include <string_view>

namespace dz {

// clang-format off
enum class Achievement {
    StartGame, Gears10, Gears25, Gears50, GearsAll, BuyAHeart, BuyAllEquip, Scrap9999,
    Enemies50, Enemies100, Enemies500, Enemies1000, Finish10,
    Boxes50, Boxes100, Boxes500, Boxes1000, Walls50, Walls100, Walls200, Walls500,
    BgBoss, JyBoss, KsBoss, TakeNoDamageOnBoss,
};
// clang-format on

std::optional<Achievement> achievementNamed(std::string_view name);
// How many steps it takes; 1 for those that are simply unlocked.
int stepsOf(Achievement achievement);

} // namespace dz
