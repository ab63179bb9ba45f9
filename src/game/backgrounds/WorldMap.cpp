/*
 * Lays the world map out as two halves that touch, and moves them sideways as one with the camera.
 */
#include "game/backgrounds/WorldMap.h"

#include "app/App.h"
#include "platform/display/Group.h"
#include "platform/display/Textures.h"

namespace dz {
namespace {

constexpr Size kHalfSize{1080, 400};
constexpr double kLeftEdge = -72;
constexpr double kDrop = 9;
constexpr std::string_view kHalves[] = {"Map01", "Map02"};

} // namespace

WorldMap::WorldMap(App& owner, Group& parent) : Background(owner, parent) {
    const double y = app.edges().centerY + kDrop;
    addPicture(kHalves[0], kHalfSize, {kLeftEdge, y}).anchorX = 0;
    // Both halves are placed by their left edges, so the second starts where the first ends: -72 +
    // 1080 = 1008.
    addPicture(kHalves[1], kHalfSize, {kLeftEdge + kHalfSize.width, y}).anchorX = 0;
}

void WorldMap::checkPictures(const Textures& textures) {
    for (const std::string_view half : kHalves)
        textures.check(picturePath(half));
}

void WorldMap::slide(Vec2 shift) {
    sceneGroup.x += shift.x;
}

} // namespace dz
