#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

class LevelScript;

// An invisible zone that starts a level script, with its own properties, just after the hero's move.
class ScriptZone : public Sprite {
public:
    using Sprite::Sprite;

    // The script must not start, and play on, under the pause menu.
    void onPause() override { start_.pause(); }
    void onUnpause() override { start_.resume(); }

protected:
    void runScriptAfter(double delay, std::string scriptName);

private:
    void destroySprite() override;

    Timer start_;
    Handle<LevelScript> script_;
};

// Starts the script it names when the hero enters: once, or with "keepRunning" on each of his moves inside it.
class ScriptExecutor final : public ScriptZone {
public:
    ScriptExecutor(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;
    void onSecretAreaBreak() override { switchOff(Hook::OnCollision); }
};

// Fires once, as soon as a move of the hero shares a cell of the box world with it. Two types start a boss fight; the
// others are markers for the bodyguard's jumps.
class Trigger final : public ScriptZone {
public:
    Trigger(Level& level, const ObjectRecord& object);

    const std::string triggerType;

    void onTrigger() override;
};

} // namespace dz
