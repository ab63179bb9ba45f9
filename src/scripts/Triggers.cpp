/*
 * Switches lava, water, lights, spikes, rocks, enemies and the camera when a script is run for
 * them. A TriggerScript calls the one member function it was built with, which typically reads the
 * script's properties, looks up sprites by the names found there and calls them. Unusable
 * properties are reported through the level by several actions, and the level goes on.
 * LowerLavaAtEndOfLevel instead works over many steps: it signals completion first, then moves the
 * lava until it has passed its limit.
 */
#include "scripts/Triggers.h"

#include "game/Hud.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/enemies/FlyBot.h"
#include "game/sprite/enemies/PropellerBot.h"
#include "game/sprite/obstacles/FallingRocks.h"
#include "game/sprite/obstacles/FlashLightsOnOff.h"
#include "game/sprite/obstacles/RisingLava.h"
#include "game/sprite/obstacles/RisingLiquid.h"
#include "game/sprite/obstacles/Spikes.h"
#include "game/sprite/util/Camera.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"
#include "platform/files/JsonText.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace dz {
namespace {

// Added to the lava's level y once per step, so the lava drains at a constant speed.
constexpr double kDrainSpeed = 2.5 * RisingLava::maxAcc;

bool isPairOfNumbers(const nlohmann::json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

// Null for a text that holds no JSON.
nlohmann::json valueIn(const std::string& text) {
    // A parse failure becomes a JSON null, which is not an array, so the caller's check on the
    // shape covers malformed text as well.
    try {
        return parseJson(text);
    } catch (const Failure&) {
        return nullptr;
    }
}

} // namespace

TriggerScript::TriggerScript(Level& owner, ScriptArgs arguments, Action action)
    : LevelScript(owner, std::move(arguments)), action_(action) {}

template <class T>
std::vector<T*> TriggerScript::namedBy(std::string_view property) const {
    // An absent property leaves the optional empty, which is unequal to every name, so all sprites
    // are erased and the result is empty without a report. A property that is set but matches
    // nothing is reported, since that points to a misspelt name in the map.
    const std::optional<std::string> name = args.properties.text(property);
    std::vector<T*> found = level.sprites.all<T>();
    std::erase_if(found, [&name](const T* sprite) { return sprite->name != name; });
    if (name && found.empty()) report(fmt::format("finds nothing by its {}, \"{}\"", property, *name));
    return found;
}

void TriggerScript::report(std::string_view problem) const {
    // A script without a source object is reported with an empty record.
    level.report(args.source ? args.source->object : ObjectRecord{}, problem);
}

// Zones that keep running and enable each other make a lava whose range follows the hero both ways.
void TriggerScript::changeRisingLava() {
    // Done before the zones below are enabled, so a zone that names itself in one of those
    // properties ends up enabled again.
    if (args.source) args.source->collisionDisabled = true;
    const std::optional<double> minY = args.properties.number("minY");
    const std::optional<double> maxY = args.properties.number("maxY");
    // With one limit missing the lava keeps its old range, but the zones below are still enabled.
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
    // The chase is started with the hero's present x, whereas startRunSpikes passes no position.
    for (RunSpikes* chaser : namedBy<RunSpikes>("runSpikesName"))
        chaser->start(hero().levelPosX());
    if (level.hud) level.hud->restartRunText();
}

void TriggerScript::repositionRisingWater() {
    const std::optional<double> zoneY = args.properties.number("levelPosY");
    // The lookup runs even without a levelPosY, so a wrong waterName is still reported.
    for (RisingLiquid* flood : namedBy<RisingLiquid>("waterName")) {
        if (zoneY) flood->repositionWater(*zoneY);
    }
}

void TriggerScript::spawnFlyBot() {
    const std::optional<double> y = args.properties.number("startLevelPosY");
    if (!y) return report("needs a startLevelPosY");
    launchFlyBot(0, *y);
}

void TriggerScript::spawnFlyBots() {
    const nlohmann::json places = valueIn(args.properties.text("startPositions", ""));
    // The whole list is checked before the first launch, so one bad entry means that no bot
    // appears. An empty list passes and launches none.
    if (!places.is_array() || !std::all_of(places.begin(), places.end(), isPairOfNumbers))
        return report("has startPositions that are not a list of pairs of numbers");
    // Both numbers are in tiles: [2, 5] becomes an offset of two tile sizes and a y of five. By
    // contrast, startLevelPosY in spawnFlyBot is used unscaled.
    for (const nlohmann::json& place : places)
        launchFlyBot(place[0].get<double>() * kTileSize, place[1].get<double>() * kTileSize);
}

void TriggerScript::launchFlyBot(double offsetX, double y) {
    const Rect screen = level.screenRect();
    // For a hero with directionX 1 the bot enters one tile beyond the right edge and gets
    // directionX -1; otherwise it enters beyond the left edge. The offset is added with the same
    // sign on both sides, so a positive one lies farther out on the right but nearer to the screen
    // on the left.
    const double entryX = hero().directionX == 1 ? screen.right() + kTileSize : screen.left() - kTileSize;
    level.spawn<FlyBot>(objectAt({entryX + offsetX, y}, {1, 1}, level.layerOf(MapLayer::Sprites),
                                 {{"flyingEnemyType", "flyOffscreen"}, {"directionX", -1.0 * hero().directionX}}));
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

void TriggerScript::stopRespawn() {
    for (PropellerBot* bot : namedBy<PropellerBot>("objectName"))
        bot->stopRespawn();
    // The other actions of this class do not complete the script.
    complete();
}

void TriggerScript::stopRunSpikes() {
    for (RunSpikes* chaser : namedBy<RunSpikes>("runSpikesName"))
        chaser->stop();
}

void LowerLavaAtEndOfLevel::execute() {
    // Held as a handle and tested again in each step, because the lava may be missing or may go
    // away while it drains.
    lava_ = level.sprites.named<RisingLava>(args.properties.text("lavaName", ""));
    startStepping([this] { step(); });
}

void LowerLavaAtEndOfLevel::step() {
    // Not `complete`, which would end the script with the lava still up.
    if (!std::exchange(hasCompleted_, true)) {
        // The first step just signals completion, and the lava starts to move in the second one.
        if (args.onComplete) args.onComplete();
        return;
    }
    // y grows downwards, so the lava is done once it lies below its maxY. The comparison is
    // strict: lava exactly at maxY moves once more before the script destroys itself.
    if (!lava_ || lava_->levelPosY() > lava_->getMaxY()) return destroy();
    lava_->vx = kDrainSpeed;
    lava_->moveSprite(lava_->levelPosY() + lava_->vx, level.screenRect());
    level.ostrel.update();
}

} // namespace dz
