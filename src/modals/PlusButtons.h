#pragma once

#include "ui/MenuButton.h"

namespace dz {

// The two buttons at the top of the world map that open the shops. A modal over the map draws copies of them in the
// same places.

// Hearts are for sale until the player has this many.
inline constexpr int kMostHeartsForSale = 6;
inline constexpr double kHeartSpacing = 15;

// Just right of a row of `maxHp` hearts.
ButtonOptions heartPlusButton(const App& app, int maxHp, Callback action);
ButtonOptions partsPlusButton(const App& app, Callback action);

} // namespace dz
