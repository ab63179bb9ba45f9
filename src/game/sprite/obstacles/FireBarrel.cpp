/*
 * Pairs a solid barrel with a separate KillVolume for its flame, and lights or puts out both
 * together. The flame's isNonSolidCollidable is the one record of whether the barrel is lit:
 * setLit() writes it and isOn() reads it. For the "rotate" type an OnOffCycle, advanced by
 * update(), calls onSwitch() to change it.
 */
#include "game/sprite/obstacles/FireBarrel.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/obstacles/KillVolume.h"
#include "game/sprite/obstacles/SoundGate.h"
#include "platform/time/Random.h"

namespace dz {
namespace {

constexpr Size kSize{24, 60};
constexpr Rect kBodyBox{0, 22, 24, 38};
// Ends at 22, where the body's box begins, so the flame stands directly on the part that carries
// the hero.
constexpr Rect kFlameBox{4, 2, 18, 20};
constexpr double kDefaultPhaseTime = 2000;

// The phase's own time comes first, then the shared one, then the default. An onTime of 1000 with
// a fireChangeTime of 3000 burns for 1000 and rests for 3000.
double phaseTime(const Properties& properties, std::string_view name) {
    return properties.number(name, properties.number("fireChangeTime", kDefaultPhaseTime));
}

} // namespace

FireBarrel::FireBarrel(Level& level, const ObjectRecord& object)
    : Sprite(level, "fireBarrel", object), cycle_(phaseTime(properties, "onTime"), phaseTime(properties, "offTime"),
                                                  [this](bool isLit) { onSwitch(isLit); }) {
    isSolid = true;
    readSoundGate(*this);
    const Atlas& sheet = atlas(AtlasId::ObstaclesSheet);
    showAnimation(
        {{"off", {sheet.frame("FireBarrel")}, 0, kOnce}, {"on", sheet.frames("FireBarrelAnimation", 3, 5), 360}},
        {.size = kSize});
    setBoundingBox(kBodyBox);

    const Rect flame = kFlameBox.movedBy({object.x, object.y});
    // Must come before setLit(), which writes to the flame.
    flame_ = level.spawn<KillVolume>(objectAt(flame.centre(), flame.size(), object.layer), VolumeKind::Flame);

    const std::string fireType = properties.text("fireType", "alwaysOn");
    // "rotate" starts unlit, and a type that is neither of the two stays so.
    setLit(fireType == "alwaysOn");
    if (isOn()) showRandomFlame();
    if (fireType == "rotate") cycle_.startCountingAfter(properties.number("startDelay", 1), true);
}

void FireBarrel::offCollision() {
    hero().setGrounded(false);
}

void FireBarrel::setLit(bool isLit) {
    flame_->isNonSolidCollidable = isLit;
    play(isLit ? "on" : "off");
}

void FireBarrel::onSwitch(bool isLit) {
    setLit(isLit);
    if (!isLit || !cycle_.isRunning()) return;
    if (level.shouldSpritesSoundPlay(*this)) playSound(Sound::FireBarrel);
    showRandomFlame();
}

// So that a row of barrels does not flicker as one.
void FireBarrel::showRandomFlame() {
    // Frames count from 1. Call this after play("on"), since the range is taken from the
    // animation.
    animation().setFrame(app().random().between(1, animation().numFrames()));
}

} // namespace dz
