/*
 * Builds a beam between two caps from repeated tiles and turns it on and off with a timed cycle.
 * The cycle calls onSwitch, which goes through setOn, so that picture, animation and collision
 * change together. The constructor builds the parts first, because setOn uses the head and the
 * beam.
 */
#include "game/sprite/obstacles/Laser.h"

#include "game/sprite/Player.h"
#include "game/sprite/obstacles/AnimatedStrip.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kBreadth = 13;
constexpr double kBeamBreadth = 5;
constexpr double kCapDepth = 5;
constexpr double kDefaultPhaseTime = 1000;

// Once either phase has a time of its own, the other has none unless it is given too.
double phaseTime(const Properties& properties, std::string_view name) {
    // With onTime 2000 alone the phases are 2000 and 0; with neither time given, both take
    // laserChangeTime or else 1000.
    if (properties.has("onTime") || properties.has("offTime")) return properties.number(name, 0);
    return properties.number("laserChangeTime", kDefaultPhaseTime);
}

} // namespace

Laser::Laser(Level& level, const ObjectRecord& object)
    : Sprite(level, "laser", object),
      cycle_(phaseTime(properties, "onTime"), phaseTime(properties, "offTime"), [this](bool isOn) { onSwitch(isOn); }) {
    isNonSolidCollidable = true;
    build();

    const std::string laserType = properties.text("laserType", "rotate");
    // This sets the first state without the sound that onSwitch plays. A type other than "rotate"
    // keeps it, as its cycle is not started.
    setOn(laserType == "alwaysOn");
    if (laserType != "rotate") return;
    if (const auto delay = properties.number("startDelay")) {
        cycle_.startAfter(*delay, true);
    } else {
        cycle_.start(true);
    }
}

void Laser::build() {
    const bool isHorizontal = object.width > object.height;
    // The length is rounded up to whole tiles, so an object 2.5 tiles long gets a beam of 3.
    const int segments = static_cast<int>(std::ceil(std::max(object.width, object.height) / kTileSize));
    const double length = segments * kTileSize;
    const Vec2 along = isHorizontal ? Vec2{1, 0} : Vec2{0, 1};
    const auto sizeOf = [isHorizontal](double extent, double breadth) {
        return isHorizontal ? Size{extent, breadth} : Size{breadth, extent};
    };
    // The pictures and sequences of a laser across carry the word in their names.
    suffix_ = isHorizontal ? "Horizontal" : "";
    const auto frame = [this](const std::string& stem) { return atlas(AtlasId::ObstaclesSheet).frame(stem + suffix_); };

    Group& gate = showGroup({.size = sizeOf(length, kBreadth)});
    beam_ = &gate.add<AnimatedStrip>(
        Sequences{
            {"animate" + suffix_, {frame("Laser010"), frame("LaserOn"), frame("Laser011"), frame("LaserOn")}, 300}},
        segments, along * kTileSize);
    head_ = &gate.add<AnimatedImage>(Sequences{{"topOff" + suffix_, {frame("LaserBase")}, 0, kOnce},
                                               {"topOn" + suffix_, {frame("LaserBaseOn")}, 0, kOnce}});
    // Places are measured from the middle of the gate. At a length of 96 the caps are centred at
    // -45.5 and 45.5, flush with the ends.
    head_->setPosition(along * ((kCapDepth - length) / 2));
    gate.add<Image>(atlas(AtlasId::ObstaclesSheet).frame("LaserBaseOn" + suffix_ + "Bottom"),
                    sizeOf(kCapDepth, kBreadth))
        .setPosition(along * ((length - kCapDepth) / 2));

    const double inset = (kBreadth - kBeamBreadth) / 2;
    // The box is narrower than the picture, with (13 - 5) / 2 = 4 free on either side. It leaves
    // out the cap at the head but runs on to the far end: 5 + (length - 5) = length.
    setBoundingBox(isHorizontal ? Rect{kCapDepth, inset, length - kCapDepth, kBeamBreadth}
                                : Rect{inset, kCapDepth, kBeamBreadth, length - kCapDepth});
}

void Laser::setOn(bool isOn) {
    // This flag is also the laser's only record of its state, which isOn reads back.
    collisionDisabled = !isOn;
    head_->setSequence((isOn ? "topOn" : "topOff") + suffix_);
    beam_->isVisible = isOn;
    if (isOn) {
        beam_->play();
    } else {
        beam_->pause();
    }
}

void Laser::onSwitch(bool isOn) {
    setOn(isOn);
    if (isOn) playSound(Sound::FactoryLaser);
}

void Laser::onCollision(Player& hero, const Contact& /*contact*/) {
    hero.onTakeDamage(damage, this);
}

void Laser::onPause() {
    beam_->pause();
}

void Laser::onUnpause() {
    // A beam that was off when the pause began must stay still.
    if (isOn()) beam_->play();
}

} // namespace dz
