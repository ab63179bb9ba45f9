#pragma once

#include "game/Track.h"
#include "ostrel/Cell.h"
#include "platform/core/FunctionRef.h"
#include "platform/core/Geometry.h"

#include <compare>
#include <optional>

namespace dz {

inline constexpr int kMapTileSize = 24;

// A level as the world map knows it. Levels compare in the order they are played.
struct Stop {
    static constexpr int kBossLevel = 9;

    int world = 1;
    int level = 1;

    friend constexpr auto operator<=>(Stop, Stop) = default;
};

// The finale has no node of its own, and is shown on that of the last boss.
inline constexpr Stop kFinale{3, 10};
inline constexpr Stop kLastBoss{3, 9};

struct Journey {
    Stop from;
    Stop to;
};

// What a cell of the map holds for a walker.
struct RoadCell {
    Track track = Track::Other;
    std::optional<Stop> stop;
};

// One walk along the road. It starts on the centre of a cell, and its speed divides the cell, so it passes exactly
// through every centre on its way.
class Walk {
public:
    Walk(Journey journey, Vec2 position, int speed);

    // One frame. Answers whether that was the last.
    bool step(FunctionRef<RoadCell(ostrel::Cell)> cellAt);
    Vec2 position() const { return position_; }

private:
    Journey journey_;
    Vec2 position_;
    int speed_;
    Vec2 heading_;
    int sinceCentre_ = 0;
};

} // namespace dz
