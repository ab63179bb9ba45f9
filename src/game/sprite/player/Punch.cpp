/*
 * Turns the frame number of the punch animation into a place and a width for the hit box, and
 * strikes what the box meets. onPunch() puts the box behind the hero and fixes its direction;
 * after that the animation's events call follow(), which moves the box and may skip the animation
 * ahead to a target in reach. filter() picks what the box can meet, and handleCollisions() deals
 * the damage. hasStruck_ is cleared by onPunch() and set by a blow, and it stops further looking
 * ahead.
 */
#include "game/sprite/player/Punch.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/player/HeroAnimation.h"

namespace dz {
namespace {

constexpr Size kSize{48, 36};
constexpr double kRestBehindHero = 22;
constexpr int kFirstReachingFrame = 8;
constexpr int kLastReachingFrame = 77;
constexpr int kFramesOfLookAhead = 2;

// From `first` on, a value changes by `step` a frame until the next row takes over.
struct Ramp {
    int first;
    int value;
    int step;
};

// How far the box's centre has moved out, and how wide the box is, by frame.
constexpr Ramp kOffsets[] = {{1, 0, 0},   {8, 3, 2},   {10, 8, 2},   {12, 12, 2},  {18, 24, 2},  {23, 35, 2},
                             {30, 50, 2}, {34, 56, 0}, {53, 54, -2}, {68, 23, -2}, {74, 10, -2}, {78, 0, 0}};
constexpr Ramp kWidths[] = {{8, 4, 2}, {18, 18, 2}, {23, 28, 2}, {30, 38, 2}};
// The frame of the way out that has the same box.
constexpr Ramp kFolds[] = {{1, 1, 1}, {34, 33, 0}, {53, 32, -1}};

template <std::size_t Count>
int valueAt(const Ramp (&ramps)[Count], int frame) {
    // Walks back from the last row, so rows must stand in rising order of `first`. For kOffsets at
    // frame 15 the row {12, 12, 2} holds, giving 12 + 2 * 3 = 18.
    const Ramp* ramp = ramps + Count - 1;
    while (ramp != ramps && ramp->first > frame)
        --ramp;
    return ramp->value + ramp->step * (frame - ramp->first);
}

Rect hitBoxAt(int frame, int direction) {
    // Frame 60 folds to 32 - 7 = 25, so the box is 28 + 2 * 2 = 32 wide. Frame 77 folds to 8, the
    // last with reach; 78 folds to 7 and gets the tiny box.
    const int folded = valueAt(kFolds, frame);
    if (folded < kFirstReachingFrame) return {0, 0, 1, 1};
    const double width = valueAt(kWidths, folded);
    // The box keeps to the leading edge of the sprite, so it grows back towards the hero.
    return {direction == 1 ? kSize.width - width : 0, 0, width, kSize.height};
}

ObjectRecord recordFor(const ObjectRecord& heroObject) {
    return objectAt(heroObject.centre(), kSize, heroObject.layer);
}

} // namespace

Punch::Punch(Level& level, const ObjectRecord& heroObject) : Sprite(level, "punch", recordFor(heroObject)) {
    isPlayerFilter = true;
    showNothing({.size = kSize});
    hero().animation().animated.connect(scope(), [this](const AnimationEvent& /*event*/) {
        if (isPunchSequence(hero().sequence())) follow(hero().animation().frame());
    });
}

void Punch::onPunch() {
    if (isPunching) return;
    hero().playFx(combo_.next());

    // A running hero's arm counts as extended only from frame 8, in follow().
    isPunchExtended = hero().currentVelX == 0;
    offset_ = 0;
    level.updateSprite(*this);
    direction_ = hero().directionX;
    level.moveSprite(*this, centreAt(1), kIgnoreAll);
    hasStruck_ = false;
    isPunching = true;
}

void Punch::endPunch() {
    isPunching = false;
    isPunchExtended = false;
}

Rect Punch::getBoundingBox() const {
    return hitBoxAt(frame_, direction_);
}

Vec2 Punch::centreAt(int frame) const {
    const Vec2 centre = hero().levelPos();
    return {centre.x - direction_ * kRestBehindHero + direction_ * valueAt(kOffsets, frame), centre.y};
}

void Punch::follow(int frame) {
    frame_ = frame;
    if (frame >= kFirstReachingFrame) isPunchExtended = true;
    if (const int offset = valueAt(kOffsets, frame); std::exchange(offset_, offset) != offset)
        level.updateSprite(*this);
    level.moveSprite(*this, centreAt(frame));

    // What the arm is about to reach is struck now, which makes the blow feel instant.
    if (hasStruck_ || !isPunching || frame < kFirstReachingFrame || frame > kLastReachingFrame) return;
    // A target first reached at frame 14 is found from frame 12, and the animation skips to 14.
    // The frame rises with each nested call and nothing is tried past 77, so the recursion ends.
    for (int ahead = frame + 1; ahead <= frame + kFramesOfLookAhead; ++ahead) {
        if (!wouldStrikeAt(ahead)) continue;
        hero().animation().setFrame(ahead);
        return follow(ahead);
    }
}

bool Punch::wouldStrikeAt(int frame) const {
    const Vec2 corner = centreAt(frame) - Vec2{kSize.width / 2, kSize.height / 2};
    const auto isTarget = [this](Sprite& other) {
        return (other.isBreakable || other.isEnemy) && !other.collisionDisabled && !breaksFromOtherSide(other) &&
               !other.isJunkyardBoss && !other.isJunkyardBossBody;
    };
    return !level.query(hitBoxAt(frame, direction_).movedBy(corner), isTarget).empty();
}

// A breakable with break direction 1 is left alone by a punch to the left; one with none gives way
// from both sides.
bool Punch::breaksFromOtherSide(const Sprite& other) const {
    return other.isBreakable && other.breakDirectionX && other.breakDirectionX != direction_;
}

Response Punch::filter(Sprite& other) {
    if (hasStruck_ || other.collisionDisabled || breaksFromOtherSide(other) || other.isJunkyardArmour())
        return Response::Ignore;
    const bool isMet = other.isBreakable || other.isEnemy || other.isCollectible || other.isFinishLine;
    return isMet ? Response::Cross : Response::Ignore;
}

void Punch::handleCollisions(const MoveResult& move) {
    // Targets stacked on one left edge, such as a column of boxes, go down together.
    std::optional<double> struckEdge;
    for (const Contact& contact : move.contacts) {
        Sprite& other = otherOf(contact);
        if (other.isDestroyed()) continue;
        if (other.isFinishLine) {
            if (other.has(Hook::OnCollision)) other.onCollision(hero(), contact);
        } else if ((other.isEnemy || other.isBreakable) && other.has(Hook::OnTakeDamage)) {
            const Rect target = other.box();
            // Facing left, a target centred 10 units to the left gives -10 * -1 = 10, so it is
            // ahead.
            const bool isAhead = (target.centre().x - hero().box().centre().x) * direction_ >= 0;
            // With left edges 200, 200 and 216 in that order, the first two are struck and the
            // third is spared.
            if (!isAhead || (struckEdge && struckEdge != target.left())) continue;
            struckEdge = target.left();
            hasStruck_ = true;
            other.onTakeDamage({.attackDirection = direction_});
        } else if (!hasStruck_ && other.isCollectible && other.has(Hook::OnCollision)) {
            other.onCollision(hero(), contact);
        }
    }
}

} // namespace dz
