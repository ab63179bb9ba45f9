/*
 * Turns a script's name into the function that builds it. Each row of a constant table pairs a
 * name with one instantiation of a factory template, and the lookup walks the table and hands back
 * the function pointer. No script is constructed until the caller invokes that pointer with a
 * level and arguments.
 */
#include "scripts/ScriptTable.h"

#include "scripts/BodyguardFight.h"
#include "scripts/DeathAnimations.h"
#include "scripts/JunkyardIntro.h"
#include "scripts/KSFight.h"
#include "scripts/LevelCompleteAnimation.h"
#include "scripts/LevelStartAnimation.h"
#include "scripts/RebelBase.h"
#include "scripts/RebelBaseFinale.h"
#include "scripts/Triggers.h"
#include "scripts/tips/Tips.h"
#include "scripts/tutorial/Tutorial.h"

namespace dz {
namespace {

struct Row {
    std::string_view name;
    ScriptFactory make;
};

// Scripts that share a class pass what tells them apart.
template <class Script, auto... Variant>
std::unique_ptr<LevelScript> make(Level& level, ScriptArgs args) {
    // An empty Variant adds no argument, so the row for ItemTutorial ends in ItemTutorial(level,
    // args). For "LightsOn" it expands to one member pointer, which gives TriggerScript(level,
    // args, &TriggerScript::lightsOn).
    return std::make_unique<Script>(level, std::move(args), Variant...);
}

// Names have to stay unique: the search stops at the first match, so a second row with the same
// name would never be reached. A script that has no row here cannot be found by name.
constexpr Row kScripts[] = {
    // A level's start and end.
    {"LevelStartAnimation", make<LevelStartAnimation>},
    {"LevelCompleteAnimation", make<LevelCompleteAnimation>},
    {"DeathAnimation", make<DeathAnimation>},
    {"AirDeathAnimation", make<AirDeathAnimation>},

    // Triggers.
    {"ChangeRisingLava", make<TriggerScript, &TriggerScript::changeRisingLava>},
    {"FlashLightsOnOff", make<TriggerScript, &TriggerScript::flashLightsOnOff>},
    {"LightsOff", make<TriggerScript, &TriggerScript::lightsOff>},
    {"LightsOn", make<TriggerScript, &TriggerScript::lightsOn>},
    {"MineAfterPlatforms", make<TriggerScript, &TriggerScript::mineAfterPlatforms>},
    {"RepositionRisingWater", make<TriggerScript, &TriggerScript::repositionRisingWater>},
    {"SpawnFlyBot", make<TriggerScript, &TriggerScript::spawnFlyBot>},
    {"SpawnFlyBots", make<TriggerScript, &TriggerScript::spawnFlyBots>},
    {"StopRespawn", make<TriggerScript, &TriggerScript::stopRespawn>},
    {"StartFallingRocks", make<TriggerScript, &TriggerScript::startFallingRocks>},
    {"StopFallingRocks", make<TriggerScript, &TriggerScript::stopFallingRocks>},
    {"StartMovingCamera", make<TriggerScript, &TriggerScript::startMovingCamera>},
    {"StartRunSpikes", make<TriggerScript, &TriggerScript::startRunSpikes>},
    {"StopRunSpikes", make<TriggerScript, &TriggerScript::stopRunSpikes>},
    {"LowerLavaAtEndOfLevel", make<LowerLavaAtEndOfLevel>},

    // Tips.
    {"EnableGrapple", make<EnableGrapple>},
    {"ItemTutorial", make<ItemTutorial>},
    {"WaterTutorial", make<WaterTutorial>},

    // The story.
    {"JunkyardIntro", make<JunkyardIntro>},
    {"Tutorial", make<Tutorial>},

    // Boss fights.
    {"KSFight", make<KSFight>},
    {"RebelBaseFinale", make<RebelBaseFinale>},
    {"RebelBase", make<RebelBase>},
    {"BodyguardFight", make<BodyguardFight>},
};

} // namespace

// The comparison is exact, including case: "lightsOn" does not find "LightsOn".
ScriptFactory findScript(std::string_view name) {
    for (const Row& row : kScripts) {
        if (row.name == name) return row.make;
    }
    return nullptr;
}

} // namespace dz
