/*
 * Both zones end in runScriptAfter, which waits out a short timer and then has the level run the
 * named script with the zone as its source. The timer and the script's handle belong to the zone,
 * so when the zone is destroyed it destroys its script too.
 */
#include "game/sprite/util/ScriptZones.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

namespace dz {
namespace {

constexpr double kExecutorDelay = 5;
constexpr double kTriggerDelay = 10;

} // namespace

// A request made while a start is still pending is dropped, so a hero who keeps moving inside the
// zone does not put the start off again and again.
void ScriptZone::runScriptAfter(double delay, std::string scriptName) {
    if (start_.isPending()) return;
    start_ = after(delay, [this, scriptName = std::move(scriptName)] {
        script_ = level.runScript(scriptName, {.properties = properties, .source = this});
    });
}

void ScriptZone::destroySprite() {
    script_.destroy();
}

ScriptExecutor::ScriptExecutor(Level& level, const ObjectRecord& object) : ScriptZone(level, "scriptExecutor", object) {
    isCollectible = true;
    secretAreaGroupName = properties.text("secretAreaGroupName");
}

void ScriptExecutor::onCollision(Player& hero, const Contact& /*contact*/) {
    if (hero.isDead) return;
    properties.set("levelPosX", levelPosX());
    properties.set("levelPosY", levelPosY());
    runScriptAfter(kExecutorDelay, properties.text("script", ""));
    if (properties.has("keepRunning")) return;
    collisionDisabled = true;
    switchOff(Hook::OnCollision);
}

Trigger::Trigger(Level& level, const ObjectRecord& object)
    : ScriptZone(level, "trigger", object), triggerType(properties.text("type", "")) {
    isTrigger = true;
}

void Trigger::onTrigger() {
    isTriggered = true;
    if (triggerType == "KSFight") runScriptAfter(kTriggerDelay, "KSFight");
    if (triggerType == "JYBoss") runScriptAfter(kTriggerDelay, "RebelBase");
}

} // namespace dz
