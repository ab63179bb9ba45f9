/*
 * Walks the hero from the finish line to the deposit point, lets him throw his gears one by one,
 * and has him celebrate until the camera rests and the script completes. Everything hangs on the
 * enterFrame listener that execute connects: it calls step, then updates the camera and the tile
 * map. In step the timers come first, then hasArrived_ and the gear count choose the phase, and
 * the prize, the hero and the pick-ups are moved last. Distances are measured from the finish line
 * in the walking direction, so the code serves both directions.
 */
#include "scripts/LevelCompleteAnimation.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/collectibles/Gear.h"
#include "game/sprite/collectibles/ScrapMetal.h"
#include "game/sprite/collectibles/ScrapTotal.h"
#include "game/sprite/util/Camera.h"
#include "ostrel/Ostrel.h"

#include <algorithm>

namespace dz {
namespace {

// Beyond the finish line: where the hero waits for the prize to land, and where he throws the gears from.
constexpr double kWaitingDistance = 24;
// The prize is dropped at this distance too, so waiting at 24 leaves the hero short of it.
constexpr double kDepositDistance = 50;
constexpr double kThrowDistance = 48;
constexpr double kThrowRise = 12;
constexpr double kSpoilLaunchSpeed = -6;
constexpr double kCameraHurry = 2.5;

constexpr double kGearStepTime = 400;
constexpr double kAfterGearsTime = 600;
constexpr double kVictoryTime = 750;
constexpr double kCameraPollTime = 50;
// Longer than the slowest honest walk, so it runs out only when a wall or a pit is in the way.
constexpr double kPatience = 4000;

// Velocity here is distance per frame, added to the position as it is, which is why the cap is
// scaled by dt as well. Upward speed is negative and is worn down by gravity.
void fall(Sprite& sprite, double dt) {
    sprite.currentVelY =
        sprite.isGrounded ? 0 : std::min(sprite.currentVelY + sprite.gravity * dt, sprite.maxVelY * dt);
}

} // namespace

LevelCompleteAnimation::LevelCompleteAnimation(Level& owner, ScriptArgs arguments)
    : LevelScript(owner, std::move(arguments)), directionX_(args.finish.directionX) {}

void LevelCompleteAnimation::onDestroy() {
    for (std::size_t i = gears_.size(); i-- > 0;)
        gears_[i].destroy();
}

double LevelCompleteAnimation::walkingSpeed() const {
    return Player::maxVelX * level.dt * directionX_;
}

double LevelCompleteAnimation::pointAt(double distance) const {
    // With the line at 1000 and direction -1, distance 50 gives 950.
    return args.finish.finishLine.x + distance * directionX_;
}

bool LevelCompleteAnimation::isHeroPast(double distance) const {
    // Multiplying by the direction makes one test do for both ways: at 940, going left past 950,
    // (940 - 950) * -1 is 10, so he is past. Standing exactly on the point counts as past.
    return (hero().levelPosX() - pointAt(distance)) * directionX_ >= 0;
}

void LevelCompleteAnimation::execute() {
    level.controls->disableControls();
    level.controls->fadeOut();
    hero().directionX = directionX_;
    hero().isGettingHit = false;
    hero().view().setAlpha(1);
    // Breakable things stop being solid, so they do not hold up a hero who can no longer be
    // steered.
    level.sprites.forEachBackward([](Sprite& sprite) {
        if (sprite.isBreakable) sprite.isSolid = false;
    });
    gearsToDrop_ = level.haul.gearsFound;
    if (args.finish.bonus) dropSpoil(args.finish.bonus->spoilType);
    if (level.camera) level.camera->movementSpeed *= kCameraHurry;

    // fall adds gravity only to a sprite that is not grounded, so this makes the first step look
    // for the floor afresh.
    hero().isGrounded = false;
    hero().currentVelX = walkingSpeed();
    hero().animation().play();
    // Runs only while he is on his way, since step updates it only until hasArrived_ is set.
    patience_.start(kPatience, [this] { arriveWhereHeIs(); });
    runtime().enterFrame.connect(scope(), [this] {
        // A pause stops the script's own steps, but the camera and the tile map are still updated.
        if (!gamePaused) step();
        if (level.camera) level.camera->update();
        level.ostrel.update(level.camera.get());
    });
}

void LevelCompleteAnimation::dropSpoil(int spoilType) {
    app().log().print("LevelCompleteAnimation: dropping spoil");
    const Vec2 foot{pointAt(kDepositDistance), args.finish.finishLine.y + args.finish.finishLineHeight / 2};
    spoil_ = level.spawn<ScrapMetal>(SpawnRecord{.centre = foot,
                                                 .velocity = {0, kSpoilLaunchSpeed},
                                                 .alwaysDrop = true,
                                                 .skipCollector = true,
                                                 .isLevelFinishAnimation = true},
                                     spoilType);
    // Collisions stay off during the fall and come back in stepSpoil on landing. Meanwhile
    // isSpoilFalling_ keeps the hero waiting.
    spoil_->collisionDisabled = true;
    isSpoilFalling_ = true;
}

void LevelCompleteAnimation::step() {
    afterGears_.update();
    victory_.update();
    gearStep_.update();
    // One of the timers just updated may have completed the script, and then nothing below may
    // run.
    if (isDestroyed()) return;

    if (!hasArrived_) {
        patience_.update();
    } else if (gearsToDrop_ == 0) {
        // Reached on every frame when there are no gears; celebrate itself ignores the repeats.
        celebrate();
    } else if (!areGearsDone_ && !gearStep_.holdsTimer()) {
        gearStep_.start(kGearStepTime, [this] { dropGear(); });
    }
    if (isSpoilFalling_) stepSpoil();
    stepHero();
    hero().refreshSequence();
    stepPickUps();
    level.updateBackground();
}

void LevelCompleteAnimation::stepSpoil() {
    if (!spoil_) return;
    fall(*spoil_, level.dt);
    if (spoil_->isGrounded) {
        isSpoilFalling_ = false;
        spoil_->collisionDisabled = false;
        return app().log().print("levelEndAnimation: spoil landed");
    }
    // At the very top of its arc there is nothing to move; gravity sets it going again on the next
    // step.
    if (spoil_->currentVelY == 0) return;
    // The prize falls through the hero and comes to rest only on walls and solid sprites.
    level.moveSprite(*spoil_, spoil_->levelPos() + Vec2{0, spoil_->currentVelY}, [](Sprite& other) {
        if (other.isPlayer) return Response::Cross;
        return other.isWallOrSolid() ? Response::Slide : Response::Ignore;
    });
}

void LevelCompleteAnimation::stepHero() {
    Player& kelvo = hero();
    fall(kelvo, level.dt);
    chooseHeroSpeed();
    if (kelvo.currentVelX == 0 && kelvo.currentVelY == 0) return;

    level.moveSprite(kelvo, kelvo.levelPos() + Vec2{kelvo.currentVelX, kelvo.currentVelY}, [](Sprite& other) {
        if (other.isWallOrSolid()) return Response::Slide;
        return other.isScrapMetal ? Response::Cross : Response::Ignore;
    });
    Rect around = kelvo.levelRect();
    // One unit more at the bottom reaches the floor he stands on. If nothing there can carry him
    // he is no longer grounded, and fall pulls him down from the next step, as when he walks off a
    // ledge.
    around.height += 1;
    // Only what he can stand on counts: a zone or his own fist would hold him in mid-air.
    if (level.query(around, [](Sprite& other) { return other.isWallOrSolid() && !other.isPlayer; }).empty())
        kelvo.isGrounded = false;
}

// The order of the cases matters: arrival outranks all, and a falling prize holds him at 24 before
// the mark at 50 is even considered.
void LevelCompleteAnimation::chooseHeroSpeed() {
    Player& kelvo = hero();
    if (hasArrived_) {
        kelvo.currentVelX = 0;
    } else if (isSpoilFalling_ && isHeroPast(kWaitingDistance)) {
        kelvo.currentVelX = 0;
        app().log().print("levelEndAnimation: player stopping just past flag. waiting for spoil to land");
    } else if (isHeroPast(kDepositDistance)) {
        kelvo.currentVelX = 0;
        app().log().print("levelEndAnimation: player arrived at gear deposit location");
        // In the air he only stops moving forward. He has arrived once he is on the ground, and
        // the prize is collected at that moment.
        hasArrived_ = kelvo.isGrounded;
        if (hasArrived_ && spoil_) spoil_->collect();
    } else {
        if (args.finish.bonus && !isSpoilFalling_ && kelvo.currentVelX == 0)
            app().log().print("levelEndAnimation: player moving toward gear deposit location");
        kelvo.currentVelX = walkingSpeed();
    }
}

// The prize is his even though he cannot reach it.
void LevelCompleteAnimation::arriveWhereHeIs() {
    hasArrived_ = true;
    // Ends the stepping of a prize still in the air.
    isSpoilFalling_ = false;
    if (spoil_) spoil_->collect();
}

void LevelCompleteAnimation::stepPickUps() {
    for (ScrapTotal* total : level.sprites.all<ScrapTotal>()) {
        if (total->has(Hook::Update)) total->update();
    }
    // The handles stay in the list after their gears are gone, because the list's length is the
    // count of throws; hence the test.
    for (const Handle<Sprite>& gear : gears_) {
        if (gear && gear->has(Hook::Update)) gear->update();
    }
}

void LevelCompleteAnimation::dropGear() {
    // step refreshes the hero's sequence on every frame, which would replace the throwing pose.
    hero().switchOff(Hook::UpdateSequence);
    hero().switchTo(sided("gearDrop", hero().directionX));
    // The call after the last throw lands here, so the pose is renewed once more without a gear.
    if (std::ssize(gears_) == gearsToDrop_) {
        areGearsDone_ = true;
        return afterGears_.start(kAfterGearsTime, [this] { celebrate(); });
    }
    const Vec2 hand = hero().levelPos() - Vec2{0, kThrowRise};
    gears_.emplace_back(level.spawn<DumpedGear>(hand, hand + Vec2{kThrowDistance * directionX_, 0}, directionX_));
}

void LevelCompleteAnimation::celebrate() {
    // Both step and the afterGears_ timer call this.
    if (std::exchange(isCelebrating_, true)) return;
    hero().switchOff(Hook::UpdateSequence);
    hero().play("victory");
    const bool pollsAtOnce = level.camera && level.camera->hasOwnFocus();
    // A camera with a focus of its own is polled after 50 ms; otherwise the victory pose gets 750
    // ms first.
    victory_.start(pollsAtOnce ? kCameraPollTime : kVictoryTime, [this] { completeOnceCameraRests(); });
}

void LevelCompleteAnimation::completeOnceCameraRests() {
    // Without a camera there is nothing to wait for. Otherwise the test repeats every 50 ms until
    // the camera has reached its end stop, however long that takes.
    if (!level.camera || !level.camera->isShortOfEndStop()) return complete();
    victory_.start(kCameraPollTime, [this] { completeOnceCameraRests(); });
}

} // namespace dz
