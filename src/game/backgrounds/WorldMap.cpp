#include "game/backgrounds/WorldMap.h"

#include "app/App.h"
#include "platform/display/Group.h"

namespace dz {
namespace {

constexpr Size kHalfSize{1080, 400};
constexpr double kLeftEdge = -72;
constexpr double kDrop = 9;

} // namespace

WorldMap::WorldMap(App& owner, Group& parent) : Background(owner, parent) {
    const double y = app.edges().centerY + kDrop;
    addPicture("Map01", kHalfSize, {kLeftEdge, y}).anchorX = 0;
    addPicture("Map02", kHalfSize, {kLeftEdge + kHalfSize.width, y}).anchorX = 0;
}

void WorldMap::slide(Vec2 shift) {
    sceneGroup.x += shift.x;
}

} // namespace dz
