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

CameraChange::CameraChange(Level& level, const ObjectRecord& object)
    : Sprite(level, "cameraChange", object), left_(properties.number("left")),
      calculatesLeft_(properties.text("left") == "calc") {
    isNonSolidCollidable = true;
}

void CameraChange::onCollision(Player& hero, const Contact& /*contact*/) {
    if (!level.camera || !heeds(hero)) return;
    if (std::exchange(calculatesLeft_, false)) {
        const double herosRow = hero.placement()->locY;
        left_ = std::max(herosRow, properties.number("minLeft", herosRow));
        runtime().log.print("CameraChange: calculated start (left) height: {}", *left_);
    }
    if (const std::optional<CameraTarget> target = targetFor()) level.camera->setDestination(*target);
}

bool CameraChange::heeds(const Player& hero) const {
    return properties.integer("directionX", hero.directionX) == hero.directionX &&
           !(properties.has("isNotBounce") && hero.isSpringBounce) &&
           !(properties.has("isNotJumping") && hero.isJumping);
}

std::optional<CameraTarget> CameraChange::targetFor() const {
    const Rect zone = levelRect();
    if (properties.has("followMode")) {
        const auto minBottom = properties.number("minBottom");
        const auto maxBottom = properties.number("maxBottom");
        if (!minBottom || !maxBottom) return {};
        return CameraBand{viewBottomFor(*minBottom), viewBottomFor(*maxBottom)};
    }
    if (properties.has("slideBetween")) {
        const auto right = properties.number("right");
        if (!left_ || !right) return {};
        return CameraSlide{zone.left(), zone.right(), viewBottomFor(*left_), viewBottomFor(*right)};
    }
    const auto bottom = properties.number("bottom");
    return CameraRest{bottom ? viewBottomFor(*bottom) : zone.bottom()};
}

} // namespace dz
