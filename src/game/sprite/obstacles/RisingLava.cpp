/*
 * Moves a body of lava up and down between the top and bottom of range_, and drowns the hero on
 * touch. vx holds its vertical speed, positive downwards: it grows by acc up to maxAcc, shrinks
 * near the limit, and turns round after a pause. A new range from updateMaxY may wait in
 * deferredRange_ until the motion can take it. Two panels are the picture; this sprite moves them
 * along with its own box.
 */
#include "game/sprite/obstacles/RisingLava.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/obstacles/LiquidBody.h"

#include <algorithm>
#include <utility>

namespace dz {
namespace {

constexpr Size kPanelSize{1000, 312};
constexpr double kScreenOverhang = 72;
constexpr double kFirstRangeDepth = 54;
constexpr double kSlowDownDistance = 24;
constexpr double kWarmUpTime = 750;
constexpr double kReversalTime = 350;

// This is picture only: it has no box, and RisingLava places it on each move.
class LavaPanel final : public LiquidBody {
public:
    LavaPanel(Level& level, Vec2 centre) : LiquidBody(level, "lavaPanel", {}) {
        isBoxEnabled = false;
        dontPauseOffscreen = true;
        Group& body = showGroup({.size = kPanelSize, .centre = centre, .layer = layerOf(MapLayer::Items)});
        allowOutsideMap();
        addBand(body, {"lava", atlas(AtlasId::LavaSprites).frames("LavaBottom", 1, 5), 800}, 0);
    }
};

} // namespace

RisingLava::RisingLava(Level& level, const ObjectRecord& object)
    : Sprite(level, "risingWater", object), range_{levelPosY(), levelPosY() + kFirstRangeDepth} {
    isNonSolidCollidable = alwaysUpdate = true;
    vx = acc;
    const double width = kPanelSize.width;
    panels_[0] = level.spawn<LavaPanel>(Vec2{object.x, levelPosY()});
    panels_[1] = level.spawn<LavaPanel>(Vec2{object.x + width, levelPosY()});
    setLevelSize(kPanelSize);
    // The box spans both panels. They reach from object.x - 500 to object.x + 1500, and the
    // sprite, 1000 wide, is centred at object.x + 500, so its box starts 500 to the left of it.
    setBoundingBox({-width / 2, kSafeDepth, 2 * width, kPanelSize.height - kSafeDepth});
    placeAt({object.x + width / 2, levelPosY()});
}

void RisingLava::update() {
    if (!std::exchange(hasBeenUpdated_, true)) {
        for (const auto& panel : panels_)
            panel->changeLayer(MapLayer::Player);
        warmUp_.start(kWarmUpTime);
    }
    reversal_.update();
    warmUp_.update();
    if (warmUp_.isRunning()) return;

    // The step uses the speed from before changeSpeed, and is made even if it ends just past the
    // limit.
    const double nextY = levelPosY() + vx;
    if (vx != 0) {
        changeSpeed();
        if (directionY_ > 0 ? nextY > range_.bottom : nextY < range_.top) stopAtLimit();
    }
    moveSprite(nextY, level.screenRect());
}

void RisingLava::changeSpeed() {
    double speed = vx * directionY_;
    if (!hasReachedFullSpeed_ && speed < maxAcc) {
        // min yields maxAcc itself, so the comparisons with == below are exact.
        speed = std::min(speed + acc, maxAcc);
        hasReachedFullSpeed_ = speed == maxAcc;
    }
    const double wayLeft = directionY_ > 0 ? range_.bottom - levelPosY() : levelPosY() - range_.top;
    // Braking stops at acc, so the lava keeps moving until it reaches the limit.
    if (hasReachedFullSpeed_ && speed > acc && wayLeft <= kSlowDownDistance) speed = std::max(speed - acc, acc);
    vx = speed * directionY_;
    if (speed == maxAcc) takeDeferredRange();
}

void RisingLava::stopAtLimit() {
    vx = 0;
    takeDeferredRange();
    // A range without depth holds it at the top.
    if (range_.top == range_.bottom && directionY_ < 0) return;
    reversal_.start(kReversalTime, [this] {
        directionY_ = -directionY_;
        vx = acc * directionY_;
        hasReachedFullSpeed_ = false;
    });
}

void RisingLava::takeDeferredRange() {
    range_ = std::exchange(deferredRange_, std::nullopt).value_or(range_);
}

void RisingLava::updateMaxY(double minOffset, double maxOffset) {
    // The offsets count from the object's place on the map, not from where the lava is now.
    const double base = object.centre().y;
    const Range range{base + minOffset, base + maxOffset};
    deferredRange_ = range;

    const bool goesFurther = directionY_ > 0 ? range.bottom > range_.bottom : range.top < range_.top;
    // Moving down at full speed towards 300, a new bottom of 350 is taken at once; 250 is left for
    // changeSpeed or stopAtLimit to take.
    if (vx != 0 && !(hasReachedFullSpeed_ && goesFurther)) return;
    takeDeferredRange();
    // Lava that was already braking may speed up again, and a pending turn is cancelled, so it
    // goes on in its old direction.
    hasReachedFullSpeed_ = false;
    reversal_.cancel();
    if (vx == 0) vx = acc * directionY_;
}

void RisingLava::moveSprite(double y, const Rect& screen) {
    const double width = kPanelSize.width;
    double middle = levelPosX();
    // With the middle at 900 the panels end at 1900; once the screen's right edge is at 1828 or
    // beyond, the pair moves on by one panel. As both panels look alike, a shift by exactly one
    // width leaves the picture in place.
    if (middle + width <= screen.right() + kScreenOverhang) {
        middle += width;
    } else if (middle - width >= screen.left() - kScreenOverhang) {
        middle -= width;
    }
    level.sendSpriteNow(*panels_[0], {middle - width / 2, y});
    level.sendSpriteNow(*panels_[1], {middle + width / 2, y});
    level.sendSpriteNow(*this, {middle, y});
}

void RisingLava::onCollision(Player& hero, const Contact& /*contact*/) {
    drown(hero, *this, EffectKind::LavaSplash);
}

} // namespace dz
