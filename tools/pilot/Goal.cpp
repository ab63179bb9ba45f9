/*
 * Tells whether a goal is reached and where the hero should head for it. Both answers are worked
 * out from the level as it stands at the call, with nothing remembered, so they follow sprites
 * that move, break or die. Distances are taken from the hero's position in the level.
 */
#include "pilot/Goal.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/collectibles/Gear.h"
#include "game/sprite/enemies/types/Enemy.h"

#include <fmt/core.h>

#include <cmath>

namespace dz::pilot {
namespace {

// Reaches count to either side of the place: 16 across and 36 up or down still pass.
constexpr Vec2 kGoReach{16, 36};
constexpr Vec2 kPassReach{30, 40};

bool isWithin(Vec2 distance, Vec2 reach) {
    return std::abs(distance.x) <= reach.x && std::abs(distance.y) <= reach.y;
}

bool isBoss(const Sprite& sprite) {
    return sprite.type == "jyBoss" || sprite.type == "bgBoss" || sprite.type == "ksBoss";
}

// The centre of the box counts. Of two equally near the first met wins, and without a match the
// result is empty.
std::optional<Vec2> nearest(Level& level, Level::Test test) {
    std::optional<Vec2> best;
    const auto distance = [&](Vec2 place) {
        const Vec2 way = place - level.player().levelPos();
        return std::hypot(way.x, way.y);
    };
    level.sprites.forEach([&](Sprite& sprite) {
        if (test(sprite) && (!best || distance(sprite.box().centre()) < distance(*best))) best = sprite.box().centre();
    });
    return best;
}

bool isUnbroken(Sprite& sprite) {
    return (sprite.isBreakable || sprite.isEnemy) && !sprite.isBroken && !sprite.collisionDisabled;
}

} // namespace

int bossHealth(Level& level) {
    // Twin bosses share the first one's health.
    int health = -1;
    level.sprites.forEach([&health](Sprite& sprite) {
        if (!isBoss(sprite)) return;
        // The cast relies on all three boss types being an `Enemy`. The lowest health counts, and
        // a dead boss as 0: 5 and 3 give 3.
        const int own = sprite.isDead ? 0 : static_cast<Enemy&>(sprite).health;
        health = health < 0 ? own : std::min(health, own);
    });
    // Without any boss -1 becomes 0, so a Hit goal with a number of 0 or more is then reached.
    return std::max(health, 0);
}

bool Goal::isReached(Level& level, bool isInControl) const {
    const Player& hero = level.player();
    switch (kind) {
    case Kind::Go:
        // A jump through the place is not enough here, whereas Pass accepts it.
        return (hero.isStanding() || hero.isOnLadderOrMesh() || hero.isAttached) &&
               isWithin(hero.levelPos() - place, kGoReach);
    case Kind::Pass: return isWithin(hero.levelPos() - place, kPassReach);
    // Also reached when nothing breakable touches these 2 by 2 units in the first place.
    case Kind::Break: return level.query({place.x - 1, place.y - 1, 2, 2}, &isUnbroken).empty();
    case Kind::Gear: {
        const auto& gears = level.haul.gearStatus;
        // Gears are numbered from 1; a number out of range is never reached.
        return number >= 1 && number <= static_cast<int>(gears.size()) && gears[number - 1] == GearStatus::Found;
    }
    case Kind::Exit:
        // Without a scene name, level 3 needs a map ending in "-l3.json"; with the name "cave",
        // one ending in "-cave.json".
        return level.mapFileName().ends_with(sceneName.empty() ? fmt::format("-l{}.json", level.levelNumber)
                                                               : "-" + sceneName + ".json");
    case Kind::Finish: return level.outcome() == LevelOutcome::Completed;
    // Control lost while the level has no outcome yet, so neither finishing nor failing it counts.
    case Kind::Scene: return !isInControl && !level.outcome();
    case Kind::Hit: return bossHealth(level) <= number;
    }
    return false;
}

std::optional<Vec2> Goal::target(Level& level) const {
    switch (kind) {
    case Kind::Gear:
        return nearest(level, [this](Sprite& s) { return s.as<Gear>() && s.properties.integer("id") == number; });
    case Kind::Exit:
        return nearest(level,
                       [this](Sprite& s) { return s.isSceneExit && s.properties.text("sceneName") == sceneName; });
    case Kind::Finish:
        if (const auto line = nearest(level, [](Sprite& s) { return s.isFinishLine; }))
            return *line + Vec2{0, 3 * kTileSize}; // the beam is tall; aim at its foot
        return {};
    case Kind::Hit:
        // While an eye exists it is the target, and the boss's own centre only after that.
        if (const auto eye = nearest(level, [](Sprite& s) { return s.isJunkyardBossEye; })) return eye;
        return nearest(level, &isBoss);
    // Go, Pass, Break and Scene carry their place with them, so the result is never empty for
    // these.
    default: return place;
    }
}

} // namespace dz::pilot
