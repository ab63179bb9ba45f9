#include "platform/display/Painter.h"

#include "platform/display/FillEffects.h"
#include "platform/display/Group.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

using raster::PixelRect;
using raster::Region;

constexpr double kHalfAndNoise = 0.5 + 1e-6;

// Origins round halves up and edges round them down (see Region), so a picture of odd size that is centred on a half
// pixel lands exactly where it belongs.
Vec2 roundHalfUp(Vec2 point) {
    return {std::floor(point.x + kHalfAndNoise), std::floor(point.y + kHalfAndNoise)};
}

// A layer that scrolls by -x must undo exactly the rounding of the hero at +x whom the camera follows.
Vec2 roundHalfOutward(Vec2 point) {
    const Vec2 size = roundHalfUp({std::abs(point.x), std::abs(point.y)});
    return {std::copysign(size.x, point.x), std::copysign(size.y, point.y)};
}

// Stretches an upright placement of the unit square so that it fills whole pixels.
Transform fitTo(PixelRect pixels, const Transform& placement) {
    const auto sign = [](double value) { return value > 0 ? 1.0 : (value < 0 ? -1.0 : 0.0); };
    const auto fitted = [&](Vec2 axis) { return Vec2{sign(axis.x) * pixels.width(), sign(axis.y) * pixels.height()}; };
    Transform fit{fitted(placement.xAxis), fitted(placement.yAxis), {}};
    fit.origin = pixels.toRect().centre() - fit.applyToStep({0.5, 0.5});
    return fit;
}

// A sprite's group holds a few pictures. A larger group, such as a layer's tiles, is most often on the screen, where
// finding its extent would only add to the cost of painting it.
constexpr std::size_t kFewPictures = 8;

// Snapping moves a picture by less than a pixel at each of its two steps, and its edges round outward.
constexpr double kSnapSlack = 2;

// Where the group's pictures can fall at most, in the plane of the group, when it holds pictures alone; none for a
// group that holds anything else, whose extent only painting it shows.
std::optional<Rect> picturesExtent(const Group& group) {
    std::optional<Rect> all;
    for (std::size_t i = 0; i < group.childCount(); ++i) {
        const Node& child = group.child(i);
        if (!child.isShowing()) continue;
        const Image* image = child.asImage();
        if (!image || image->cornerOffsets != std::array<Vec2, 4>{}) return {};
        const ImageFrame& frame = image->picture();
        const bool isInsideItsBox = frame.offset.x >= 0 && frame.offset.y >= 0 &&
                                    frame.offset.x + frame.source.width <= frame.size.width &&
                                    frame.offset.y + frame.source.height <= frame.size.height;
        if (!isInsideItsBox) return {};
        const Rect placed = child.toParent().boundsOf(child.localBounds().value_or(Rect{}));
        all = all ? unite(*all, placed) : placed;
    }
    return all.value_or(Rect{});
}

} // namespace

Painter::Painter(raster::DrawList& list, FillEffects& effects, PixelRect target, const Transform& toTarget)
    : list_(list), effects_(effects), clip_(target), toTarget_(toTarget) {}

void Painter::paintChild(const Node& node) const {
    if (!node.isShowing()) return;
    Painter inner = *this;
    inner.enter(node);
    if (inner.clip_.isEmpty() || inner.missesGroup(node)) return;
    node.paint(inner);
}

// A sprite far off screen is most often a group of a few pictures: its pictures are not visited one by one.
bool Painter::missesGroup(const Node& node) const {
    const Group* group = const_cast<Node&>(node).asGroup();
    if (!group || group->childCount() == 0 || group->childCount() > kFewPictures) return false;
    const std::optional<Rect> extent = picturesExtent(*group);
    if (!extent) return false;
    const Rect reach = toTarget_.boundsOf(*extent);
    const Rect slack{reach.x - kSnapSlack, reach.y - kSnapSlack, reach.width + 2 * kSnapSlack,
                     reach.height + 2 * kSnapSlack};
    return PixelRect::covering(slack).overlap(clip_.bounds()).isEmpty();
}

void Painter::enter(const Node& node) {
    const Node::Snapping snapping = toTarget_.isRectilinear() ? node.snapping() : Node::Snapping::Edges;
    Vec2 shift = toTarget_.applyToStep(node.position());
    if (snapping == Node::Snapping::Position) shift = roundHalfUp(shift);
    if (snapping == Node::Snapping::Origin) shift = roundHalfOutward(shift);

    toTarget_ = toTarget_ * Transform::placing({}, node.rotation, node.xScale, node.yScale);
    Vec2 anchoring = toTarget_.applyToStep(node.anchorOffset());
    if (snapping == Node::Snapping::Origin && toTarget_.isRectilinear()) anchoring = roundHalfUp(anchoring);
    toTarget_.origin = toTarget_.origin + shift + anchoring;

    alpha_ *= node.alpha();
    if (const std::optional<Rect> window = node.window()) clip_ = clip_.within(toTarget_ * Transform::onto(*window));
}

void Painter::drawFrame(const ImageFrame& frame, Rect box, Color tint, const FillEffect& effect) const {
    const PixelRect pixels = PixelRect::covering(toTarget_.boundsOf(box));
    if (pixels.overlap(clip_.bounds()).isEmpty()) return;
    const Transform placement = toTarget_ * Transform::onto(box);
    addPicture(frame, placement.isRectilinear() ? fitTo(pixels, placement) : placement, clip_, tint, effect);
}

// Two triangles, each of which shows its half of a picture laid on a parallelogram.
void Painter::drawQuad(const ImageFrame& frame, Rect box, const std::array<Vec2, 4>& cornerOffsets, Color tint,
                       const FillEffect& effect) const {
    const Vec2 topLeft = toTarget_.apply(box.topLeft() + cornerOffsets[0]);
    const Vec2 bottomLeft = toTarget_.apply(Vec2{box.left(), box.bottom()} + cornerOffsets[1]);
    const Vec2 bottomRight = toTarget_.apply(Vec2{box.right(), box.bottom()} + cornerOffsets[2]);
    const Vec2 topRight = toTarget_.apply(Vec2{box.right(), box.top()} + cornerOffsets[3]);
    addPicture(frame, {topRight - topLeft, bottomLeft - topLeft, topLeft},
               clip_.within(std::array{topLeft, topRight, bottomLeft}), tint, effect);
    addPicture(frame, {bottomRight - bottomLeft, bottomRight - topRight, topRight + bottomLeft - bottomRight},
               clip_.within(std::array{topRight, bottomRight, bottomLeft}), tint, effect);
}

void Painter::fillConvex(std::span<const Vec2> outline, Color color) const {
    std::vector<Vec2> corners(outline.size());
    std::transform(outline.begin(), outline.end(), corners.begin(), [&](Vec2 local) { return toTarget_.apply(local); });
    list_.add({clip_.within(corners), faded(color)});
}

void Painter::addPicture(const ImageFrame& frame, const Transform& placement, const Region& clip, Color tint,
                         const FillEffect& effect) const {
    if (!frame.texture || frame.size.width <= 0 || frame.size.height <= 0) return;
    const Transform untrimmed =
        placement * Transform::onto({frame.offset.x / frame.size.width, frame.offset.y / frame.size.height,
                                     frame.source.width / frame.size.width, frame.source.height / frame.size.height});
    raster::Patch patch{clip.within(untrimmed), faded(tint)};
    if (patch.region.isEmpty()) return;

    if (std::holds_alternative<std::monostate>(effect)) {
        patch.image = &frame.texture->pixels();
        patch.source = frame.texture->pixelsUnder(frame.source);
        if (patch.source.isEmpty()) return;
        patch.toSource = Transform::onto(patch.source.toRect()) * untrimmed.inverse();
    } else {
        // The part worked is taken with a pixel to spare about what shows.
        const PixelRect whole = frame.texture->pixelsUnder(frame.source);
        const Transform toWhole = Transform::onto(whole.toRect()) * untrimmed.inverse();
        const PixelRect shown = PixelRect::covering(toWhole.boundsOf(patch.region.bounds().toRect()));
        const PixelRect part =
            FillEffects::partToWork(whole, {shown.left - 1, shown.top - 1, shown.right + 1, shown.bottom + 1});
        patch.image = &effects_.apply(frame, effect, tint, part);
        if (std::holds_alternative<BrightnessEffect>(effect)) patch.color = faded({1, 1, 1, tint.a});
        patch.source = {0, 0, patch.image->width(), patch.image->height()};
        if (patch.source.isEmpty()) return;
        const Rect wholeInPart{1.0 * (whole.left - part.left), 1.0 * (whole.top - part.top), 1.0 * whole.width(),
                               1.0 * whole.height()};
        patch.toSource = Transform::onto(wholeInPart) * untrimmed.inverse();
    }
    list_.add(std::move(patch));
}

raster::Pixel Painter::faded(Color color) const {
    using raster::toChannel;
    return raster::premultiplied(
        raster::packPixel(toChannel(color.a * alpha_), toChannel(color.r), toChannel(color.g), toChannel(color.b)));
}

} // namespace dz
