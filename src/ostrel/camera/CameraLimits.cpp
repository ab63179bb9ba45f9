/*
 * Holds the view inside edges that are set for the whole map or for one layer. Setting them
 * converts the edges to a range for the view's centre and queues a slide for layers to get there;
 * until a slide ends, that layer's steps pass uncut. In each update endSlides has to run before
 * moveLayers, so that a slide that has just run out is under its limits again. Aligned parallax
 * layers take no steps at all: they are placed afresh from the position of the reference layer.
 */
#include "ostrel/camera/CameraLimits.h"

#include "ostrel/view/MapView.h"

namespace dz::ostrel {
namespace {

// One axis of a parallax layer, in level units.
struct AlignedAxis {
    double camera = 0; // on the reference layer
    // These bound the centre of the view, not its edges.
    double min = 0;
    double max = 0;
    double mapEnd = 0;
    double layerEnd = 0;
    double parallax = 1;
    double scale = 1;

    // The point of the scaled layer that belongs at the centre of the screen.
    double centre(Align align) const {
        // Parallax counts from the point where the view touches the start: with min 100, camera
        // 300 and parallax 0.5 the result is 200, and at camera 100 it is 100.
        if (align == Align::Start) return min + (camera - min) * parallax;
        // At the far end the view is as far from the layer's end as from the map's: with max and
        // camera 900, map end 1000 and a layer end of 600 at scale 1, the result is 500, which is
        // 100 short of both ends.
        if (align == Align::End) return max + (camera - max) * parallax + layerEnd * scale - mapEnd;
        return (camera - mapEnd / 2) * parallax + layerEnd / 2 * scale;
    }
};

// The signed way to the nearer bound, or 0 inside the range. For a range of 100 to 500, position
// 80 gives 20 and position 530 gives -30. A missing bound leaves that side open.
double distanceInto(double position, std::optional<double> min, std::optional<double> max) {
    if (min && position < *min) return *min - position;
    return max && position > *max ? *max - position : 0;
}

} // namespace

CameraLimits::CameraLimits(MapView& view, CameraMoves& moves)
    : view_(view), state_(view.engine.camera), moves_(moves) {}

bool CameraLimits::constrain(const CameraConstraint& constraint) {
    LayerView* measured = view_.findLayer(constraint.layer);
    const Sides edges = edgesOf(constraint);
    // Repeating the same edges changes nothing, so a call made in every frame does not start the
    // slide over.
    if (!measured || state_.layer(measured->number).limits == edges) return false;
    state_.isHeld = constraint.holdSprite;

    if (measured->number != view_.referenceLayer) {
        if (state_.layer(measured->number).isSliding) return false;
        // Shields the layer from later limits on the whole map, which skip it until remove is
        // called with its number.
        measured->hasOwnLimits = true;
        state_.layer(measured->number).limits = edges;
        slide(measured->number, wayInside(edges, *measured), constraint);
        return true;
    }

    const int count = view_.layerCount();
    // All layers are checked before any move is cancelled, so a refusal here leaves the running
    // moves alone.
    for (int number = 1; number <= count; ++number) {
        if (state_.layer(number).isSliding) return false;
    }
    for (int number = 1; number <= count; ++number)
        moves_.cancel(number);
    // Measured once, before any layer slides, and given to every layer, so that they set out
    // together by the same distance.
    const Vec2 distance = wayInside(edges, *measured);
    for (int number = 1; number <= count && view_.isAlive(); ++number) {
        LayerView& layer = view_.layer(number);
        if (layer.hasOwnLimits) continue;
        // From now on moveLayers derives this layer's place from the reference layer and ignores
        // its step.
        if (layer.record.isParallax()) layer.alignment = Alignment{constraint.xAlign, constraint.yAlign};
        state_.layer(number).limits = edges;
        slide(number, distance, constraint);
    }
    return true;
}

void CameraLimits::remove(std::optional<int> number) {
    if (!number) {
        for (CameraState::Layer& layer : state_.layers)
            layer.limits = {};
    } else if (LayerView* layer = view_.findLayer(number)) {
        state_.layer(*number).limits = {};
        layer->hasOwnLimits = false;
    }
}

// Layers without parallax are left alone. An isometric map shows the new alignment at once, within
// the whole map's edges; other maps show it at the next moveLayers.
void CameraLimits::align(int number, Align x, Align y) {
    LayerView* layer = view_.findLayer(number);
    if (!layer || !layer->record.isParallax()) return;
    layer->alignment = Alignment{x, y};
    if (view_.map.isIsometric()) placeAligned(*layer, {}, view_.measure(view_.reference()));
}

std::vector<Sides> CameraLimits::all() const {
    std::vector<Sides> limits;
    for (int number = 1; number <= view_.layerCount(); ++number)
        limits.push_back(state_.layer(number).limits);
    return limits;
}

void CameraLimits::endSlides() {
    bool isAnyMoving = false;
    for (int number = 1; number <= view_.layerCount(); ++number) {
        CameraState::Layer& layer = state_.layer(number);
        layer.isSliding &= layer.isMoving();
        isAnyMoving |= layer.isMoving();
    }
    // The hold depends on movement of any kind: it lasts while any layer still has steps queued,
    // even one that is not sliding.
    state_.isHeld &= isAnyMoving;
}

// Layers that move together are all judged by the last one that was measured, so that they also stop together.
void CameraLimits::moveLayers(bool hasFollowed) {
    // Taken before any layer scrolls. Layers that share this sight are judged by where the
    // reference layer stood at the start of the pass, whatever their place in the loop.
    Sight sight = view_.measure(view_.reference());
    const bool movesAsOne = state_.isWholeMapMove && !view_.map.isIsometric();
    for (int number = 1; number <= view_.layerCount(); ++number) {
        LayerView& layer = view_.layer(number);
        if (layer.alignment) {
            placeAligned(layer, state_.layer(number).limits, sight);
            continue;
        }
        if (!movesAsOne && (!hasFollowed || layer.hasOwnLimits)) sight = view_.measure(layer);
        view_.scroll(layer, allowedStep(layer, sight));
    }
}

// Cells win over level positions, and with neither the whole map is the limit. Cells count from 1
// and the named ones stay visible: with tiles of 32, left 1 gives 0 and right 10 gives 320. An
// edge without a cell stays open.
Sides CameraLimits::edgesOf(const CameraConstraint& constraint) const {
    const MapRecord& map = view_.map;
    if (const std::optional<Sides>& loc = constraint.loc) {
        const auto edge = [](std::optional<double> cell, int shift, int size) {
            return cell ? std::optional((*cell + shift) * size) : std::nullopt;
        };
        return {edge(loc->left, -1, map.tilewidth), edge(loc->top, -1, map.tileheight),
                edge(loc->right, 0, map.tilewidth), edge(loc->bottom, 0, map.tileheight)};
    }
    const Rect area = map.area(map.extent());
    return constraint.levelPos.value_or(Sides{area.left(), area.top(), area.right(), area.bottom()});
}

// Moves each edge inwards by the distance from the view's centre to its side. For a view 400 wide
// and no tile shift, limits of 0 and 1000 let the centre go from 200 to 800. With limits of 0 and
// 300 the bounds would cross at 200 and 100, so both become 150.
CameraLimits::Range CameraLimits::rangeOf(const Sides& limits, const Sight& sight) const {
    const auto spanOf = [](std::optional<double> low, double before, std::optional<double> high, double after) {
        Span span;
        if (low) span.min = *low + before;
        if (high) span.max = *high - after;
        // Limits narrower than the view hold the camera at their middle.
        if (low && high && *span.max < *span.min) span.min = span.max = (*span.min + *span.max) / 2;
        return span;
    };
    const Vec2 centre = sight.centre + view_.tileShift();
    return {spanOf(limits.left, centre.x - sight.left, limits.right, sight.right - centre.x),
            spanOf(limits.top, centre.y - sight.top, limits.bottom, sight.bottom - centre.y)};
}

Vec2 CameraLimits::wayInside(const Sides& limits, const LayerView& layer) const {
    const Sight sight = view_.measure(layer);
    const Range range = rangeOf(limits, sight);
    return {distanceInto(sight.centre.x, range.x.min, range.x.max),
            distanceInto(sight.centre.y, range.y.min, range.y.max)};
}

void CameraLimits::slide(int layer, Vec2 distance, const CameraConstraint& constraint) {
    const Vec2 target = view_.centreOf(view_.layer(layer)) + distance;
    state_.layer(layer).isSliding = true;
    // moveTo ignores a request for a layer that still moves, so the old move must be gone first.
    moves_.cancel(layer);
    // Even a distance of 0 queues at least one update, and it is endSlides that then ends the
    // slide.
    moves_.moveTo({.levelPosX = target.x,
                   .levelPosY = target.y,
                   .time = constraint.time,
                   .transition = constraint.transition,
                   .layer = layer});
}

Vec2 CameraLimits::allowedStep(const LayerView& layer, const Sight& sight) const {
    const CameraState::Layer& own = state_.layer(layer.number);
    if (own.isSliding) return own.step;
    const bool isIsometric = view_.map.isIsometric();
    MapSprite* focus = isIsometric ? nullptr : state_.focus.get();

    // Works in the units of the sight, so the parallax is taken out of the step first and put back
    // into the cut one. On a flat map with centre 795, bound 800, parallax 0.5 and step 5, the
    // goal is 805 and the step becomes 2.5. A centre already beyond the bound is brought back even
    // by a step of 0.
    const auto cut = [&](double Vec2::*axis, const Span& span, double parallax) {
        double step = own.step.*axis;
        // Such a layer does not move with the camera, and dividing by its parallax would fail.
        if (parallax == 0) return step;
        const double goal = sight.centre.*axis + step / parallax;
        const bool isBelow = span.min && goal < *span.min;
        if (!isBelow && !(span.max && goal > *span.max)) return step;

        const double bound = isBelow ? *span.min : *span.max;
        const double outwards = isBelow ? -1 : 1;
        // The follow offset gives way too: it is cut at the limit, and dropped if that would make it point inwards.
        if (focus) {
            double& offset = followOffset(*focus, layer.number).*axis;
            const double position = focus->levelPos().*axis;
            // Camera moves add their steps to the offset even where the limits cut them, so the
            // excess has to go. With bound 800 and the sprite at 790, an offset of 30 becomes 10.
            // With the sprite at 830 it would become -30, which is kept only if a whole-map move
            // is heading inwards, and is otherwise 0.
            if ((position + offset - bound) * outwards > 0) {
                offset = bound - position;
                if (offset * outwards < 0 && own.moveStep.*axis * outwards >= 0) offset = 0;
            }
        }
        step = bound - sight.centre.*axis;
        return isIsometric ? step / parallax : step * parallax;
    };
    const Range range = rangeOf(own.limits, sight);
    return {cut(&Vec2::x, range.x, layer.record.parallaxX), cut(&Vec2::y, range.y, layer.record.parallaxY)};
}

// The layer must have an alignment. Open limits are filled with the map's edges, so both ends of
// each range exist when they are read below.
void CameraLimits::placeAligned(LayerView& layer, const Sides& limits, const Sight& sight) const {
    const MapRecord& map = view_.map;
    const LayerRecord& record = layer.record;
    const Rect whole = map.area(map.extent());
    const Range range = rangeOf({limits.left.value_or(whole.left()), limits.top.value_or(whole.top()),
                                 limits.right.value_or(whole.width), limits.bottom.value_or(whole.height)},
                                sight);
    const Vec2 camera = view_.centreOf(view_.reference());
    const Rect own = map.area(view_.extent(layer));
    const auto endFor = [&](Align align, double ofMap, double ofLayer) {
        return map.isIsometric() && align == Align::Center ? ofMap : ofLayer;
    };
    const auto [alignX, alignY] = *layer.alignment;
    const AlignedAxis x{
        camera.x,         *range.x.min, *range.x.max, whole.right(), endFor(alignX, whole.right(), own.right()),
        record.parallaxX, record.scaleX};
    const AlignedAxis y{
        camera.y,         *range.y.min, *range.y.max, whole.bottom(), endFor(alignY, whole.bottom(), own.bottom()),
        record.parallaxY, record.scaleY};
    const Vec2 centre{x.centre(alignX), y.centre(alignY)};
    if (!map.isIsometric()) return layer.group.setPosition(centre * -1);

    const auto scaled = [&](Vec2 point) { return Vec2{point.x * record.scaleX, point.y * record.scaleY}; };
    // An isometric layer is placed relative to the reference group: its distance from the scaled
    // camera point is converted to display units and taken off that group's scaled position.
    const Vec2 away = centre + scaled(view_.tileShift()) - view_.tileShift() - scaled(camera);
    layer.group.setPosition(scaled(view_.reference().group.position()) - view_.stepToDisplay(away));
}

} // namespace dz::ostrel
