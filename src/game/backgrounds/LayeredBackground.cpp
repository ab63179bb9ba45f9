/*
 * Moves pairs of equal strips with the camera and by their own drift, over a sky that stays put.
 * Each slide moves the left copy, sets the right one exactly a strip's width from it, lets one
 * leap over the other at the screen's edge, and then limits the height.
 */
#include "game/backgrounds/LayeredBackground.h"

#include "app/App.h"
#include "platform/display/Group.h"

#include <algorithm>

namespace dz {
namespace {

constexpr Size kSkySize{800, 400};
constexpr Size kStrip = BackgroundLayer::kSize;

std::pair<Node&, Node&> leftAndRightOf(const BackgroundLayer& layer) {
    if (layer.image1->x <= layer.image2->x) return {*layer.image1, *layer.image2};
    return {*layer.image2, *layer.image1};
}

} // namespace

LayeredBackground::LayeredBackground(App& owner, Group& parent, std::string_view sky) : Background(owner, parent) {
    addPicture(sky, kSkySize, {app.edges().centerX, app.edges().bottomY}).anchorY = 1;
}

// The reference points into `layers`, so it is good only until another layer is added.
BackgroundLayer& LayeredBackground::addLayer(std::string_view picture, double y, BackgroundLayer layer) {
    layer.image1 = &addPicture(picture, kStrip, {app.edges().centerX, y});
    layer.image2 = &addPicture(picture, kStrip, {app.edges().centerX + kStrip.width, y});
    return layers.emplace_back(std::move(layer));
}

void LayeredBackground::checkConstraints() {
    for (const BackgroundLayer& layer : layers) {
        wrap(layer, 0);
        bound(layer);
    }
}

void LayeredBackground::slide(Vec2 shift) {
    for (const BackgroundLayer& layer : layers) {
        const double shiftX = shift.x * layer.speed + layer.velX;
        const auto [left, right] = leftAndRightOf(layer);
        left.x += shiftX;
        right.x = left.x + kStrip.width;
        layer.image1->y += shift.y * layer.speedY;
        wrap(layer, shiftX);
        bound(layer);
    }
}

// With a strip 1000 wide, a right copy at x 300 ends at 800; if the screen's right edge is at 800
// or beyond, the left copy leaps to 1300. A shift of 0 tests both sides.
void LayeredBackground::wrap(const BackgroundLayer& layer, double shiftX) const {
    const auto [left, right] = leftAndRightOf(layer);
    if (shiftX <= 0 && right.x + kStrip.width / 2 <= app.edges().rightX) {
        left.x = right.x + kStrip.width;
        if (layer.onReset) layer.onReset(left);
    } else if (shiftX >= 0 && left.x - kStrip.width / 2 >= app.edges().leftX) {
        right.x = left.x - kStrip.width;
    }
}

// Only the first copy's y is moved and limited; the second takes it over, so the two stay level.
void LayeredBackground::bound(const BackgroundLayer& layer) const {
    double& y = layer.image1->y;
    if (layer.highestBaseLine) {
        y = std::max(y, *layer.highestBaseLine);
    } else {
        y = std::max(y, app.edges().bottomY - kStrip.height / 2);
        y = std::min(y, app.edges().topY - layer.topYOffset + kStrip.height / 2);
    }
    layer.image2->y = y;
}

} // namespace dz
