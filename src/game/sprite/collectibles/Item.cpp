/*
 * Carries a pick-up from its making to its removal. The constructors settle its name and starting
 * speed, and the subclass then calls showItem. While it moves, update adds gravity and hands the
 * step to the level, filter says what blocks it, and handleCollisions turns contacts into landing,
 * stopping or death. Being taken and dying both pass through retire, after which collect does
 * nothing.
 */
#include "game/sprite/collectibles/Item.h"

#include "game/Level.h"
#include "game/sprite/effects/Effect.h"

#include <fmt/core.h>

#include <algorithm>

namespace dz {
namespace {

constexpr double kGravity = 0.45;
constexpr double kMaxFallSpeed = 5;
constexpr double kLootWindow = 100;

// A nameless gear at 120, 48.5 becomes "gear_120_48.5_". The place keeps nameless items apart on
// the collected record, so moving one on the map gives it a new identity.
std::string nameAt(std::string_view name, std::string_view defaultName, Vec2 place) {
    return fmt::format("{}_{:.14g}_{:.14g}_", name.empty() ? defaultName : name, place.x, place.y);
}

bool bearsItems(const Sprite& other) {
    return other.isWallOrSolid() || other.isPlatform || other.isMineMovingPlatformLong;
}

} // namespace

Item::Item(Level& level, std::string itemName, const ObjectRecord& record)
    : Sprite(level, std::move(itemName), record) {
    name = type;
    isItem = true;
    isCollectible = !properties.has("notCollectible");
    secretAreaGroupName = properties.text("secretAreaGroupName");
    // Only the text "false" turns gravity off, and updating goes with it, so velY then has no
    // effect unless a subclass sets isUpdatable again, as Gear does.
    isUpdatable = hasGravity = properties.text("hasGravity") != "false";
    gravity = kGravity;
    vy = properties.number("velY", 0);
}

Item::Item(Level& level, const ObjectRecord& object, std::string_view defaultName)
    : Item(level, nameAt(object.name, defaultName, {object.x, object.y}), object) {}

Item::Item(Level& level, const SpawnRecord& spawn, std::string_view defaultName)
    : Item(level, spawn.isDrop ? spawn.name : nameAt(spawn.name, defaultName, spawn.centre),
           objectAt(spawn.centre, {}, level.layerOf(spawn.layer))) {
    vx = spawn.velocity.x;
    vy = spawn.velocity.y;
    // Must be set before the subclass constructor calls showItem, which reads it.
    alwaysDrop_ = spawn.alwaysDrop;
    if (!spawn.isDrop) return;
    collisionDisabled = true;
    lootWindow_.start(kLootWindow, [this] { collisionDisabled = false; });
}

void Item::showItem(Sequences sequences, Size size, double rise) {
    if (!alwaysDrop_ && level.isItemCollected(type)) return destroy();
    showAnimation(std::move(sequences), {.size = size, .centre = object.centre() - Vec2{0, rise}}).play();
}

void Item::update() {
    // Counted before the early returns below, so loot with no speed still becomes takeable.
    lootWindow_.update();
    if (!isUpdatable) return switchOff(Hook::Update);

    if (hasGravity) vy += gravity * dt();
    // vy is the distance for this frame, so the cap is scaled by dt as well. From rest at a dt of
    // 1 it grows by 0.45 an update and meets the cap of 5 on the twelfth.
    vy = std::min(vy, kMaxFallSpeed * dt());
    if (vx == 0 && vy == 0) return;
    // Gravity has already brought `dt` into the vertical speed.
    const Vec2 before = levelPos();
    level.moveSprite(*this, before + Vec2{(vx + baseSpeedX_) * dt(), vy});
    // Held at the same height, it starts its fall afresh, or speed would build up against the
    // floor and show as a sudden drop at the edge.
    if (levelPosY() == before.y) vy = 0;
}

Response Item::filter(Sprite& other) {
    if (other.isLadder) return response::kItemLadderCollision;
    // Comes before the wall test, so a breakable wall lets pick-ups through even if it is marked
    // as a wall too.
    if (other.isBreakableWall) return Response::Ignore;
    if (other.isDeathRectangle) return other.isRisingWater ? Response::Ignore : Response::Cross;
    const bool blocks = (bearsItems(other) || other.isSceneExit) && !other.collisionDisabled && !other.isPlayer;
    return blocks ? Response::Slide : Response::Ignore;
}

void Item::handleCollisions(const MoveResult& move) {
    for (const Contact& contact : move.contacts) {
        // An earlier contact of the same move may have ended the item, and the rest must not act
        // on it again.
        if (isCollected_) return;
        Sprite& other = otherOf(contact);
        if (other.isDeathRectangle) {
            // The volume swallows it, with its splash if it has one; it goes even if the volume lets it be.
            other.onVictim(*this);
            if (!isCollected_) onDeath();
        } else if (contact.normal.y == -1 && bearsItems(other)) {
            landOn(other);
        } else if (other.isWallOrSolid()) {
            vx = 0;
        }
    }
}

void Item::landOn(const Sprite& surface) {
    vx = 0;
    // Stays with the item after it leaves the belt, until the next landing replaces it, with 0 on
    // plain ground.
    baseSpeedX_ = surface.surfaceSpeed;
    if (baseSpeedX_ != 0) return;
    vy = 0;
    if (surface.isWall || surface.isPlatform) isGrounded = true;
}

void Item::collect() {
    if (isCollected_ || isDestroyed()) return;
    // Comes first, so isCollected_ is already set if anything below leads back to collect.
    retire();
    playSound(pickUpSound());
    level.spawn<Effect>(EffectKind::ItemEffect, levelPos());
    onCollect();
    // Recorded along with its effect, so that a scene exit in the same move cannot come between the two.
    level.onCollectItem(type);
    removeSoon();
}

void Item::onDeath() {
    retire();
    removeSoon();
}

void Item::retire() {
    isCollected_ = true;
    switchOff(Hook::Update);
    switchOff(Hook::OnCollision);
}

} // namespace dz
