/*
 * Adds and removes map tiles step by step and keeps a collision box in line with them. A strip
 * alternates between steps_, which calls onRetract for each tile, and wait_, which starts the next
 * run in the other direction. The roof adds a grapple trigger, opened and closed as runs complete,
 * and drops a hero who hangs from its anchor when it is shut. The wall runs once and then stays
 * solid.
 */
#include "game/sprite/obstacles/Retractable.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/items/Grapple.h"
#include "game/sprite/util/Grapple.h"

#include <algorithm>

namespace dz {
namespace {

constexpr ostrel::Gid kMetalBoxTile = 34;
constexpr ostrel::Gid kJunkyardBlockTile = 196;
constexpr int kGroundLayer = 7;
constexpr int kRoofLayer = 2;
constexpr int kWallLayer = 3;

constexpr double kStripStepTime = 500;
constexpr double kWallStepTime = 300;
constexpr double kLongWait = 6000;
constexpr double kShortWait = 3000;
constexpr double kReleaseTime = 750;

ostrel::Gid tileOfScene(const ObjectRecord& object) {
    return object.properties.text("scene") == "jyBoss" ? kJunkyardBlockTile : kMetalBoxTile;
}

} // namespace

RetractableTerrain::RetractableTerrain(Level& level, const ObjectRecord& object, int defaultLayer, ostrel::Gid tile)
    : Sprite(level, "retractableGround", object), patch_(*this, defaultLayer), tile_(tile) {}

void RetractableTerrain::setCell(ostrel::Cell cell, bool isPresent) {
    isPresent ? patch_.fill(cell, tile_) : patch_.erase(cell);
    level.spawn<Effect>(EffectKind::Smoke, TilePatch::centreOf(cell));
}

// Strips

RetractableStrip::RetractableStrip(Level& level, const ObjectRecord& object, int defaultLayer, ostrel::Gid tile,
                                   Waits waits)
    : RetractableTerrain(level, object, defaultLayer, tile), waits_(waits),
      isAnchoredLeft_(properties.integer("direction") != -1) {
    isSolid = true;
}

void RetractableStrip::offCollision() {
    hero().isGrounded = false;
}

void RetractableStrip::startAfter(double delay) {
    // A strip without cells never starts, so onRetract can count on at least one.
    if (cells().width() > 0) wait_.start(delay, [this] { startRetract(); });
}

void RetractableStrip::advance() {
    // steps_ goes first: a wait set by the last step already counts in this update, while steps
    // begun by the wait count from the next.
    steps_.update();
    wait_.update();
}

void RetractableStrip::startRetract() {
    // The flag starts out false, so the first run is a retraction.
    isRetraction_ = !isRetraction_;
    step_ = 0;
    steps_.startRepeating(kStripStepTime, [this] { onRetract(); });
}

// An extension takes one step more than it has cells: the box reaches the last cell a step after it shows.
void RetractableStrip::onRetract() {
    const int count = cells().width();
    const int step = step_++;
    const bool isLast = step == (isRetraction_ ? count - 1 : count);
    // The box is solid again from the first step of an extension, not only at its end.
    isSolid = !(isLast && isRetraction_);
    // The box of the last cell stays, so the level would never notice that the hero has lost his footing.
    if (!isSolid) level.offCollision(*this, true);
    if (isLast) {
        steps_.cancel();
        onRetractionComplete(isRetraction_);
        startAfter(isRetraction_ ? waits_.retracted : waits_.extended);
    }
    // This is the extra step of an extension: it has no cell left to set and only brings the box
    // to full length.
    if (step == count) return fitBoxTo(count);

    // With three cells a retraction erases cells 2, 1 and 0 from the anchor, with boxes of 2, 1
    // and 1 columns. An extension fills 0, 1 and 2 with boxes of 1, 2 and 2, and its fourth step
    // makes the box 3. The outer max keeps a strip of one cell from getting a box of no width.
    const int fromAnchor = isRetraction_ ? count - 1 - step : step;
    fitBoxTo(std::max(isRetraction_ ? fromAnchor : std::min(fromAnchor + 1, count - 1), 1));
    setCell({isAnchoredLeft_ ? cells().left + fromAnchor : cells().right - fromAnchor, cells().top}, !isRetraction_);
}

void RetractableStrip::fitBoxTo(int columns) {
    // Anchored right, the whole sprite shifts by the missing width: from three columns down to
    // one, it moves two tiles to the right and its right edge stays put.
    const double missing = (cells().width() - columns) * kTileSize;
    setBoundingBox({0, 0, object.width - missing, object.height});
    level.sendSpriteNow(*this, object.centre() + Vec2{isAnchoredLeft_ ? 0 : missing, 0});
}

RetractableGround::RetractableGround(Level& level, const ObjectRecord& object)
    : RetractableStrip(level, object, kGroundLayer, kMetalBoxTile, {.retracted = kShortWait, .extended = kLongWait}) {
    startAfter(kLongWait);
}

// The roof

RetractableRoof::RetractableRoof(Level& level, const ObjectRecord& object)
    : RetractableStrip(level, object, kRoofLayer, tileOfScene(object),
                       {.retracted = object.properties.number("openTime", kLongWait),
                        .extended = object.properties.number("closeTime", kShortWait)}) {
    if (!properties.has("canStart")) startAfter(properties.number("delayTime", kLongWait));
}

void RetractableRoof::update() {
    if (!std::exchange(hasBeenUpdated_, true)) closeTriggers();
    release_.update();
    // isOpen_ changes only when a run completes: it is false while the roof draws back and still
    // true while it extends. So a hero who hooks on too early is dropped at once, and one caught
    // by the closing roof after kReleaseTime.
    if (!isOpen_ && holdsHero()) dropHero();
    if (isExtending() && holdsHero() && !release_.isRunning()) release_.start(kReleaseTime, [this] { dropHero(); });
    advance();
}

void RetractableRoof::closeTriggers() {
    const std::optional<std::string> triggerName = properties.text("trigger");
    for (GrappleTrigger* trigger : level.sprites.all<GrappleTrigger>()) {
        // Without a "trigger" property no name matches, and the roof works without a trigger.
        if (trigger->name != triggerName) continue;
        trigger->onClose();
        // Every trigger of that name is closed here, but only the first is kept and follows the
        // roof from then on.
        if (!trigger_) trigger_ = trigger;
    }
    if (triggerName && !trigger_) report("names no grapple trigger");
}

void RetractableRoof::onRetractionComplete(bool isRetracted) {
    isOpen_ = isRetracted;
    if (trigger_) isOpen_ ? trigger_->onOpen() : trigger_->onClose();
}

bool RetractableRoof::holdsHero() const {
    const Grapple* grapple = grappleOf(hero());
    return grapple != nullptr && grapple->isAttached() && grapple->getAnchorName() == properties.text("anchor");
}

// A hero who has swung on to another anchor meanwhile is left alone.
void RetractableRoof::dropHero() {
    if (holdsHero()) grappleOf(hero())->stop();
}

// The wall

RetractableWall::RetractableWall(Level& level, const ObjectRecord& object)
    : RetractableTerrain(level, object, kWallLayer, tileOfScene(object)) {
    isWall = true;
    // Until it closes, the wall is a box one unit high along its top edge.
    setBoundingBox({0, 0, object.width, 1});
}

void RetractableWall::startClose() {
    if (!std::exchange(hasStarted_, true)) steps_.startRepeating(kWallStepTime, [this] { close(); });
}

// The box follows one row behind the tiles.
void RetractableWall::close() {
    // For a wall two rows high, steps 0 and 1 place the rows while the box covers none and then
    // one of them. Step 2 places nothing, brings the box over both and makes it solid.
    const int step = step_++;
    setBoundingBox({0, 0, object.width, 1 + step * kTileSize});
    level.updateSprite(*this);
    if (step >= cells().height()) {
        steps_.cancel();
        isSolid = true;
        return;
    }
    playSound(Sound::BreakWall);
    setCell({cells().left, cells().top + step}, true);
}

} // namespace dz
