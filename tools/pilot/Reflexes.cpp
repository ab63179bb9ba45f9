/*
 * Picks the pad for each frame of one random try. The constructor draws a temperament from the
 * seed, and `next` then decides in a fixed order: wait for a mover, swing on a rope, or else keep
 * to a course until it runs out, with punches, jumps and the item laid over it. The terrain's
 * slope says which way is promising. All chances come from one random source, so adding, dropping
 * or reordering a draw changes what a seed plays from there on.
 */
#include "pilot/Reflexes.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/items/Grapple.h"
#include "game/sprite/util/Grapple.h"
#include "pilot/Terrain.h"

namespace dz::pilot {
namespace {

constexpr double kPunchReach = 52;
constexpr double kMoverRange = 14 * kTileSize;
constexpr int kMostPatience = 70; // frames

// The strip of that width in front of the hero's box.
Rect ahead(const Player& hero, int direction, double width) {
    // One unit is left off at the top and the bottom, so that the floor under the hero does not
    // count as something in front of him.
    const Rect box = hero.box();
    return {direction == 1 ? box.right() : box.left() - width, box.y + 1, width, box.height - 2};
}

bool any(Level& level, const Rect& area, Level::Test test) {
    return !level.query(area, [&](Sprite& s) { return !s.isPlayer && !s.collisionDisabled && test(s); }).empty();
}

bool isFooting(Sprite& s) {
    return (s.isWallOrSolid() || s.isPlatform || s.isMovingPlatform || s.isLadder || s.isDisappearingPlatform) &&
           !s.isSpikes;
}

bool isClimbable(Sprite& s) {
    return s.isLadder || s.isMesh;
}

} // namespace

// The product of two fractions makes calm tries commoner than jumpy ones: 0.5 and 0.5 give a
// chance of 0.05 per frame. In 60% of tries patience is 0 and `waits` always declines; in 30% the
// release angle is 0 and `next` leaves out `swing`. The draws follow the order of the fields, with
// `random_` first.
Reflexes::Reflexes(const Terrain& terrain, std::uint64_t seed)
    : terrain_(terrain), random_(seed), jumpiness_(random_.fraction() * random_.fraction() * 0.2),
      caution_(random_.fraction()), patience_(chance(0.4) ? random_.between(10, kMostPatience) : 0),
      releaseAngle_(chance(0.7) ? random_.between(30, 65) : 0) {}

// Standing still is the only way to ride a mover, or to let one come.
bool Reflexes::waits(Level& level) {
    const Player& hero = level.player();
    if (patience_ == 0 || !hero.isStanding()) return false;
    const Rect box = hero.box();
    const auto isMover = [](Sprite& s) { return s.isMovingPlatform; };
    const bool isRiding = any(level, box.movedBy({0, 4}), isMover);
    const Rect nextStep{box.centre().x + hero.directionX * kTileSize, box.bottom(), 2, 4};
    const Rect around{box.x - kMoverRange, box.y - kMoverRange, 2 * kMoverRange, 2 * kMoverRange};
    // Waits if he rides a mover, or if the floor ends one tile on and a mover is in range.
    if (!isRiding && (any(level, nextStep, &isFooting) || !any(level, around, isMover))) return false;
    // Not refilled during a try, so waiting cannot use up the whole of it.
    --patience_;
    return true;
}

// Leans into the swing, and lets go on the way up.
Pad Reflexes::swing(const Grapple& grapple, int direction) const {
    // The sign makes the angle count on the side he is heading for. With a release angle of 40, a
    // rightward swing lets go at 40 or more below kBottom, a leftward one at 40 or more above it.
    const bool isHighEnough = (Pendulum::kBottom - grapple.getAngle()) * direction >= releaseAngle_;
    return (direction == 1 ? kRight : kLeft) | (isHighEnough ? kJump : 0);
}

void Reflexes::chooseCourse(const Player& hero) {
    const Vec2 slope = terrain_.slopeAt(hero.levelPos());
    const bool isRightward = slope.x != 0 ? slope.x > 0 : chance(0.5);
    const Pad onward = isRightward ? kRight : kLeft;
    // Comparing the wish with a draw of 0.85 follows the slope 85% of the time and goes against it
    // otherwise. Up is negative y.
    const Pad vertical = (slope.y != 0 ? slope.y < 0 : chance(0.5)) == chance(0.85) ? kUp : kDown;
    const bool isAirborne = !hero.isStanding() && !hero.isOnLadderOrMesh() && !hero.isAttached;
    const bool canClimb = any(hero.level, hero.box().movedBy({0, 4}), &isClimbable);

    const double roll = random_.fraction();
    // Mixes short courses with long ones, so that both small corrections and full runs come up.
    courseFrames_ = random_.between(2, chance(0.5) ? 12 : 36);
    if (hero.isClimbing && slope.x != 0 && chance(0.6)) {
        course_ = onward;
    } else if (canClimb && chance(slope.y != 0 ? 0.65 : 0.2)) {
        course_ = vertical | (hero.isClimbingMesh && chance(0.4) ? onward : 0);
    } else if (roll < 0.62) {
        // Off ladders, 62% of the courses go onward, 16% go back, and the rest press no direction,
        // or now and then down when in the air.
        course_ = onward;
    } else if (roll < 0.78) {
        course_ = isRightward ? kLeft : kRight;
    } else {
        course_ = isAirborne && chance(0.25) ? kDown : 0;
    }
}

bool Reflexes::wantsJump(Level& level, int direction) {
    const Player& hero = level.player();
    if (hero.isAttached) return chance(0.06);
    if (hero.isClimbing && direction != 0) return chance(0.5);
    if (hero.isOnLadderOrMesh()) return chance(jumpiness_ / 3);
    if (!hero.isStanding()) return false;
    if (chance(jumpiness_)) return true;
    if (direction == 0 || caution_ < 0.2) return false;

    const Rect box = hero.box();
    // Caution shifts the probe for the ledge: at 0.2 it lies 8 units behind his centre, so he
    // jumps late, and at 1 it lies 8 ahead, so he jumps early.
    const Rect foothold{box.centre().x - 1 + direction * (caution_ - 0.6) * 20, box.bottom(), 2, 4};
    if (!any(level, foothold, &isFooting)) return true;
    const auto isInTheWay = [](Sprite& s) { return s.isWallOrSolid() || s.isSpikes || s.isEnemy; };
    // At caution 0.5 he sees 30 units ahead. The 40% is drawn anew each frame, which spreads the
    // take-off points.
    return any(level, ahead(hero, direction, caution_ * 60), isInTheWay) && chance(0.4);
}

bool Reflexes::wantsGrapple(Level& level) {
    const Player& hero = level.player();
    if (!hero.holds(Ability::Grapple) || hero.isAttached || !chance(0.2)) return false;
    return any(level, hero.box(), [](Sprite& s) { return s.as<GrappleTrigger>() != nullptr; });
}

Pad Reflexes::next(Level& level, Pad held) {
    const Player& hero = level.player();
    // Comes before the course is counted down, so the course resumes where it was once the wait is
    // over.
    if (waits(level)) return 0;
    if (const Grapple* grapple = grappleOf(hero); grapple != nullptr && hero.isAttached && releaseAngle_ > 0) {
        const int direction = terrain_.slopeAt(hero.levelPos()).x < 0 ? -1 : 1;
        course_ = direction == 1 ? kRight : kLeft;
        // Renewed in each frame on the rope, so that after letting go he keeps steering the same
        // way for a while.
        courseFrames_ = random_.between(12, 36);
        return swing(*grapple, direction) & static_cast<Pad>(~(held & kJump));
    }
    const bool passesLadder = !hero.isOnLadderOrMesh() && (course_ & (kUp | kDown)) == 0 && chance(0.2) &&
                              any(level, hero.box().movedBy({0, 4}), &isClimbable);
    const bool mayLeaveLadder = hero.isClimbing && terrain_.slopeAt(hero.levelPos()).x != 0 && chance(0.1);
    // The count starts at 0, so the first frame picks a course. A ladder underfoot, or a way off
    // one, can cut a course short; otherwise he would often run or climb past it.
    if (--courseFrames_ <= 0 || passesLadder || mayLeaveLadder) chooseCourse(hero);

    Pad pad = course_;
    const int direction = (pad & kRight) != 0 ? 1 : ((pad & kLeft) != 0 ? -1 : 0);
    // A direction that something has cancelled (a punch, a rope, another key) must be pressed anew.
    if (direction != 0 && (held & pad) != 0 && hero.acc == 0 && !hero.isAttached && !hero.isClimbing)
        pad &= static_cast<Pad>(~(kLeft | kRight));

    const auto isTarget = [](Sprite& s) { return (s.isEnemy || s.isBreakable) && !s.isBroken; };
    if (any(level, ahead(hero, hero.directionX, kPunchReach), isTarget) && chance(0.35)) pad |= kPunch;
    if (wantsJump(level, direction)) pad |= kJump;
    if (wantsGrapple(level)) pad |= kItem;
    // A button held in the last frame is let go in this one, so that each jump, punch or item is a
    // new press.
    return pad & static_cast<Pad>(~(held & (kJump | kPunch | kItem)));
}

} // namespace dz::pilot
