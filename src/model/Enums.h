#pragma once

namespace dz {

// One gear slot of a level. `PreviouslyFound` exists only during a run; the save holds the other two.
enum class GearStatus { Found, NotFound, PreviouslyFound };

enum class LevelOutcome { Completed, Death, AirDeath, OutOfTime };

constexpr const char* nameOf(LevelOutcome outcome) {
    constexpr const char* kNames[] = {"completed", "death", "airDeath", "outOfTime"};
    return kNames[static_cast<int>(outcome)];
}

// The object layers of a level map and of the world map. The values are the tile map's `level` numbers.
enum class MapLayer { Player = 1, Items = 2, Sprites = 3, Extra = 4 };
enum class LevelSelectMapLayer { Player = 1, Sprites = 2 };

constexpr int levelOf(MapLayer layer) {
    return static_cast<int>(layer);
}
constexpr int levelOf(LevelSelectMapLayer layer) {
    return static_cast<int>(layer);
}

} // namespace dz
