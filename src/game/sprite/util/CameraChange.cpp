#include "game/sprite/util/CameraChange.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/util/Camera.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace dz {
namespace {

// The view ends one row below the row that a zone names.
double viewBottomFor(double row) {
    return (row + 1) * kTileSize;
}

} // namespace

CameraChange::CameraChange(Level& level, const ObjectRecord& object) : Sprite(level, "cameraChange", object) {
    isNonSolidCollidable = true;
}

void CameraChange::onCollision(Player& hero, const Contact& /*contact*/) {
    if (!level.camera || !heeds(hero)) return;
    if (const std::optional<CameraTarget> target = targetFor(hero)) level.camera->setDestination(*target);
}

bool CameraChange::heeds(const Player& hero) const {
    return properties.integer("directionX", hero.directionX) == hero.directionX &&
           !(properties.has("isNotBounce") && hero.isSpringBounce) &&
           !(properties.has("isNotJumping") && hero.isJumping);
}

std::optional<double> CameraChange::leftRow(const Player& hero) const {
    if (properties.text("left") != "calc") return properties.number("left");
    const double herosRow = hero.placement()->locY;
    const double row = std::max(herosRow, properties.number("minLeft", herosRow));
    runtime().log.print("CameraChange: calculated start (left) height: {}", row);
    return row;
}

std::optional<CameraTarget> CameraChange::targetFor(const Player& hero) const {
    const Rect zone = levelRect();
    if (properties.has("followMode")) {
        const auto minBottom = properties.number("minBottom");
        const auto maxBottom = properties.number("maxBottom");
        if (!minBottom || !maxBottom) return {};
        return CameraBand{viewBottomFor(*minBottom), viewBottomFor(*maxBottom)};
    }
    if (properties.has("slideBetween")) {
        const auto left = leftRow(hero);
        const auto right = properties.number("right");
        if (!left || !right) return {};
        return CameraSlide{zone.left(), zone.right(), viewBottomFor(*left), viewBottomFor(*right)};
    }
    const auto bottom = properties.number("bottom");
    return CameraRest{bottom ? viewBottomFor(*bottom) : zone.bottom()};
}

} // namespace dz
