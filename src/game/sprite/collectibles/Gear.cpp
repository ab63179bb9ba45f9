/*
 * Ties each gear on the map to a slot in the level's haul and flies dumped gears into the tube. A
 * map gear's id picks the slot that onCollect later marks as found, while a gear built from a
 * spawn record keeps slot 0. The animation handler swaps the two sequences for as long as the gear
 * is there. DumpedGear sets a new speed before each Item update, which does the moving.
 */
#include "game/sprite/collectibles/Gear.h"

#include "game/Hud.h"
#include "game/Level.h"
#include "platform/core/Counted.h"

#include <fmt/core.h>

namespace dz {
namespace {

constexpr double kFoundAlpha = 0.6;
// With 150 left to go the speed is 10, and with 140 left it is about 9.3, so the gear slows as it
// nears the tube.
constexpr double kFlightEasing = 15; // each frame it covers one in so many of the way that is left
// Easing covers only a share of what is left, so the gear might never quite arrive. This close
// counts as in: a tube at x 300 entered rightwards takes the gear from 294 on.
constexpr double kTubeMouth = 6;

} // namespace

Gear::Gear(Level& level, const ObjectRecord& object) : Item(level, object, "gear") {
    const std::vector<GearStatus>& gears = level.haul.gearStatus;
    const int id = properties.integer("id", 0);
    // A missing id reads as 0 and is turned away here too, so slot_ cannot point outside
    // gearStatus.
    if (id < 1 || id > std::ssize(gears)) {
        report(fmt::format("has the id \"{}\", but the level has {}", properties.text("id", ""),
                           counted(gears.size(), "gear")));
        destroy();
        return;
    }
    slot_ = static_cast<std::size_t>(id - 1);
    showGear();
    // A gear already on the collected record was ended by showItem before it got a view.
    if (hasView() && gears[slot_] != GearStatus::NotFound) view().setAlpha(kFoundAlpha);
}

Gear::Gear(Level& level, const SpawnRecord& spawn) : Item(level, spawn, "gear") {
    showGear();
}

void Gear::showGear() {
    hasGravity = false;
    isUpdatable = true;
    const Atlas& items = atlas(AtlasId::ItemSheet);
    showItem({{"front", items.frames("GearItem", {1}), 1000, kOnce},
              {"flip", items.frames("GearItem", {2, 3, 4, 6, 6, 7, 7, 7, 6, 6, 4, 3, 2, 1}), 1000, kOnce}});
}

void Gear::onAnimation(const AnimationEvent& event) {
    if (event.phase == AnimationPhase::Ended) play(event.sequence == "front" ? "flip" : "front");
}

void Gear::onCollect() {
    level.haul.gearStatus[slot_] = GearStatus::Found;
    ++level.haul.gearsFound;
    level.hud->updateGears(level.haul.gearStatus);
}

DumpedGear::DumpedGear(Level& level, Vec2 centre, Vec2 tube, int tubeDirectionX)
    : Gear(level, {.centre = centre, .layer = MapLayer::Sprites, .alwaysDrop = true}), tube_(tube),
      tubeDirectionX_(tubeDirectionX) {
    // Its slot_ is still 0, so a touch would mark the level's first gear as found.
    switchOff(Hook::OnCollision); // it has been counted already
}

void DumpedGear::update() {
    vx = (tube_.x - levelPosX()) / kFlightEasing;
    vy = (tube_.y - levelPosY()) / kFlightEasing;
    const bool isIn = tubeDirectionX_ == 1 ? levelPosX() >= tube_.x - kTubeMouth : levelPosX() < tube_.x + kTubeMouth;
    if (isIn) {
        retire();
        setVisible(false);
        return;
    }
    Gear::update();
}

} // namespace dz
