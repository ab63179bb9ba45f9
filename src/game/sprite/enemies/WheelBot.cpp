/*
 * Gives two wheeled robots a shared jump timer and picture logic, and lets each decide when it may
 * jump and what a take-off adds. JumpingBot's timer calls jump, which either takes off or sets a
 * short retry. The subclasses fill in mayJump and onTakeOff: one hops on the spot, the other first
 * checks the ground ahead.
 */
#include "game/sprite/enemies/WheelBot.h"

#include "game/Level.h"
#include "game/sprite/enemies/types/WalkingEnemy.h"

namespace dz {
namespace {

constexpr Size kSize{48, 48};
constexpr Vec2 kStartOffset{0, -4};
constexpr Rect kBox{13, 13, 21, 29};
constexpr double kDefaultJumpTime = 2000;
constexpr double kRetryTime = 100;

// Take-off speeds, negative because y grows downwards.
constexpr double kHopHeight = -12;
constexpr double kLeapHeight = -3.2;
constexpr double kLeapSpeed = 2.1;
constexpr double kLandingSpotDistance = 78;
constexpr double kLandingSpotDepth = 12;

Sequences sequencesOf(const Atlas& atlas) {
    const std::string rolling = "JumpBotGroundWalk";
    Sequences sequences;
    for (const Side& side : bothSides()) {
        sequences.push_back({"walkGround" + side.name, atlas.frames(rolling + side.name, 1, 8), 400});
        sequences.push_back({"jumpAir" + side.name, atlas.frames("JumpBotAir" + side.name, 1, 8), 400});
        sequences.push_back(
            {"turn" + side.name,
             atlas.frames({rolling + side.opposite + "01", "JumpBotFrontView", rolling + side.name + "01"}), 350,
             kOnce});
    }
    return sequences;
}

} // namespace

JumpingBot::JumpingBot(Level& level, const ObjectRecord& object, double defaultJumpHeight)
    : Enemy(level, object), jumpTime_(properties.number("jumpTime", kDefaultJumpTime)),
      jumpHeight_(properties.number("jumpHeight", defaultJumpHeight)) {
    showAnimation(sequencesOf(atlas(AtlasId::EnemiesSheet)), {.size = kSize, .centre = object.centre() + kStartOffset});
    setBoundingBox(kBox);
    setHealth(2);
    isGrounded = true;
    if (const auto delay = properties.number("startDelay")) {
        // With a beat of 2000, a delay of 500 moves the first attempt from about 2000 to about
        // 2500.
        startTimer_.start(*delay, [this] { startRotation(); });
    } else {
        startRotation();
    }
}

// The beat runs during a start delay too; the delay's end only sets it back.
void JumpingBot::spriteUpdate() {
    startTimer_.update();
    if (jumpTimer_.isRunning()) {
        jumpTimer_.update();
    } else {
        startRotation();
    }
}

void JumpingBot::startRotation() {
    jumpTimer_.start(jumpTime_, [this] { jump(); });
}

void JumpingBot::jump() {
    // The retry keeps jumpTimer_ running, so spriteUpdate starts no new beat meanwhile. A jump due
    // at 2000 that succeeds at 2300 puts the next one at about 4300.
    if (isTurning || isJumping || !mayJump()) return jumpTimer_.start(kRetryTime, [this] { jump(); });
    isJumping = true;
    isGrounded = false;
    currentVelY = jumpHeight_;
    onTakeOff();
}

// The wheel keeps its angle through take-off and landing.
void JumpingBot::updateSequence() {
    if (isTurning && !isJumping) return switchTo(sided("turn", -directionX));
    // Off the ground without a jump, as after rolling over an edge, the last picture stays.
    if (!isJumping && !isGrounded) return;
    const std::string next = sided(isJumping ? "jumpAir" : "walkGround", directionX);
    // Ground and air sequences both have 8 frames in 400, so a frame of one fits the other.
    if (isSided(sequence(), isJumping ? "walkGround" : "jumpAir")) {
        switchKeepingFrame(next);
    } else {
        switchTo(next);
    }
}

WheelBot::WheelBot(Level& level, const ObjectRecord& object) : JumpingBot(level, object, kHopHeight) {
    acc = 0;
    moveBy<WalkingEnemy>().isNotKilledByDeathRectangle = true;
    play(sided("walkGround", directionX));
}

void WheelBot::spriteUpdate() {
    // Set before the shared update, so that a jump falling due on this tick waits for the turn.
    // Until the first landing it does not turn for the hero here.
    if (hasLanded_ && !isJumping && !facesHero()) isTurning = true;
    JumpingBot::spriteUpdate();
}

WalkingWheelBot::WalkingWheelBot(Level& level, const ObjectRecord& object)
    : JumpingBot(level, object, kLeapHeight), jumps_(!properties.isTrueText("noJump")) {
    spoilLevel = 1;
    acc = 1.5;
    moveBy<WalkingEnemy>();
    play(sided("walkGround", directionX));
}

// It takes a pool's surface for a floor.
bool WalkingWheelBot::mayJump() const {
    if (!jumps_ || !isGrounded) return false;
    const auto isFirm = [](Sprite& other) { return other.isWall || other.isLadder || other.isDeathRectangle; };
    // Two probes with the body's own box: 78 ahead it must be clear, and 12 lower it must touch
    // something. A floor level with the feet or less than 12 below passes; a wall there or a
    // deeper drop does not.
    const Rect spot = box().movedBy({kLandingSpotDistance * directionX, 0});
    return level.query(spot, isFirm).empty() && !level.query(spot.movedBy({0, kLandingSpotDepth}), isFirm).empty();
}

void WalkingWheelBot::onTakeOff() {
    currentVelX = directionX * kLeapSpeed;
}

} // namespace dz
