/*
 * Turns a zone's map properties into a target for the custom camera. When the hero touches the
 * zone, heeds() decides whether he counts; if so, targetFor() works out a band, a slide or a
 * resting height, which goes to the level's camera. Without a camera, or with numbers lacking,
 * nothing is sent.
 */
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
    // Row 9 gives 10 * kTileSize.
    return (row + 1) * kTileSize;
}

} // namespace

CameraChange::CameraChange(Level& level, const ObjectRecord& object)
    : Sprite(level, "cameraChange", object), left_(properties.number("left")),
      calculatesLeft_(properties.text("left") == "calc"), directionX_(properties.integer("directionX")),
      ignoresBounce_(properties.has("isNotBounce")), ignoresJump_(properties.has("isNotJumping")),
      followsHero_(properties.has("followMode")), slides_(properties.has("slideBetween")),
      minLeft_(properties.number("minLeft")), minBottom_(properties.number("minBottom")),
      maxBottom_(properties.number("maxBottom")), right_(properties.number("right")),
      bottom_(properties.number("bottom")) {
    isNonSolidCollidable = true;
}

void CameraChange::onCollision(Player& hero, const Contact& /*contact*/) {
    if (!level.camera || !heeds(hero)) return;
    // Comes after heeds(), so a pass that does not count leaves the row still to be taken. A hero
    // in row 7 with minLeft 10 gives 10; row 12 stays 12.
    if (std::exchange(calculatesLeft_, false)) {
        const double herosRow = hero.placement()->locY;
        left_ = std::max(herosRow, minLeft_.value_or(herosRow));
        runtime().log.print("CameraChange: calculated start (left) height: {}", *left_);
    }
    if (const std::optional<CameraTarget> target = targetFor()) level.camera->setDestination(*target);
}

bool CameraChange::heeds(const Player& hero) const {
    // A zone with no directionX compares the hero's direction with itself, so both ways count.
    return directionX_.value_or(hero.directionX) == hero.directionX && !(ignoresBounce_ && hero.isSpringBounce) &&
           !(ignoresJump_ && hero.isJumping);
}

std::optional<CameraTarget> CameraChange::targetFor() const {
    const Rect zone = levelRect();
    // followMode wins over slideBetween, and a mode short of a number returns nothing rather than
    // falling through to the rest below.
    if (followsHero_) {
        if (!minBottom_ || !maxBottom_) return {};
        return CameraBand{viewBottomFor(*minBottom_), viewBottomFor(*maxBottom_)};
    }
    if (slides_) {
        if (!left_ || !right_) return {};
        return CameraSlide{zone.left(), zone.right(), viewBottomFor(*left_), viewBottomFor(*right_)};
    }
    return CameraRest{bottom_ ? viewBottomFor(*bottom_) : zone.bottom()};
}

} // namespace dz
