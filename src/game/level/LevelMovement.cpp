// The level's moves and queries: every sprite is in two places, the tile map and the box world, kept in step here.

#include "game/Level.h"
#include "game/level/Consequences.h"
#include "game/sprite/Player.h"
#include "ostrel/Ostrel.h"
#include "platform/boxes/Sweep.h"

#include <array>
#include <optional>

namespace dz {
namespace {

Vec2 centreFor(const Sprite& sprite, Vec2 corner, const Rect& ownBox) {
    return {corner.x + sprite.levelWidth() / 2 - ownBox.x, corner.y + sprite.levelHeight() / 2 - ownBox.y};
}

auto askingOf(Sprite& mover, Level::Filter filter) {
    return [&mover, filter](BoxItem& /*mover*/, BoxItem& item) {
        auto& other = static_cast<Sprite&>(item);
        return filter ? filter(other) : mover.filter(other);
    };
}

// Where the mover's own filter takes the hero's box alone, the boxes that its move need ask about.
std::optional<std::array<BoxItem*, 1>> heroAlone(const Level& level, const Sprite& mover, Level::Filter filter) {
    if (filter || !mover.filtersHeroAlone) return {};
    return std::array<BoxItem*, 1>{level.hasPlayer() ? &level.player() : nullptr};
}

MoveResult moveBox(const Level& level, BoxWorld& world, Sprite& sprite, Vec2 corner, Level::Filter filter) {
    const auto asking = askingOf(sprite, filter);
    if (const auto among = heroAlone(level, sprite, filter)) return world.move(sprite, corner, asking, *among);
    return world.move(sprite, corner, asking);
}

Level::Found passing(const BoxItems& items, Level::Test test) {
    Level::Found found;
    for (BoxItem* item : items) {
        auto& sprite = static_cast<Sprite&>(*item);
        if (!test || test(sprite)) found.push_back(&sprite);
    }
    return found;
}

} // namespace

MoveResult Level::moveSprite(Sprite& sprite, Vec2 goal, Filter filter) {
    if (!boxWorld.has(sprite)) return {.position = sprite.box().topLeft()};

    const Rect ownBox = sprite.getBoundingBox();
    const bool isSwinging = sprite.isPlayer && player().isAttached;
    const Vec2 corner =
        isSwinging ? Vec2{goal.x - ownBox.width / 2, goal.y - ownBox.height / 2} : sprite.boxAt(goal).topLeft();
    MoveResult move = moveBox(*this, boxWorld, sprite, corner, filter);

    // Only the picture is held at the level's left edge; the box catches up with the next move.
    if (move.position.x <= 0) {
        move.position.x = 0;
        sprite.currentVelX = 0;
        if (sprite.isEnemy) sprite.onWallCollision({});
    }
    if (sprite.isPlayer) applyHeroContacts(player(), move.contacts);
    if (sprite.isEnemy) applyEnemyContacts(sprite, move.contacts);
    sprite.handleCollisions(move);
    sprite.placeAt(centreFor(sprite, move.position, ownBox));
    if (sprite.isPlayer) onPlayerMove();
    return move;
}

MoveResult Level::sendSprite(Sprite& sprite, Vec2 goal, Filter filter, double time, Callback onComplete) {
    if (!boxWorld.has(sprite)) return {.position = sprite.box().topLeft()};

    const Rect ownBox = sprite.getBoundingBox();
    MoveResult move = moveBox(*this, boxWorld, sprite, sprite.boxAt(goal).topLeft(), filter);
    const Vec2 centre = centreFor(sprite, move.position, ownBox);
    if (ostrel::MapSprite* placement = sprite.placement()) {
        ostrel.moveSpriteTo(
            *placement,
            {.levelPosX = centre.x, .levelPosY = centre.y, .time = time, .onComplete = std::move(onComplete)});
    } else {
        sprite.placeAt(centre);
        if (onComplete) onComplete();
    }
    if (sprite.isPlayer) onPlayerMove();
    return move;
}

void Level::sendSpriteNow(Sprite& sprite, Vec2 centre) {
    sprite.placeAt(centre);
    updateSprite(sprite);
}

void Level::updateSprite(Sprite& sprite) {
    if (boxWorld.has(sprite)) boxWorld.update(sprite, sprite.box());
}

MoveResult Level::checkMove(Sprite& sprite, Vec2 goal, Filter filter) {
    if (!boxWorld.has(sprite)) return {.position = sprite.box().topLeft()};
    const Vec2 corner = sprite.boxAt(goal).topLeft();
    const auto asking = askingOf(sprite, filter);
    if (const auto among = heroAlone(*this, sprite, filter)) return boxWorld.check(sprite, corner, asking, *among);
    return boxWorld.check(sprite, corner, asking);
}

Level::Found Level::query(const Rect& area, Test test) const {
    return passing(boxWorld.queryRect(area), test);
}

Level::Found Level::querySegment(Vec2 from, Vec2 to, Test test) const {
    return passing(boxWorld.querySegment(from, to), test);
}

void Level::onPlayerMove() {
    const auto& deathLine = levelSettings.deathLine;
    if (deathLine && player().levelPosY() >= *deathLine) onLevelFailed(LevelOutcome::Death);
}

void Level::offCollision(Sprite& sprite, bool force) {
    if (!sprite.isOnCollision || (!force && isSpriteOnCollision(sprite))) return;
    sprite.isOnCollision = false;
    sprite.offCollision();
}

// By name, so that the hero walks from one floor box onto the next without leaving the ground.
bool Level::isSpriteOnCollision(const Sprite& sprite) const {
    Rect reach = player().box();
    reach.height += sprite.onCollisionOffset;
    // Its own box is the likeliest, and among many boxes of one name the one that is found at once.
    if (boxWorld.has(sprite) && overlap(reach, boxWorld.rectOf(sprite))) return true;
    return boxWorld.anyInRect(reach,
                              [&sprite](BoxItem& other) { return static_cast<Sprite&>(other).name == sprite.name; });
}

void Level::onKeyUp() {
    for (Sprite* sprite : query(player().box()))
        sprite->onKeyUp();
}

void Level::onKeyDown() {
    for (Sprite* sprite : query(player().box()))
        sprite->onKeyDown();
}

} // namespace dz
