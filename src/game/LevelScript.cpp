/*
 * Gives level scripts their ending, a frame-driven step that can be replaced, and shortcuts to the
 * app and the hero.
 */
#include "game/LevelScript.h"

#include "game/Level.h"
#include "platform/Runtime.h"

namespace dz {

LevelScript::LevelScript(Level& owner, ScriptArgs arguments)
    : Mortal(owner.runtime()), level(owner), args(std::move(arguments)) {}

void LevelScript::complete() {
    if (isDestroyed()) return;
    runtime().log.print("Level:loadScript: onLevelScriptFunction");
    // The callback is taken out of `args` before it runs, so a nested `complete` cannot call it a
    // second time.
    if (const Callback onComplete = std::exchange(args.onComplete, {})) onComplete();
    destroy();
}

void LevelScript::startStepping(Callback step) {
    stepScope_.clear();
    runtime().enterFrame.connect(stepScope_, scope().guard([this, step = std::move(step)] {
        if (!gamePaused) step();
    }));
}

App& LevelScript::app() const {
    return level.app;
}

Player& LevelScript::hero() const {
    return level.player();
}

} // namespace dz
