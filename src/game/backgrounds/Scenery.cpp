/*
 * Builds the far and near layers of a scenery from its kind and, where the kind allows it, carries
 * their positions over a scene change. `getDetailsForSceneChange` lists both copies layer by layer
 * and `restore` reads them back in the same order, so the two must be changed together.
 */
#include "game/backgrounds/Scenery.h"

#include "app/App.h"
#include "platform/display/Node.h"

namespace dz {
namespace {

constexpr double kFarSpeed = 0.3;
constexpr double kNearSpeed = 0.6;
// Half a strip, so that the next scene does not open on the very same view.
constexpr double kSceneChangeShift = 500;

struct Design {
    std::string stem;
    double yOffset = 0;
    double farTopYOffset = 0;
};

// The offset is subtracted from the screen's centre, so the mine's -20 puts its layers 20 below
// it. The factory ignores `options.yOffset`.
Design designOf(BackgroundKind kind, const BackgroundOptions& options) {
    if (kind == BackgroundKind::Mine) return {"MineBackground", options.yOffset.value_or(-20)};
    if (kind == BackgroundKind::Factory) return {"FactoryBackground", 25};
    return {"JunkyardBackground", options.yOffset.value_or(150), 100};
}

} // namespace

Scenery::Scenery(App& owner, Group& parent, BackgroundKind kind, const BackgroundOptions& options)
    : LayeredBackground(owner, parent, designOf(kind, options).stem + "00"),
      continuesAcrossScenes_(kind != BackgroundKind::Mine) {
    const Design design = designOf(kind, options);
    const double y = app.edges().centerY - design.yOffset;
    addLayer(design.stem + "01", y, {.speed = kFarSpeed, .topYOffset = design.farTopYOffset});
    addLayer(design.stem + "02", y, {.speed = kNearSpeed});
    // Both layers must exist by now, since `restore` expects two positions for each, four in all.
    if (continuesAcrossScenes_ && options.details) restore(*options.details, options.directionX.value_or(1));
    checkConstraints();
}

BackgroundDetails Scenery::getDetailsForSceneChange() const {
    BackgroundDetails details;
    if (!continuesAcrossScenes_) return details;
    for (const BackgroundLayer& layer : layers)
        details.insert(details.end(), {layer.image1->position(), layer.image2->position()});
    return details;
}

void Scenery::restore(const BackgroundDetails& details, int directionX) {
    // Positions that do not fit the layers in number are ignored, and the strips keep their
    // starting places.
    if (details.size() != 2 * layers.size()) return;
    auto saved = details.begin();
    for (const BackgroundLayer& layer : layers) {
        for (Node* copy : {layer.image1, layer.image2})
            copy->setPosition(*saved++ + Vec2{kSceneChangeShift * directionX, 0});
    }
    checkConstraints();
}

} // namespace dz
