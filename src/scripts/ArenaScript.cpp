/*
 * Brings the hero to his mark in two per-frame stages, or cuts straight to the fight. enterArena()
 * drives him by velocity until he is past the gate, then runTo() freezes him and moves him step by
 * step before calling back.
 */
#include "scripts/ArenaScript.h"

#include "game/Hud.h"
#include "game/sprite/Player.h"

namespace dz {
namespace {

constexpr double kRunSpeed = 3;
constexpr double kPauseAfterSkip = 1000;

} // namespace

void ArenaScript::enterArena(double insideGateX, double markX, Callback then) {
    level.host.stopCountDownTimer();
    disarmHero();
    takeControl();
    everyFrame([this, insideGateX, markX, then = std::move(then)] {
        // He must land first: neither the gate test nor the run applies in the air.
        if (!hero().isGrounded) return;
        if (hero().levelPosX() > insideGateX) {
            hero().switchTo("standRight");
            return runTo(markX, then);
        }
        hero().currentVelX = kRunSpeed;
    });
}

void ArenaScript::runTo(double markX, Callback then) {
    everyFrame([this, markX, then = std::move(then)] {
        freezeHero();
        hero().switchTo("runRight");
        step(hero(), kRunSpeed);
        if (hero().levelPosX() < markX) return;
        hero().haltX();
        hero().play("idleRight");
        then();
    });
}

void ArenaScript::skipToFight() {
    // The setup happens while the screen is black, so its jumps are not seen.
    const auto atBlack = [this] {
        setupFight();
        hud().show();
        hud().enableAllListeners();
        level.systemEventsDisabledDuringScript = false;
    };
    fadeThroughBlack(atBlack, [this] {
        hud().fadeInAllAfterScript();
        wait(kPauseAfterSkip, [this] { startFight(); });
    });
}

} // namespace dz
