/*
 * Moves sprites at once or step by step. queueMove turns a request into a distance for each axis
 * and splits it into Steps; stepMove takes one portion per call until none is left. Both the last
 * step and cancelMove end in finish, which empties the move. The optional isMoving is true during
 * a move, false after a cancelled one and unset after a completed one.
 */
#include "ostrel/sprites/SpriteMotion.h"

#include "ostrel/view/MapView.h"

namespace dz::ostrel {
namespace {

// The way to the target that does not go the long way round a world of that span.
double shorterWay(double distance, double span) {
    // In a span of 1000, a distance of 900 becomes -100 and -700 becomes 300. One span is added or
    // taken at most.
    return distance > span / 2 ? distance - span : distance < -span / 2 ? distance + span : distance;
}

// The low edge is applied last, so it wins if the two limits cross.
double keptInside(double target, bool holdsLow, double low, bool holdsHigh, double high) {
    if (holdsHigh) target = std::min(target, high);
    return holdsLow ? std::max(target, low) : target;
}

// The handler is detached first, so that it may start the next move.
void finish(MapSprite& sprite, bool callsHandler) {
    const Callback onComplete = std::exchange(sprite.move, {}).onComplete;
    if (onComplete && callsHandler) onComplete();
}

} // namespace

void placeSprite(const MapView& view, MapSprite& sprite, Vec2 levelPos) {
    sprite.levelPosX = levelPos.x;
    sprite.levelPosY = levelPos.y;
    sprite.setLoc(view.map.cellAt(levelPos));
    sprite.node.setPosition(view.toDisplay(levelPos));
}

void queueMove(const MapView& view, MapSprite& sprite, SpriteMoveRequest request) {
    const LayerView* layer = view.findLayer(sprite.layer);
    // An override replaces the queued move without calling its handler.
    if (!layer || sprite.isDestroyed() || (sprite.hasQueuedMove() && !request.override)) return;

    const MapRecord& map = view.map;
    const Vec2 now = map.isIsometric() ? sprite.levelPos() : sprite.node.position();
    const Vec2 ofCell = map.centreOf({request.locX.value_or(0), request.locY.value_or(0)});
    // On each axis a cell beats a level position, and with neither the sprite stays where it is.
    const Vec2 target{request.locX ? ofCell.x : request.levelPosX.value_or(now.x),
                      request.locY ? ofCell.y : request.levelPosY.value_or(now.y)};
    const Edges edges = request.constrainToMap.value_or(sprite.constrainToMap.value_or(Edges{}));
    const Rect area = map.area(view.extent(*layer));
    const Rect world = map.area(map.extent());

    // A wrapping axis has no edges to hold the sprite, so constraints apply to the others. The
    // shorter way also cancels a display shift: with a node at 1030, a level position of 30 and a
    // span of 1000, the distance is 0.
    const double dx = layer->wrap.x
                          ? shorterWay(target.x - sprite.levelPosX, world.width)
                          : keptInside(target.x, edges.left, area.left(), edges.right, area.right()) - sprite.levelPosX;
    const double dy = layer->wrap.y
                          ? shorterWay(target.y - sprite.levelPosY, world.height)
                          : keptInside(target.y, edges.top, area.top(), edges.bottom, area.bottom()) - sprite.levelPosY;
    const Timing timing{request.time, request.transition};
    sprite.move = {Steps(dx, timing), Steps(dy, timing), std::move(request.onComplete)};
    sprite.isMoving = true;
}

void cancelMove(MapSprite& sprite, bool callsHandler) {
    // Without a queued move there is no handler left to call, so a second cancel does nothing.
    if (!sprite.hasQueuedMove()) return;
    sprite.isMoving = false;
    finish(sprite, callsHandler);
}

// Isometric maps move the level position, others the node itself.
void stepMove(MapSprite& sprite, bool isIsometric) {
    (isIsometric ? sprite.levelPosX : sprite.node.x) += sprite.move.x.take();
    (isIsometric ? sprite.levelPosY : sprite.node.y) += sprite.move.y.take();
    if (sprite.hasQueuedMove()) return;
    // Cleared before the handler runs, because the handler may queue a move that sets it again.
    sprite.isMoving.reset();
    finish(sprite, true);
}

} // namespace dz::ostrel
