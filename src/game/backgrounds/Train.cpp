/*
 * Builds a city that drifts at its own speeds against the train's direction, so it moves even when
 * the camera is still. Clouds also follow the camera sideways; rows and ground follow it only up
 * and down. The ground must be the last layer added, because the first `update` finds it with
 * `layers.back()` and sets its height.
 */
#include "game/backgrounds/Train.h"

#include "app/App.h"
#include "ostrel/Ostrel.h"
#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/time/Random.h"
#include "spritesheets/Atlas.h"

namespace dz {
namespace {

constexpr double kRowRise = 50;
constexpr int kLeftmostBuilding = -459;
constexpr int kRightmostBuilding = 460;
// The level y of the ground beside the rails in every train map: the bottom of row 33.
constexpr double kGroundLevelY = 792;

} // namespace

Train::Train(App& owner, Group& parent, int direction) : LayeredBackground(owner, parent, "TrainBackground00") {
    addClouds("TrainBackgroundClouds", 160, 0.5, -1.0 * direction);
    addClouds("TrainBackgroundDarkerCloud", 190, 0.8, -1.3 * direction);
    addRow("Bottom", {1, 2, 1, 2, 1, 2, 2}, 1.1, -2.0 * direction);
    addRow("Middle", {1, 2, 3, 2, 3}, 1.2, -4.0 * direction);
    addRow("Top", {1, 2, 2}, 1.3, -6.0 * direction);

    const double bottom = app.edges().bottomY;
    const BackgroundLayer& ground = addLayer(
        "TrainGround00", bottom, {.speed = 0, .speedY = 1, .velX = -4.0 * direction, .highestBaseLine = bottom});
    ground.image1->anchorY = ground.image2->anchorY = 1;
    checkConstraints();
}

void Train::addClouds(std::string_view picture, double rise, double alpha, double velX) {
    const BackgroundLayer& clouds = addLayer(picture, app.edges().centerY - rise, {.speed = 0.3, .velX = velX});
    clouds.image1->setAlpha(alpha);
    clouds.image2->setAlpha(alpha);
}

// A row is laid out afresh each time it comes round, so the city never repeats.
void Train::addRow(std::string_view depth, std::vector<int> buildings, double speedY, double velX) {
    // The stored lambda keeps `depth` as a view, so the text must outlive the train's layers, as
    // the literals passed by the constructor do.
    const auto layOut = [this, depth, buildings = std::move(buildings)](Node& copy) {
        Group& row = *copy.asGroup();
        // Without this a copy would gather more buildings at each new layout.
        row.destroyChildren();
        for (const int number : buildings) {
            const std::string name = fmt::format("TrainBackground{}LayerBuilding{:02}", depth, number);
            Image& building = row.add<Image>(app.atlas(AtlasId::BackgroundBuildings).frame(name));
            building.anchorY = 1;
            // Measured from the row's own centre, so positions stay within the strip's 500 to
            // either side.
            building.x = app.random().between(kLeftmostBuilding, kRightmostBuilding);
        }
    };
    const double baseLine = app.edges().bottomY - kRowRise;
    const auto addCopy = [&](double offset) {
        Group& copy = sceneGroup.add<Group>();
        copy.setPosition({app.edges().centerX + offset, baseLine});
        layOut(copy);
        return &copy;
    };
    layers.push_back({.image1 = addCopy(0),
                      .image2 = addCopy(BackgroundLayer::kSize.width),
                      .speed = 0,
                      .speedY = speedY,
                      .velX = velX,
                      .highestBaseLine = baseLine,
                      .onReset = layOut});
}

void Train::update(const ostrel::Ostrel& ostrel) {
    if (!std::exchange(isGroundPlaced_, true)) {
        const double bottom = app.edges().bottomY;
        const BackgroundLayer& ground = layers.back();
        // Puts the ground at its level height as seen on screen. If the screen's bottom shows
        // level y 700, the ground goes 792 - 700 = 92 below it; later updates move it with the
        // camera.
        ground.image1->y = ground.image2->y = bottom + kGroundLevelY - ostrel.screenToLevelPosY(bottom);
    }
    Background::update(ostrel);
}

} // namespace dz
