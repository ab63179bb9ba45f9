/*
 * Plays the hatch's sequences and turns certain of their frames into events: a flame or a fireball
 * partway through a shot, and the stretch of a blink in which a blow can reach the machine.
 * Sequences exist once per side, and the listener compares names for the machine's current facing.
 * It acts only once the eye is armed, and it keeps the open flag that onTakeDamage reads.
 */
#include "game/sprite/enemies/bosses/JunkyardBossEye.h"

#include "game/Level.h"
#include "game/sprite/enemies/bosses/JunkyardBoss.h"
#include "game/sprite/enemies/bosses/JunkyardBossFire.h"

#include <fmt/core.h>

namespace dz {
namespace {

constexpr double kActionTime = 1600;
constexpr double kFirstBlinkDelay = 1500;
constexpr int kOpenNozzleFrames = 9;
constexpr int kFlameFrame = 7;
constexpr int kFireballFrame = 5;
// Frames count from 1. Frames 4 to 10 of the blink run from its first wide picture to its last,
// including the half-shut one at 7.
constexpr int kFirstOpenFrame = 4;
constexpr int kLastOpenFrame = 10;

constexpr Rect kEyeBox{146, 59, 13, 15};

void addEyeSequences(Sequences& to, const Atlas& art, const std::string& side) {
    const auto frame = [&](std::string_view pose, std::string_view number) {
        return art.frame(fmt::format("JunkyardBossFlameSpot{}{}{}", pose, side, number));
    };
    const ImageFrame shut = frame("Closed", "01");
    const ImageFrame ajar = frame("Closed", "03");
    const ImageFrame wide = frame("Blink", "01");
    const ImageFrame half = frame("Blink", "02");
    // Two frames to open, nine on the nozzle (3 to 11) and two to shut make 13, so the triggers at
    // frames 5 and 7 fall while it is open.
    std::vector<ImageFrame> shot{shut, frame("Closed", "02")};
    shot.insert(shot.end(), kOpenNozzleFrames, frame("Open", ""));
    shot.insert(shot.end(), {frame("Closed", "02"), shut});

    to.push_back({"closed" + side, {shut}, 0, kOnce});
    to.push_back({"blink" + side,
                  {shut, ajar, half, wide, wide, wide, half, wide, wide, wide, half, ajar, shut},
                  kActionTime,
                  kOnce});
    to.push_back({"shoot" + side, shot, kActionTime, kOnce});
    to.push_back({"shootProjectile" + side, shot, kActionTime, kOnce});
}

} // namespace

JunkyardBossEye::JunkyardBossEye(Level& level, JunkyardBoss& machine)
    : JunkyardBossPart(level, machine, "junkyardBossEye", {}, JunkyardBoss::kSize) {
    isJunkyardBossEye = true;
    Sequences sequences;
    for (const char* side : {"", "Right"})
        addEyeSequences(sequences, atlas(AtlasId::BossSpritesheet), side);
    show(std::move(sequences));
}

Rect JunkyardBossEye::getBoundingBox() const {
    return facingBox(kEyeBox, boss ? boss->faceX : -1);
}

void JunkyardBossEye::update() {
    if (isDead) return;
    firstBlink_.update();
    // The exchange is reached only once the fight has started, so the timer is set a single time.
    if (boss->isStarted && !std::exchange(hasWoken_, true)) firstBlink_.start(kFirstBlinkDelay, [this] { blink(); });
}

void JunkyardBossEye::spriteListener(const AnimationEvent& event) {
    if (!isArmed_) return;
    if (event.sequence == facing("blink")) {
        isOpen = event.frame >= kFirstOpenFrame && event.frame <= kLastOpenFrame;
    } else if (event.sequence == facing("shoot") && event.frame == kFlameFrame) {
        shootFire();
    } else if (event.sequence == facing("shootProjectile") && event.frame == kFireballFrame) {
        boss->onShootProjectile();
    }
}

void JunkyardBossEye::shootFire() {
    playSound(Sound::FireAttack);
    boss->onShootFire(level.spawn<JunkyardBossFire>(*boss));
}

void JunkyardBossEye::onTakeDamage(const DamageInfo& blow) {
    if (!isOpen) return;
    // Cleared by hand, since the listener changes it only on blink frames and the closed sequence
    // replaces the blink. One blink therefore takes one blow at most.
    isOpen = false;
    showClosed();
    // A machine facing left (-1) is hurt by a blow going right (1). A blow from behind just shuts
    // the eye.
    if (blow.attackDirection == -boss->faceX) boss->onTakeDamage(blow);
}

} // namespace dz
