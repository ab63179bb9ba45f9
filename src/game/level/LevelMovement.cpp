// The level's moves and queries: every sprite is in two places, the tile map and the box world, kept in step here.

#include "game/Level.h"
#include "game/level/Consequences.h"
#include "game/sprite/Player.h"
#include "ostrel/Ostrel.h"
#include "platform/boxes/Sweep.h"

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
    MoveResult move = boxWorld.move(sprite, corner, askingOf(sprite, filter));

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
    MoveResult move = boxWorld.move(sprite, sprite.boxAt(goal).topLeft(), askingOf(sprite, filter));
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
    return boxWorld.check(sprite, sprite.boxAt(goal).topLeft(), askingOf(sprite, filter));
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
