/*
 * Turns requests into queues of steps, one per layer and axis, and draws one step from each in
 * every frame. Drawing only records the step in the camera state; the limits do the scrolling
 * later, apart from the jump of a wrapping layer, which happens while queueing. A move of the
 * whole map keeps its handler on layer 1 and takes its pace from the reference layer, while single
 * layers run on their own queues and handlers. Handlers are taken out of the state before they are
 * called, so they may queue new moves.
 */
#include "ostrel/camera/CameraMoves.h"

#include "ostrel/view/MapView.h"

#include <cmath>

namespace dz::ostrel {
namespace {

using Name = CameraMoveEvent::Name;

// The jump is made at once, and the distance is left for the queued steps.
struct WrappedWay {
    double jump = 0;
    double distance = 0;
};

// Compares the direct way with the way after a jump of one span. With start 0, span 1000, centre
// 950 and target 50, the direct way is -900; after a jump of -1000 the layer stands at -50 and has
// only 100 to go.
WrappedWay wayRound(double centre, double target, double start, double span) {
    // Brings a target that is up to one span off into start + 1 to start + span, so 0 counts as
    // 1000 on a span of 1000.
    const double inside = target > start + span ? target - span : target < start + 1 ? target + span : target;
    const double jump = centre < inside ? span : -span;
    if (std::abs(inside - centre - jump) < std::abs(inside - centre)) return {jump, inside - centre - jump};
    return {0, target - centre};
}

// Both axes are drawn together and were queued with the same timing, so they run out in the same
// frame. That is why isMoving needs to look at x only.
Vec2 takeStep(CameraState::Layer& layer) {
    return {layer.x.take(), layer.y.take()};
}

} // namespace

CameraMoves::CameraMoves(MapView& view) : view_(view), state_(view.engine.camera) {}

// All or nothing: if one of the requested layers still moves, none is queued and the new handler
// is not kept. Callers that want to replace a move have to cancel it first.
void CameraMoves::moveTo(CameraMoveRequest request) {
    if (request.layer && !view_.findLayer(request.layer)) return;
    const int first = request.layer.value_or(1);
    const int last = request.layer.value_or(view_.layerCount());
    bool isVoid = false;
    for (int number = first; number <= last; ++number) {
        CameraState::Layer& layer = state_.layer(number);
        isVoid |= layer.isMoving();
        if (layer.isMoving()) continue;
        if (request.disableParallax) layer.usesParallax = false;
        layer.onComplete = nullptr;
    }
    if (isVoid) return;

    for (int number = first; number <= last; ++number)
        queue(view_.layer(number), request);
    if (!request.layer) state_.isWholeMapMove = true;
    // During a whole-map move the handler of a single layer is not kept, since only that of layer
    // 1 is called when such a move ends.
    if (!request.layer || !state_.isWholeMapMove) state_.layer(first).onComplete = std::move(request.onComplete);
}

void CameraMoves::moveBy(Vec2 distance, const LayerView& measuredOn) {
    const Vec2 target = view_.centreOf(measuredOn) + distance;
    moveTo({.levelPosX = target.x, .levelPosY = target.y});
}

void CameraMoves::cancel(std::optional<int> layer) {
    // A whole-map move cannot lose one layer: naming any layer stops them all.
    if (!layer || state_.isWholeMapMove) {
        for (int number = 1; number <= view_.layerCount(); ++number) {
            if (!state_.layer(number).isMoving()) continue;
            stop(number);
            state_.isWholeMapMove = false;
        }
        finishWholeMap({Name::CameraLayerMoveComplete});
    } else if (view_.findLayer(layer) && state_.layer(*layer).isMoving()) {
        stop(*layer);
        // Emptied before the call, so that a handler which queues another move does not have its
        // new handler wiped afterwards.
        if (const auto handler = std::exchange(state_.layer(*layer).onComplete, nullptr)) {
            handler({Name::CameraLayerMoveComplete, layer});
        }
    }
}

void CameraMoves::takeSteps() {
    // Cleared for every layer first, so that one without a queue does not repeat its last step.
    for (CameraState::Layer& layer : state_.layers)
        layer.step = layer.moveStep = {};
    if (state_.isWholeMapMove) return stepWholeMap();
    // Each step may call a handler that ends the map, so this is asked again before every layer.
    for (int number = 1; number <= view_.layerCount() && view_.isAlive(); ++number) {
        if (state_.layer(number).isMoving()) stepLayer(number);
    }
}

// Later sources win: a sprite replaces the level position on both axes, then a cell replaces its
// own axis. An axis that nothing names gets a distance of 0 but still counts the same number of
// updates.
void CameraMoves::queue(LayerView& layer, const CameraMoveRequest& request) {
    const Vec2 centre = view_.centreOf(layer);
    Vec2 target{request.levelPosX.value_or(centre.x), request.levelPosY.value_or(centre.y)};
    if (const MapSprite* sprite = request.sprite) target = sprite->levelPos() + Vec2{sprite->offsetX, sprite->offsetY};
    if (request.locX) target.x = view_.map.centreOf({*request.locX, 0}).x;
    if (request.locY) target.y = view_.map.centreOf({0, *request.locY}).y;

    const Vec2 way = wayTo(layer, target);
    const Timing timing{request.time, request.transition};
    state_.layer(layer.number).x = Steps(way.x, timing);
    state_.layer(layer.number).y = Steps(way.y, timing);
}

Vec2 CameraMoves::wayTo(LayerView& layer, Vec2 target) {
    const Vec2 centre = view_.centreOf(layer);
    const Rect area = view_.map.area(view_.extent(layer));
    const WrappedWay x =
        layer.wrap.x ? wayRound(centre.x, target.x, area.x, area.width) : WrappedWay{0, target.x - centre.x};
    const WrappedWay y =
        layer.wrap.y ? wayRound(centre.y, target.y, area.y, area.height) : WrappedWay{0, target.y - centre.y};
    view_.scroll(layer, {x.jump, y.jump});
    return {x.distance, y.distance};
}

void CameraMoves::stop(int number) {
    CameraState::Layer& layer = state_.layer(number);
    layer.x = layer.y = {};
    layer.isSliding = false;
    layer.usesParallax = true;
    state_.isHeld = false;
}

// Every layer goes by the reference layer's step; its own queue only counts the frames.
void CameraMoves::stepWholeMap() {
    // A copy, because the loop below draws from the reference layer's own queue too, and one frame
    // must not use up two of its steps.
    CameraState::Layer reference{.x = state_.layer(view_.referenceLayer).x, .y = state_.layer(view_.referenceLayer).y};
    const Vec2 step = takeStep(reference);
    MapSprite* focus = state_.isHeld ? nullptr : state_.focus.get();
    for (int number = 1; number <= view_.layerCount(); ++number) {
        CameraState::Layer& layer = state_.layer(number);
        // The goal of following is the sprite plus this offset, so without it the camera would be
        // pulled straight back. It takes the unshared step, as following measures parallax layers
        // on the reference layer.
        if (focus) followOffset(*focus, number) = followOffset(*focus, number) + step;
        if (!layer.isMoving()) continue;
        layer.step = layer.moveStep = share(number, step);
        // The result is dropped; the call only counts the frame.
        takeStep(layer);
        if (layer.isMoving()) continue;
        layer.usesParallax = true;
        // An isometric map lets go of the whole-map move at once, so that its handler may start moves of single layers.
        if (view_.map.isIsometric()) state_.isWholeMapMove = false;
    }
    if (!reference.isMoving()) {
        finishWholeMap({Name::CameraMoveComplete, {}, view_.pointAt(view_.centreOf(view_.reference()))});
    }
}

void CameraMoves::stepLayer(int number) {
    CameraState::Layer& layer = state_.layer(number);
    layer.step = share(number, takeStep(layer));
    if (MapSprite* focus = state_.isHeld ? nullptr : state_.focus.get()) {
        followOffset(*focus, number) = followOffset(*focus, number) + layer.step;
    }
    if (layer.isMoving()) return;
    // Restored only after the last step has been shared, so that a move without parallax stays so
    // to its end.
    layer.usesParallax = true;
    if (const auto handler = std::exchange(layer.onComplete, nullptr)) {
        handler({Name::CameraLayerMoveComplete, number, view_.pointAt(view_.centreOf(view_.layer(number)))});
    }
}

Vec2 CameraMoves::share(int layer, Vec2 step) {
    return state_.layer(layer).usesParallax ? view_.parallaxShare(view_.layer(layer), step) : step;
}

void CameraMoves::finishWholeMap(const CameraMoveEvent& event) {
    const auto handler = std::exchange(state_.layer(1).onComplete, nullptr);
    if (!handler) return;
    // Handlers left on the other layers are dropped uncalled, and before the call, so that those
    // set by the handler itself survive.
    for (CameraState::Layer& layer : state_.layers)
        layer.onComplete = nullptr;
    handler(event);
}

} // namespace dz::ostrel
