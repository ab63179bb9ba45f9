#include "pilot/Reflexes.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/util/Grapple.h"
#include "pilot/Terrain.h"

namespace dz::pilot {
namespace {

constexpr double kPunchReach = 52;

// The strip of that width in front of the hero's box.
Rect ahead(const Player& hero, int direction, double width) {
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

Reflexes::Reflexes(const Terrain& terrain, std::uint64_t seed)
    : terrain_(terrain), random_(seed), jumpiness_(random_.fraction() * random_.fraction() * 0.2),
      caution_(random_.fraction()) {}

void Reflexes::chooseCourse(const Player& hero) {
    const Vec2 slope = terrain_.slopeAt(hero.levelPos());
    const bool isRightward = slope.x != 0 ? slope.x > 0 : chance(0.5);
    const Pad onward = isRightward ? kRight : kLeft;
    const Pad vertical = (slope.y != 0 ? slope.y < 0 : chance(0.5)) == chance(0.85) ? kUp : kDown;
    const bool isAirborne = !hero.isStanding() && !hero.isOnLadderOrMesh() && !hero.isAttached;
    const bool canClimb = any(hero.level, hero.box().movedBy({0, 4}), &isClimbable);

    const double roll = random_.fraction();
    courseFrames_ = random_.between(2, chance(0.5) ? 12 : 36);
    if (hero.isClimbing && slope.x != 0 && chance(0.6)) {
        course_ = onward;
    } else if (canClimb && chance(slope.y != 0 ? 0.65 : 0.2)) {
        course_ = vertical | (hero.isClimbingMesh && chance(0.4) ? onward : 0);
    } else if (roll < 0.62) {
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
    const Rect foothold{box.centre().x - 1 + direction * (caution_ - 0.6) * 20, box.bottom(), 2, 4};
    if (!any(level, foothold, &isFooting)) return true;
    const auto isInTheWay = [](Sprite& s) { return s.isWallOrSolid() || s.isSpikes || s.isEnemy; };
    return any(level, ahead(hero, direction, caution_ * 60), isInTheWay) && chance(0.4);
}

bool Reflexes::wantsGrapple(Level& level) {
    const Player& hero = level.player();
    if (!hero.holds(Ability::Grapple) || hero.isAttached || !chance(0.2)) return false;
    return any(level, hero.box(), [](Sprite& s) { return s.as<GrappleTrigger>() != nullptr; });
}

Pad Reflexes::next(Level& level, Pad held) {
    const Player& hero = level.player();
    const bool passesLadder = !hero.isOnLadderOrMesh() && (course_ & (kUp | kDown)) == 0 && chance(0.2) &&
                              any(level, hero.box().movedBy({0, 4}), &isClimbable);
    const bool mayLeaveLadder = hero.isClimbing && terrain_.slopeAt(hero.levelPos()).x != 0 && chance(0.1);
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
    return pad & static_cast<Pad>(~(held & (kJump | kPunch | kItem)));
}

} // namespace dz::pilot
