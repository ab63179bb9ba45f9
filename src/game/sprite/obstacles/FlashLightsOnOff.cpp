/*
 * Darkens or restores the whole level by tinting its layers and background and telling each
 * sprite, after a flicker in which a chain of timers switches between the two states.
 */
#include "game/sprite/obstacles/FlashLightsOnOff.h"

#include "game/Level.h"
#include "ostrel/Ostrel.h"

namespace dz {
namespace {

// Counted from the call, the lights go off at 100, on at 300, off at 400, on at 600 and off for
// good at 650. An odd number of waits is needed to end in the state asked for.
constexpr double kWaitsGoingOff[] = {100, 200, 100, 200, 50};
constexpr double kWaitsComingOn[] = {100, 200, 100};

struct DarkLayer {
    int layer;
    Color colour;
};
constexpr DarkLayer kDarkTileLayers[] = {{2, kBlack}, {8, {0.1, 0.1, 0.1}}, {6, kBlack}};
constexpr Color kDarkBackground{0.7, 0.7, 0.7};

} // namespace

FlashLightsOnOff::FlashLightsOnOff(Level& level, const ObjectRecord& object)
    : Sprite(level, "flashLightsOnOff", object) {
    isBoxEnabled = false;
    alwaysUpdate = true;
}

void FlashLightsOnOff::turnOffByScript() {
    flicker(kWaitsGoingOff, false);
}

void FlashLightsOnOff::turnOnByScript() {
    flicker(kWaitsComingOn, true);
}

void FlashLightsOnOff::flicker(std::span<const double> waits, bool isLit) {
    if (waits.empty()) return;
    // The span is kept in the callback, so the waits must outlive the call, as the constant arrays
    // do.
    flicker_.start(waits.front(), [this, waits, isLit] {
        isLit ? on() : off();
        flicker(waits.subspan(1), !isLit);
    });
}

void FlashLightsOnOff::off() {
    level.isBlack = true;
    level.sprites.forEach([](Sprite& sprite) { sprite.onBlack(); });
    paint(false);
}

// Undoes off() in reverse order, so isBlack is true during both onBlack() and onColor().
void FlashLightsOnOff::on() {
    paint(true);
    level.sprites.forEach([](Sprite& sprite) { sprite.onColor(); });
    level.isBlack = false;
}

void FlashLightsOnOff::paint(bool isLit) {
    for (const MapLayer sprites : {MapLayer::Player, MapLayer::Items, MapLayer::Sprites})
        level.ostrel.tintLayer(layerOf(sprites), isLit ? kWhite : kBlack);
    // White takes the tint away.
    for (const DarkLayer& tiles : kDarkTileLayers)
        level.ostrel.tintLayer(tiles.layer, isLit ? kWhite : tiles.colour);
    if (level.background) level.background->sceneGroup.setFillColor(isLit ? kWhite : kDarkBackground);
}

} // namespace dz
