/*
 * Carries the hero from a shot of the arm to a swing round an anchor. A press looks for an anchor
 * and a free place on its circle; `shot_` then goes from Due through Casting and Growing to
 * Holding. From the press on, `update` also pulls an attached hero towards his place, and the
 * swing starts when he is there and the rope is full. The hanging point is always worked out from
 * `anchor_` and the pendulum's angle, so an anchor that moves takes him along. A miss runs through
 * the cast alone and ends in `stop`.
 */
#include "game/sprite/items/Grapple.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/util/Grapple.h"
#include "platform/Runtime.h"
#include "platform/core/Angle.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kCost = 4;
constexpr double kRopeRadius = 121;
constexpr double kCandidateAngles[] = {15, 30, 50, 70, 80, 90, 100, 110, 130, 150, 165};
constexpr double kUpwardSpread = 10;
constexpr double kPullStep = 6;
constexpr double kPumpTime = 50;
// Lines of sight end below the anchor, clear of whatever it is fixed to.
constexpr Vec2 kSightDrop{0, 13};
// The arm is drawn at the height of the shoulder.
constexpr Vec2 kArmLift{0, -8};
constexpr Size kArmGroupSize{640, 640};
// These must match the names that `updateSequence` builds from "swing" or "airSwing" and "Shoot"
// or "ShootUp"; otherwise the end of a cast goes unnoticed and the shot stays at Casting.
constexpr std::string_view kCastingStems[] = {"swingShoot", "swingShootUp", "airSwingShoot", "airSwingShootUp"};

Vec2 pointOnCircle(Vec2 anchor, double angle) {
    return anchor + unitVector(angle) * kRopeRadius;
}

bool isAhead(const Player& hero, Vec2 point) {
    return (point.x - hero.levelPosX()) * hero.directionX > 0;
}

// Of the zones that the hero is in, the last whose anchor is ahead of him; failing that, the first.
const GrappleTrigger* chooseTrigger(const Player& hero) {
    const GrappleTrigger* chosen = nullptr;
    for (Sprite* sprite : hero.level.query(hero.box())) {
        const auto* trigger = sprite->as<GrappleTrigger>();
        if (trigger == nullptr || trigger->isOff) continue;
        // With a first zone behind him and a second ahead, the second wins; with both behind, the
        // first stays. The first may have no anchor at all, which then counts as a miss.
        if (chosen == nullptr || (trigger->anchor && isAhead(hero, trigger->anchor->levelPos))) chosen = trigger;
    }
    return chosen;
}

// Plain walls do not block the arm.
bool isLineFree(const Level& level, Vec2 from, Vec2 anchor) {
    const auto blocks = [](Sprite& other) {
        return !other.isPlayer && (other.isSolid || (other.isBreakableWall && !other.isBroken));
    };
    return level.querySegment(from, anchor + kSightDrop, blocks).empty();
}

// One axis of the pull-in: the step to take over what is left of the way.
double pullStep(double way, bool& isReached) {
    // For a way of 15 the steps are 6, 6 and 3, and the last marks the axis as reached. From then
    // on the axis gives 0, even if the target moves again. The two axes finish separately.
    if (isReached) return 0;
    isReached = std::abs(way) <= kPullStep;
    return std::clamp(way, -kPullStep, kPullStep);
}

} // namespace

Grapple::Grapple(Level& level) : ItemSprite(level, Ability::Grapple, kCost) {
    const Atlas& two = level.app.atlas(AtlasId::DuzizozaSheetTwo);
    swingArm_ = runtime().stage().add<Group>();
    swingArm_->add<Image>(two.frame("KelvoSwingArm")).anchorX = 0;
    rope_ = runtime().stage().add<GrappleRope>(two);
    for (Group* group : {swingArm_.get(), static_cast<Group*>(rope_.get())}) {
        addToMap(*group, MapLayer::Player, kArmGroupSize);
        group->toBack(); // it would cover the hero's face
    }
}

void Grapple::onDestroy() {
    ItemSprite::onDestroy();
    swingArm_.destroy();
    rope_.destroy();
}

void Grapple::onItemButton(ButtonPhase phase, bool slidOff) {
    if (isOn || phase != ButtonPhase::Pressed || slidOff || !checkWater()) return;
    // Must come before the test below, as it sets both the anchor and the angle that
    // `isShootingUp` reads.
    findAnchorPosition();
    isOn = true;
    shot_ = Shot::Due;
    // Returning here is the miss: the ability is on but the hero is not attached and no water is
    // spent, so the cast plays in its "Miss" form. An anchor behind him is accepted only when the
    // shot goes nearly straight up.
    if (!anchor_ || !(isAhead(hero(), *anchor_) || isShootingUp())) return;
    hero().isAttached = true;
    hero().useWater(water);
}

void Grapple::findAnchorPosition() {
    // Cleared first, so that each early return below leaves no anchor and the press becomes a
    // miss.
    anchor_.reset();
    pendulum_ = {.direction = hero().directionX};
    const GrappleTrigger* trigger = chooseTrigger(hero());
    if (trigger == nullptr || !trigger->anchor) return;

    const auto& found = *trigger->anchor;
    anchorName_ = found.name;
    // The limits have to be in place before `nearestFreeAngle`, which passes over candidates
    // outside them.
    pendulum_.minAngle = found.minAngle.value_or(Pendulum::kDefaultMinAngle);
    pendulum_.maxAngle = found.maxAngle.value_or(Pendulum::kDefaultMaxAngle);
    const std::optional<double> angle = nearestFreeAngle(found.levelPos);
    if (!angle) return;
    anchor_ = found.levelPos;
    pendulum_.startAt(*angle);
    placeOnMap(*swingArm_, found.levelPos + kArmLift);
}

std::optional<double> Grapple::nearestFreeAngle(Vec2 anchor) const {
    const Vec2 centre = hero().levelPos();
    // The anchor must be in sight from where the hero is now, as well as from the place chosen for
    // him.
    if (!isLineFree(level, centre, anchor)) return {};

    std::optional<double> nearest;
    double least = 0;
    for (const double angle : kCandidateAngles) {
        if (angle < pendulum_.minAngle || angle > pendulum_.maxAngle) continue;
        const Vec2 point = pointOnCircle(anchor, angle);
        const Vec2 way = point - centre;
        const double squared = way.x * way.x + way.y * way.y;
        // The line of sight is tested last, and so only for candidates nearer than the best so
        // far. Of two at equal distance the smaller angle stays.
        if ((nearest && squared >= least) || !isLineFree(level, point, anchor)) continue;
        nearest = angle;
        least = squared;
    }
    return nearest;
}

bool Grapple::isShootingUp() const {
    return std::abs(pendulum_.angle - Pendulum::kBottom) <= kUpwardSpread;
}

Vec2 Grapple::hangingPoint() const {
    return pointOnCircle(*anchor_, pendulum_.angle);
}

Pendulum::Lean Grapple::lean() const {
    return {.left = level.controls->leftPressed, .right = level.controls->rightPressed};
}

void Grapple::stop() {
    runtime().log.print("Grapple: stop grapple");
    pumping_.cancel();
    // `shot_` is left as it is; with `isOn` false it has no effect on the steps, and the next
    // press sets it to Due.
    isOn = isSwinging_ = isXReached_ = isYReached_ = false;
    anchor_.reset();
    hero().isAttached = false;
    if (swingArm_) swingArm_->isVisible = false;
    if (rope_) rope_->isVisible = false;
}

bool Grapple::updateSequence() {
    Player& kelvo = hero();
    if (shot_ == Shot::Growing || shot_ == Shot::Holding) {
        kelvo.switchTo(sided("swing", pendulum_.direction));
        return true;
    }
    const std::string form =
        sided(isShootingUp() ? "ShootUp" : "Shoot", pendulum_.direction, kelvo.isAttached ? "" : "Miss");
    const std::string cast = (kelvo.isStanding() ? "swing" : "airSwing") + form;
    // A quick second press finds the last miss still showing; left alone, that would never end again.
    if (std::exchange(shot_, Shot::Casting) == Shot::Due) {
        kelvo.play(cast);
    } else if (kelvo.isStanding()) {
        kelvo.switchKeepingFrame(cast);
    } else {
        kelvo.switchTo(cast);
    }
    return true;
}

void Grapple::spriteListener(const AnimationEvent& event) {
    const auto hasEnded = [&event](std::string_view stem) {
        return endsSided(event, stem) || endsSided(event, stem, "Miss");
    };
    if (!isOn || shot_ != Shot::Casting || std::none_of(std::begin(kCastingStems), std::end(kCastingStems), hasEnded))
        return;
    if (hero().isAttached) {
        // The rope still has its length from the last shot, so it is shortened before it is shown
        // again.
        rope_->rewind();
        shot_ = Shot::Growing;
    } else {
        hero().playFx(Sound::OutOfWater);
        stop();
    }
}

// Any move of the hero may hurt him or take him through an exit, and so stop the grapple half way through a step.
void Grapple::update() {
    if (!isOn) return;
    pumping_.update();
    // `startSwing` moves the hero and may thereby stop the grapple, which is why `isSwinging_` is
    // looked at again below. If all is well, the first step of the swing follows in the same
    // update.
    if (shot_ == Shot::Holding && !isSwinging_) startSwing();
    if (isSwinging_) {
        swing();
    } else if (hero().isAttached && !isInPosition()) {
        pullIn();
    }
}

void Grapple::pullIn() {
    const Vec2 centre = hero().levelPos();
    const Vec2 way = hangingPoint() - centre;
    // The axes count as reached by the distance left before the move, whether or not something
    // blocks it. Nothing may follow this that needs the anchor, since the move can lead to `stop`.
    level.moveSprite(hero(), centre + Vec2{pullStep(way.x, isXReached_), pullStep(way.y, isYReached_)});
}

void Grapple::startSwing() {
    isSwinging_ = true;
    rope_->isVisible = false;
    swingArm_->isVisible = true;
    level.moveSprite(hero(), hangingPoint());
    // A direction already held down gives no new press, so pumping is started for it here.
    if (!pumping_.isRunning() && (lean().left || lean().right)) startPumping();
}

// Against a wall the hero is held while the angle runs on.
void Grapple::swing() {
    // A false result does not let go of the anchor: the shot is still Holding, so the next update
    // goes through `startSwing` again.
    isSwinging_ = pendulum_.step(lean());
    swingArm_->rotation = pendulum_.angle;
    level.moveSprite(hero(), hangingPoint());
    // Still valid if the move stopped the grapple, because `stop` clears the anchor but leaves the
    // pendulum alone.
    hero().directionX = pendulum_.direction;
}

void Grapple::startPumping() {
    // Direction presses come here at any stage of the shot, and `startSwing` may come here after
    // its move has ended the swing.
    if (!isSwinging_) return;
    pumping_.startRepeating(kPumpTime, [this] {
        if (isSwinging_) pendulum_.pump(lean());
    });
}

void Grapple::updateAfterPlayer() {
    if (!isOn || shot_ != Shot::Growing) return;
    placeOnMap(*rope_, hero().levelPos() + kArmLift);
    rope_->rotation = pendulum_.angle;
    rope_->isVisible = true;
    // From 6 the rope grows by 12 a step and is capped at 125, so it is full after ten steps. If
    // the hero is not yet in place, it waits at that length.
    rope_->grow();
    if (rope_->isFull() && isInPosition()) shot_ = Shot::Holding;
}

void Grapple::updateAnchorPosition(Vec2 point, std::string_view anchorName) {
    if (!isOn || !anchor_ || anchorName != anchorName_) return;
    anchor_ = point;
    placeOnMap(*swingArm_, point + kArmLift);
    // A hero still on his way needs nothing more, since `pullIn` reads the new anchor at its next
    // step.
    if (!isInPosition()) return;
    // His box stays behind, so the next step of the swing still meets whatever lies between.
    hero().placeAt(hangingPoint());
    placeOnMap(*rope_, hangingPoint() + kArmLift);
}

Grapple* grappleOf(const Player& hero) {
    // The cast relies on `makeAbility`, which builds a `Grapple` for this ability.
    return hero.holds(Ability::Grapple) ? static_cast<Grapple*>(hero.itemSprite()) : nullptr;
}

} // namespace dz
