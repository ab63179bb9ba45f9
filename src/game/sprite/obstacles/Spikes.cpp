/*
 * Holds solid spike blocks, spikes that slide, and the unseen runner that triggers them. A sliding
 * row is driven by its animation: events refit the box, and the end of a slide starts the timer
 * for the opposite one. Spikes marked "extendOnly" stop after coming out. The runner lets its
 * moves cross sliding spikes, then starts the ones it touched through `startRotation`.
 */
#include "game/sprite/obstacles/Spikes.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/obstacles/AnimatedStrip.h"

#include <array>
#include <cmath>
#include <utility>

namespace dz {
namespace {

// A slide has five stages, from all the way out to all the way in.
constexpr int kStages = 5;
constexpr std::array<double, kStages> kBoxDepths{12, 9, 6, 3, 1};
// Stages 3 and 4, with boxes 3 and 1 deep, do not collide.
constexpr std::size_t kFirstHarmlessStage = 3;

struct Pointing {
    std::string_view name;
    const char* stem;
    bool isSideways;
    // How far the box lies from the top, or from the left for sideways spikes. Where points face
    // up or left, the first four offsets and depths add up to 24 (12 + 12, 15 + 9), so the base
    // stays put while the points sink. Down and right have their base at 0 and need no offset.
    std::array<double, kStages> boxOffsets;
};

// In the order of SpikeDirection.
constexpr Pointing kPointings[] = {
    {"up", "RetractingSpikes", false, {12, 15, 18, 21, 24}},
    {"down", "RetractingSpikesDown", false, {}},
    {"left", "RetractingSpikesLeft", true, {12, 15, 18, 21, 12}},
    {"right", "RetractingSpikesRight", true, {}},
};

constexpr double kSlideTime = 350;
constexpr double kDefaultOnTime = 1250;
constexpr double kDefaultOffTime = 1500;

constexpr double kJumpBehind = 48;
constexpr double kFarGap = 120;
constexpr double kCloseGap = 90;
constexpr double kCatchUpSpeed = 2.3;
constexpr double kHangBackSpeed = 1.6;

const Pointing& pointingOf(const Sprite& spikes) {
    return kPointings[static_cast<std::size_t>(spikes.spikeDirection)];
}

std::optional<SpikeDirection> readDirection(const Sprite& spikes) {
    const auto name = spikes.properties.text("direction");
    for (std::size_t i = 0; i < std::size(kPointings); ++i) {
        // The position in the table becomes the enum value, so the two orders must agree.
        if (kPointings[i].name == name) return static_cast<SpikeDirection>(i);
    }
    // A missing direction is allowed and goes unreported; only an unknown name is. Both come back
    // empty: `Spikes` then stays a plain block, while `RetractingSpikes` points up.
    if (name) spikes.level.report(spikes.object, "has a direction other than up, down, left and right");
    return {};
}

} // namespace

Spikes::Spikes(Level& level, const ObjectRecord& object) : Sprite(level, "damagingRectangle", object) {
    isSolid = isWall = isDamagingRectangle = true;
    playerIsOnTop = false;
    // Without a direction it is a plain block.
    if (const auto direction = readDirection(*this)) {
        isSpikes = true;
        spikeDirection = *direction;
    }
}

void Spikes::onCollision(Player& /*hero*/, const Contact& contact) {
    if (contact.itemRect.bottom() <= contact.otherRect.top()) playerIsOnTop = true;
}

void Spikes::offCollision() {
    // The flag is cleared as it is read, so one landing takes away the hero's footing once.
    if (std::exchange(playerIsOnTop, false) == true) hero().setGrounded(false);
}

RetractingSpikes::RetractingSpikes(Level& level, const ObjectRecord& object)
    : Sprite(level, "retractingSpikes", object), isExtendOnly_(properties.has("extendOnly")),
      isExtending_(isExtendOnly_) {
    isRisingSpikes = isNonSolidCollidable = dontPauseOffscreen = true;
    playerIsOnTop = false;
    // The direction picks the art and the box, so it must be known before `build`, and `build`
    // must have made `blades_` before the box can be fitted.
    spikeDirection = readDirection(*this).value_or(SpikeDirection::Up);
    build();
    fitBoxToFrame();
    // With "noStart" the spikes stay on their first frame until `startRotation` is called.
    if (!properties.has("noStart")) delay_.start(properties.number("startDelay", 1), [this] { start(); });
}

// They wait on the first frame of their first slide.
void RetractingSpikes::build() {
    const Pointing& pointing = pointingOf(*this);
    const Atlas& sheet = atlas(AtlasId::ObstaclesSheet);
    const Size size{object.width, object.height};
    const double length = pointing.isSideways ? size.height : size.width;
    const Vec2 along = pointing.isSideways ? Vec2{0, 1} : Vec2{1, 0};
    // Part of a tile counts as a whole one. A row 2.5 tiles long gets 3 cells, and the shift below
    // is half the excess, a quarter of a tile along the row.
    const int cells = static_cast<int>(std::ceil(length / kTileSize));

    blades_ = &showGroup({.size = size})
                   .add<Container>(size)
                   .add<AnimatedStrip>(
                       Sequences{{sequenceOf(false), sheet.frames(pointing.stem, 1, kStages), kSlideTime, kOnce},
                                 {sequenceOf(true), sheet.frames(pointing.stem, kStages, 1), kSlideTime, kOnce}},
                       cells, along * kTileSize);
    blades_->setPosition(along * ((cells * kTileSize - length) / 2));
    blades_->setSequence(sequenceOf(isExtending_));
    // The leading blade speaks for the whole strip, so a slide ends once and not once per cell.
    blades_->lead().animated.connect(scope(), [this](const AnimationEvent& event) { onSlideEvent(event); });
}

// "retract-up", "extend-left" and so on.
std::string RetractingSpikes::sequenceOf(bool isExtending) const {
    return std::string(isExtending ? "extend-" : "retract-") + std::string(pointingOf(*this).name);
}

void RetractingSpikes::update() {
    cycle_.update();
    delay_.update();
}

void RetractingSpikes::startRotation() {
    // The runner may touch the same spikes in many updates, and a restart would throw them back to
    // the first frame. A start through `delay_` does not set this flag.
    if (!std::exchange(hasRotationStarted_, true)) start();
}

// The map's "noSfx" silences only the one extension of spikes that extend once; the cycle always sounds.
void RetractingSpikes::start() {
    // Cycling spikes begin fully out, so their first slide goes in.
    if (!isExtendOnly_) return slide(false);
    slide(true);
    if (!properties.has("noSfx") && level.shouldSpritesSoundPlay(*this)) playSound(Sound::Spikes);
}

void RetractingSpikes::extend() {
    slide(true);
    if (level.shouldSpritesSoundPlay(*this)) playSound(Sound::Spikes);
}

void RetractingSpikes::slide(bool isExtending) {
    // Set before the sequence changes, since `fitBoxToFrame` needs the direction to make sense of
    // the frame number.
    isExtending_ = isExtending;
    blades_->setSequence(sequenceOf(isExtending));
    blades_->play();
}

void RetractingSpikes::onSlideEvent(const AnimationEvent& event) {
    fitBoxToFrame();
    // The box is refitted on every event, but only the end of a slide goes further. After coming
    // out the row waits "onTime", after going in "offTime".
    if (event.phase != AnimationPhase::Ended || isExtendOnly_) return;
    if (isExtending_) {
        cycle_.start(properties.number("onTime", kDefaultOnTime), [this] { slide(false); });
    } else {
        cycle_.start(properties.number("offTime", kDefaultOffTime), [this] { extend(); });
    }
}

void RetractingSpikes::fitBoxToFrame() {
    const int frame = blades_->lead().frame();
    // Frames count from 1 within the sequence, and extending runs through the stages backwards.
    // Retracting, frame 1 is stage 0, all the way out. Extending, frame 2 is stage 3, still
    // harmless, and frame 3 is stage 2: for spikes pointing up, a box from 18 to 24.
    const auto stage = static_cast<std::size_t>(isExtending_ ? kStages - frame : frame - 1);
    const Pointing& pointing = pointingOf(*this);
    const double offset = pointing.boxOffsets[stage];
    setBoundingBox(pointing.isSideways ? Rect{offset, 0, kBoxDepths[stage], levelHeight()}
                                       : Rect{0, offset, levelWidth(), kBoxDepths[stage]});
    collisionDisabled = stage >= kFirstHarmlessStage;
    // Comes last, when both the box and the collision flag have their new values.
    level.updateSprite(*this);
}

void RetractingSpikes::onCollision(Player& /*hero*/, const Contact& contact) {
    if (contact.itemRect.bottom() < contact.otherRect.top()) playerIsOnTop = true;
}

void RetractingSpikes::offCollision() {
    if (playerIsOnTop == true) hero().setGrounded(false);
}

RunSpikes::RunSpikes(Level& level, const ObjectRecord& object) : Sprite(level, "flag", object) {
    isNonSolidCollidable = true;
}

void RunSpikes::start(std::optional<double> x) {
    isRunning_ = true;
    // Without an x it sets off from where it stands.
    if (x) level.sendSpriteNow(*this, {*x - kJumpBehind, levelPosY()});
}

void RunSpikes::update() {
    // The chase halts while the hero is being hit, which keeps the runner from gaining on him.
    if (isRunning_ && !hero().isGettingHit) level.moveSprite(*this, levelPos() + Vec2{chaseSpeed() * dt(), 0});
}

double RunSpikes::chaseSpeed() const {
    const double gap = hero().levelPosX() - levelPosX();
    // The far gap is tested first, so at 130 it runs at 2.3 even while he is invincible. From 90
    // to 120 it matches his top speed, or drops to 1.6 if he is invincible. If he is behind it the
    // gap is negative, which also gives 1.6.
    if (gap > kFarGap) return kCatchUpSpeed;
    return gap < kCloseGap || hero().isInvincibilityTimerRunning() ? kHangBackSpeed : Player::maxVelX;
}

Response RunSpikes::filter(Sprite& other) {
    // `RetractingSpikes` sets this flag on itself. Crossing reports the contact without stopping
    // the runner, and `handleCollisions` acts on it.
    return other.isRisingSpikes ? Response::Cross : Response::Ignore;
}

void RunSpikes::handleCollisions(const MoveResult& move) {
    for (const Contact& contact : move.contacts) {
        if (auto* spikes = otherOf(contact).as<RetractingSpikes>()) spikes->startRotation();
    }
}

} // namespace dz
