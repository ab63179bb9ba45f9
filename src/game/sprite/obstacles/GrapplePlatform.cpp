/*
 * Keeps a ring's anchor, an optional trigger zone and a swinging hero lined up with a platform as
 * it moves. The constructor spawns the anchor, spriteUpdate looks for the zone once, and
 * moveSubSprites moves nothing until that look is done.
 */
#include "game/sprite/obstacles/GrapplePlatform.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/items/Grapple.h"
#include "game/sprite/util/Grapple.h"

namespace dz {
namespace {

constexpr Vec2 kRingOffset{0, 13}; // just below its box

} // namespace

GrapplePlatform::GrapplePlatform(Level& level, const ObjectRecord& object)
    : MovingPlatform(level, object, MoverKind::MineGrapple), anchorSprite_(level.spawn<GrappleAnchor>(object)) {
    anchorSprite_->name = name;
}

void GrapplePlatform::spriteUpdate() {
    if (triggerOffset_) return;
    const auto triggerName = properties.text("trigger");
    // The zone must overlap the platform's box as well as bear the right name and type.
    const auto found = level.query(
        box(), [&triggerName](Sprite& other) { return other.name == triggerName && other.as<GrappleTrigger>(); });
    triggerSprite_ = found.empty() ? nullptr : found[0]->as<GrappleTrigger>();
    // A failed search stores a zero offset, which ends the searching and still lets the anchor
    // move.
    triggerOffset_ = triggerSprite_ ? triggerSprite_->levelPos() - levelPos() : Vec2{};
    if (triggerName && !triggerSprite_) report("does not lie in the grapple trigger that it names");
}

void GrapplePlatform::moveSubSprites(Vec2 centre) {
    if (!triggerOffset_) return;
    const Vec2 ring = centre + kRingOffset;
    level.sendSpriteNow(*anchorSprite_, ring);
    if (Grapple* grapple = grappleOf(hero())) grapple->updateAnchorPosition(ring, name);
    if (!triggerSprite_) return;
    level.sendSpriteNow(*triggerSprite_, centre + *triggerOffset_);
    if (triggerSprite_->anchor) triggerSprite_->anchor->levelPos = ring;
}

} // namespace dz
