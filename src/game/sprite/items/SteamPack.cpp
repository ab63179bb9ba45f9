/*
 * Lifts the hero by a repeating timer that runs from the press to the release. A tick sets his
 * upward speed, adds a small push and pays for itself in water. Sliding off the button, letting go
 * or failing to pay stops both timers.
 */
#include "game/sprite/items/SteamPack.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

namespace dz {
namespace {

constexpr double kCostOfTick = 1.25;
constexpr double kTickTime = 50;
constexpr double kHissTime = 250;
// Neither is scaled by the level's `dt`.
constexpr double kLiftSpeed = -2;
constexpr double kPushOfTick = 0.25;

} // namespace

SteamPack::SteamPack(Level& level) : ItemSprite(level, Ability::SteamPack, kCostOfTick) {}

void SteamPack::onItemButton(ButtonPhase phase, bool slidOff) {
    if (slidOff || phase == ButtonPhase::Released) return stop();
    // Wedged is asked first, so a hero without room gets no sputter from the water check.
    if (phase != ButtonPhase::Pressed || isWedged() || !checkWater()) return;

    hero().jumpAttack = false;
    // A standing hero gets his lift at the press itself.
    if (hero().isStanding()) hero().currentVelY = kLiftSpeed;
    hiss_.cancel();
    tick_.startRepeating(kTickTime, [this] { useItem(); });
    isOn = true;
}

void SteamPack::stop() {
    tick_.cancel();
    hiss_.cancel();
    isOn = false;
}

bool SteamPack::isWedged() const {
    const Rect body = hero().box();
    // Looks at a strip one unit high. With a body from 100 to 148 the strips start at 99 and 149,
    // and both must be blocked.
    const auto isBlockedAt = [&](double top) {
        const auto blocks = [](Sprite& other) {
            return (other.isWallOrSolid() || other.isSolidCameraWall) && !other.collisionDisabled && !other.isPlayer;
        };
        return !level.query({body.x, top, body.width, 1}, blocks).empty();
    };
    return isBlockedAt(body.top() - 1) && isBlockedAt(body.bottom() + 1);
}

void SteamPack::update() {
    tick_.update();
    hiss_.update();
}

void SteamPack::useItem() {
    Player& kelvo = hero();
    // Dregs too small for a tick give no lift, but the jet shows until he lands or lets go.
    if (kelvo.stamina < water) return hiss_.cancel();

    // A fall at 3 becomes -2 and, after the push, -2.25. A hero already rising at -3 keeps that
    // and goes to -3.25.
    if (!kelvo.isCrushed && (kelvo.currentVelY > kLiftSpeed || kelvo.isStanding())) {
        kelvo.currentVelY = kLiftSpeed;
        kelvo.isGrounded = kelvo.isOnSprite = false;
    }
    if (!hiss_.isRunning()) {
        kelvo.playFx(Sound::SteamPackStart);
        hiss_.start(kHissTime);
    }
    kelvo.currentVelY -= kPushOfTick;
    // Landing clears this while the ticks go on, so a tick that lifts him must set it again.
    isOn = true;
    if (!kelvo.useWater(water)) stop();
}

bool SteamPack::updateSequence() {
    hero().switchTo(sided("steamPackOn", hero().directionX));
    return true;
}

} // namespace dz
