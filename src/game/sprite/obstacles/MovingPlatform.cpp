/*
 * Moves a platform along its track and takes the hero with it. Its state goes from Waiting to
 * Running, to Falling once the track is gone, and to Hidden when it is off screen; respawn then
 * begins again. While playerIsOnTop is true, onCollision takes the hero's gravity away, and run
 * and fall hand him the platform's velocity as his base speed. offCollision gives all of that
 * back, so each way of losing the hero has to pass through it.
 */
#include "game/sprite/obstacles/MovingPlatform.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kRespawnTime = 1000;
constexpr double kFootingTolerance = 1e-9;
constexpr int kFirstWallScript = 2;
constexpr int kLastWallScript = 4;

} // namespace

// track_ is built from model_.rules, so model_ has to stay declared before it.
MovingPlatform::MovingPlatform(Level& level, const ObjectRecord& object, MoverKind kind)
    : Sprite(level, "movingPlatform", object), model_(moverModel(kind, properties)), track_(*this, model_.rules),
      isTouchActivated_(model_.isTouchActivated || properties.has("isTouchActivated")) {
    solidSideWalls = model_.solidSideWalls;
    isMineMovingPlatformLong = kind == MoverKind::MineLong;
    playerIsOnTop = false;
    filtersHeroAlone = true;
    onCollisionOffset = track_.speed() + 1;
    if (model_.box) setBoundingBox(*model_.box);
    // A kind that shows itself stops here, neither marked as a moving platform nor set on its
    // track until it calls setOut.
    if (model_.frame.empty()) return;

    const Atlas& art = atlas(model_.atlas);
    // Without a running frame both animations show the same picture.
    const std::string_view running = model_.runningFrame.empty() ? model_.frame : model_.runningFrame;
    showAnimation({{"off", {art.frame(model_.frame)}, 200, kOnce}, {"on", {art.frame(running)}, 2000, kOnce}},
                  startPlacement());
    setOut();
    // Virtual calls do not reach a subclass's override during construction; the qualified name
    // says so openly.
    MovingPlatform::showState();
}

Placement MovingPlatform::startPlacement() const {
    return {.size = model_.size, .centre = object.centre() + Vec2{0, model_.yOffset}};
}

void MovingPlatform::setOut() {
    isMovingPlatform = true;
    state_ = isTouchActivated_ ? State::Waiting : State::Running;
    track_.restart();
}

void MovingPlatform::showState() {
    if (hasAnimation()) switchTo(isOn() ? "on" : "off");
}

void MovingPlatform::update() {
    // The timers count before the state is looked at, so a platform that one of them starts or
    // brings back also runs in this update.
    track_.countWait();
    startWaitTimer_.update();
    respawnTimer_.update();
    if (state_ == State::Running) {
        run();
    } else if (state_ == State::Falling) {
        isOnScreen ? fall() : hide();
    }
}

Response MovingPlatform::filter(Sprite& other) {
    return other.isPlayer ? Response::Cross : Response::Ignore;
}

void MovingPlatform::onCollision(Player& hero, const Contact& /*contact*/) {
    if (playerIsOnTop != true) return;
    hero.hasGravity = false;
    hero.currentVelY = 0;
    if (!isTouchActivated_ || state_ != State::Waiting) return;

    if (!properties.has("isTouchActivatedDelayed")) {
        startWithGroup();
    } else if (!startWaitTimer_.isRunning()) {
        startWaitTimer_.start(properties.number("startWaitTime", 0), [this] { startWithGroup(); });
    }
}

void MovingPlatform::offCollision() {
    playerIsOnTop = false;
    Player& rider = hero();
    rider.isOnSprite = rider.isGrounded = rider.isOnMovingPlatform = rider.isOnMineCart = false;
    rider.baseSpeedX = rider.baseSpeedY = 0;
    rider.hasGravity = true;
}

void MovingPlatform::start() {
    state_ = State::Running;
    showState();
}

void MovingPlatform::startWithGroup() {
    // A delayed start may find that another member of the group has started this one meanwhile.
    if (state_ != State::Waiting) return;
    start();
    if (vy < 0) hero().baseSpeedX = hero().baseSpeedY = 0;

    const auto group = properties.text("mpGroupName");
    if (!group) return;
    for (MovingPlatform* other : level.sprites.all<MovingPlatform>()) {
        // Members get start(), not startWithGroup(), so the call does not spread further. Those
        // that run, fall or are hidden are left as they are.
        if (other->state_ == State::Waiting && other->properties.text("mpGroupName") == group) other->start();
    }
}

void MovingPlatform::run() {
    const TrackFollower::Step step = track_.setNextStop();
    // The move below is still made in this update; fall() takes over in the next one.
    if (step.isTrackGone) {
        state_ = State::Falling;
        updateNearScreen = true;
    }
    runScript(step.script);

    // The order of the test matters: isHeldByHero may lift the hero, and must be asked only when
    // the platform rises.
    if (vy >= 0 || !isHeldByHero()) {
        const Vec2 goal = levelPos() + Vec2{vx, vy};
        level.sendSprite(*this, goal, {}, kCarrierStepTime);
        moveSubSprites(goal);
        // setPlayerSpeed passes nothing on without isOnSprite, so a level ride sets it first.
        if (vy == 0 && playerIsOnTop == true) hero().isOnSprite = true;
    }
    setPlayerSpeed();
    // The new velocity comes last, so that the hero gets the speed of the move just made and not
    // of the next one.
    if (step.nextVelocity) {
        vx = step.nextVelocity->x;
        vy = step.nextVelocity->y;
    }
    spriteUpdate();
}

// A rising platform waits a frame rather than pass the feet of a hero who is not yet standing on it.
bool MovingPlatform::isHeldByHero() {
    if (level.checkMove(*this, levelPos() + Vec2{vx, vy}, {}).contacts.empty()) return false;
    // y grows downwards, so a positive gap means that his feet are below the platform's top.
    const double gap = hero().box().bottom() - box().top();
    if (std::abs(gap) < kFootingTolerance) return playerIsOnTop != true;
    // With a speed of 3 and a gap of 2 he is lifted by 2 while the platform waits; the next check
    // finds no gap, and playerIsOnTop decides. With a gap of 5 he is not lifted, and the platform
    // just waits.
    if (gap > 0 && gap <= track_.speed())
        level.sendSprite(hero(), hero().levelPos() - Vec2{0, gap}, kIgnoreAll, kCarrierStepTime);
    return true;
}

void MovingPlatform::setPlayerSpeed() {
    if (playerIsOnTop != true || !hero().isOnSprite) return;
    hero().baseSpeedX = vx;
    hero().baseSpeedY = vy;
}

// On its way up the mine shaft the lift bursts walls open on both sides, and at the top it wakes an ambush.
void MovingPlatform::runScript(int script) {
    // Script 4 sends cue 1 to "secretAreaSmokeScript4" and "pickBotJumper", and cue -1 to
    // "secretAreaSmokeScript4b". Script 5 does nothing.
    if (script < kFirstWallScript || script > kLastWallScript) return;
    const std::string wall = fmt::format("secretAreaSmokeScript{}", script);
    level.sprites.forEachBackward([&](Sprite& sprite) {
        if (sprite.name == wall || (script == kLastWallScript && sprite.name == "pickBotJumper")) sprite.onTrackCue(1);
        if (sprite.name == wall + "b") sprite.onTrackCue(-1);
    });
}

void MovingPlatform::fall() {
    vy += gravity * dt();
    level.moveSprite(*this, levelPos() + Vec2{vx, vy});
    moveSubSprites(levelPos());
    // The cap follows the move, so it limits the hero's base speed now and the platform's own step
    // from the next frame on.
    vy = std::min(vy, maxVelY * dt());
    if (playerIsOnTop == true) hero().baseSpeedY = vy;
    spriteUpdate();
}

void MovingPlatform::hide() {
    state_ = State::Hidden;
    updateNearScreen = false;
    setVisible(false);
    // Or a hero who has ridden it down would stand on nothing, short of the death line.
    isMovingPlatform = false;
    level.offCollision(*this, true);
    onHide();
    if (properties.has("noRespawn")) {
        removeSoon();
    } else {
        respawnTimer_.start(kRespawnTime, [this] { respawn(); });
    }
}

void MovingPlatform::respawn() {
    level.sendSpriteNow(*this, *startPlacement().centre);
    setVisible(true);
    // setOut must precede showState, which picks the animation by the new state. It also restores
    // isMovingPlatform, which hide() has cleared.
    setOut();
    showState();
    onRespawn();
}

} // namespace dz
