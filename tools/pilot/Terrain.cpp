/*
 * Floods the map from the target outwards, around the walls, and notes for each cell the number of
 * steps to the target. `distanceAt` and `slopeAt` then just look up that table. It shows the walls
 * as they were at construction, so a change to the level needs a new Terrain.
 */
#include "pilot/Terrain.h"

#include "game/Level.h"
#include "game/sprite/util/CollisionBox.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"

#include <algorithm>
#include <cmath>

namespace dz::pilot {
namespace {

constexpr int kWall = 20000;
// Must lie above any real count of steps and below kWall, as the lookups tell the three apart by
// size.
constexpr int kUnreached = 10000;
constexpr int kSlopeCells = 5; // how far along the way the slope looks
constexpr Vec2 kNeighbours[] = {{kTileSize, 0}, {-kTileSize, 0}, {0, -kTileSize}, {0, kTileSize}};

double signOf(double value) {
    return std::abs(value) < kTileSize / 2 ? 0 : std::copysign(1.0, value);
}

} // namespace

Terrain::Terrain(Level& level, Vec2 target)
    : target_(target), width_(level.ostrel.getMap()->width), height_(level.ostrel.getMap()->height),
      steps_(static_cast<std::size_t>(width_) * height_, kUnreached) {
    for (const CollisionBox* wall : level.sprites.all<CollisionBox>()) {
        const Rect box = wall->box();
        const Rect map{0, 0, width_ * kTileSize, height_ * kTileSize};
        // A cell counts if its centre lies within the box: a wall 2.4 tiles wide fills two
        // columns, one of 2.6 fills three.
        for (int row = 0; row * kTileSize + kTileSize / 2 < box.height; ++row) {
            for (int column = 0; column * kTileSize + kTileSize / 2 < box.width; ++column) {
                const Vec2 place = box.topLeft() + Vec2{column + 0.5, row + 0.5} * kTileSize;
                // `indexOf` clamps, so without the test a wall outside the map would fill cells at
                // its edge.
                if (wall->isWall && map.contains(place)) steps_[indexOf(place)] = kWall;
            }
        }
    }
    std::vector<Vec2> frontier{target};
    // Set after the walls, so a target inside a block can still be reached.
    steps_[indexOf(target)] = 0;
    // Goes by index because the list grows in the loop.
    for (std::size_t i = 0; i < frontier.size(); ++i) {
        const Vec2 place = frontier[i];
        for (const Vec2 way : kNeighbours) {
            int& steps = steps_[indexOf(place + way)];
            // Skips walls and numbered cells. A step over the edge is clamped to the cell it came
            // from, which has its number.
            if (steps != kUnreached) continue;
            steps = steps_[indexOf(place)] + 1;
            frontier.push_back(place + way);
        }
    }
}

std::size_t Terrain::indexOf(Vec2 place) const {
    const int column = std::clamp(static_cast<int>(place.x / kTileSize), 0, width_ - 1);
    const int row = std::clamp(static_cast<int>(place.y / kTileSize), 0, height_ - 1);
    return static_cast<std::size_t>(row) * width_ + column;
}

double Terrain::distanceAt(Vec2 place) const {
    const int steps = steps_[indexOf(place)];
    if (steps < kUnreached) return steps * kTileSize;
    // Cut-off places still get a graded distance, doubled to make them less tempting: 3 tiles
    // across and 1 down count as 8.
    return 2 * (std::abs(place.x - target_.x) + std::abs(place.y - target_.y));
}

Vec2 Terrain::slopeAt(Vec2 place) const {
    Vec2 ahead = place;
    for (int i = 0; i < kSlopeCells; ++i) {
        const Vec2 from = ahead;
        for (const Vec2 way : kNeighbours) {
            if (steps_[indexOf(from + way)] < steps_[indexOf(ahead)]) ahead = from + way;
        }
    }
    // Nothing nearer was found, as at the target itself or in a walled-off pocket, so it points
    // straight at the target.
    if (ahead == place) ahead = target_;
    return {signOf(ahead.x - place.x), signOf(ahead.y - place.y)};
}

} // namespace dz::pilot
