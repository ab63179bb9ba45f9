#include "scripts/Triggers.h"

#include "game/Hud.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/obstacles/FallingRocks.h"
#include "game/sprite/obstacles/FlashLightsOnOff.h"
#include "game/sprite/obstacles/RisingLava.h"
#include "game/sprite/obstacles/RisingLiquid.h"
#include "game/sprite/obstacles/Spikes.h"
#include "game/sprite/util/Camera.h"
#include "ostrel/Ostrel.h"

#include <fmt/core.h>

namespace dz {
namespace {

constexpr double kDrainSpeed = 2.5 * RisingLava::maxAcc;

} // namespace

TriggerScript::TriggerScript(Level& owner, ScriptArgs arguments, Action action)
    : LevelScript(owner, std::move(arguments)), action_(action) {}

template <class T>
std::vector<T*> TriggerScript::namedBy(std::string_view property) const {
    const std::optional<std::string> name = args.properties.text(property);
    std::vector<T*> found = level.sprites.all<T>();
    std::erase_if(found, [&name](const T* sprite) { return sprite->name != name; });
    if (name && found.empty()) report(fmt::format("finds nothing by its {}, \"{}\"", property, *name));
    return found;
}

void TriggerScript::report(std::string_view problem) const {
    level.report(args.source ? args.source->object : ObjectRecord{}, problem);
}

// Zones that keep running and enable each other make a lava whose range follows the hero both ways.
void TriggerScript::changeRisingLava() {
    if (args.source) args.source->collisionDisabled = true;
    const std::optional<double> minY = args.properties.number("minY");
    const std::optional<double> maxY = args.properties.number("maxY");
    if (minY && maxY) {
        for (RisingLava* lava : namedBy<RisingLava>("lavaName"))
            lava->updateMaxY(*minY, *maxY);
    } else {
        report("needs both a minY and a maxY");
    }
    for (const char* property : {"enableTrigger", "enableTrigger2", "enableTrigger3", "enableTrigger4"}) {
        for (Sprite* zone : namedBy<Sprite>(property))
            zone->collisionDisabled = false;
    }
}

void TriggerScript::lightsOff() {
    for (FlashLightsOnOff* lights : level.sprites.all<FlashLightsOnOff>())
        lights->turnOffByScript();
}

void TriggerScript::lightsOn() {
    for (FlashLightsOnOff* lights : level.sprites.all<FlashLightsOnOff>())
        lights->turnOnByScript();
}

void TriggerScript::mineAfterPlatforms() {
    lightsOn();
    for (RunSpikes* chaser : namedBy<RunSpikes>("runSpikesName"))
        chaser->start(hero().levelPosX());
    if (level.hud) level.hud->restartRunText();
}

void TriggerScript::repositionRisingWater() {
    const std::optional<double> zoneY = args.properties.number("levelPosY");
    for (RisingLiquid* flood : namedBy<RisingLiquid>("waterName")) {
        if (zoneY) flood->repositionWater(*zoneY);
    }
}

void TriggerScript::startFallingRocks() {
    for (FallingRocks* rocks : namedBy<FallingRocks>("rockName"))
        rocks->start();
}

void TriggerScript::stopFallingRocks() {
    for (FallingRocks* rocks : namedBy<FallingRocks>("rockName"))
        rocks->stop();
}

void TriggerScript::startMovingCamera() {
    if (level.camera) level.camera->startMovingCamera(args.properties.integer("directionX", 1));
}

void TriggerScript::startRunSpikes() {
    for (RunSpikes* chaser : namedBy<RunSpikes>("runSpikesName"))
        chaser->start();
}

void TriggerScript::stopRunSpikes() {
    for (RunSpikes* chaser : namedBy<RunSpikes>("runSpikesName"))
        chaser->stop();
}

void LowerLavaAtEndOfLevel::execute() {
    lava_ = level.sprites.named<RisingLava>(args.properties.text("lavaName", ""));
    startStepping([this] { step(); });
}

void LowerLavaAtEndOfLevel::step() {
    // Not `complete`, which would end the script with the lava still up.
    if (!std::exchange(hasCompleted_, true)) {
        if (args.onComplete) args.onComplete();
        return;
    }
    if (!lava_ || lava_->levelPosY() > lava_->getMaxY()) return destroy();
    lava_->vx = kDrainSpeed;
    lava_->moveSprite(lava_->levelPosY() + lava_->vx, level.screenRect());
    level.ostrel.update();
}

} // namespace dz
