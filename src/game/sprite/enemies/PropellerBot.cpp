/*
 * Steers a flyer that moves in darts: keepRhythm sets the beat, chooseHeading supplies the
 * velocity, and update darts while isMoving holds. Death shows an explosion and hands over to
 * EnemySpawner. stopRespawn breaks that cycle for the robots and the spawners that share its map
 * object's name.
 */
#include "game/sprite/enemies/PropellerBot.h"

#include "game/sprite/effects/Effect.h"
#include "game/sprite/enemies/EnemySpawner.h"

#include <cmath>

namespace dz {
namespace {

constexpr Size kSize{48, 48};
constexpr Rect kBox{14, 12, 20, 19};
constexpr double kSpeed = 1;
constexpr Vec2 kBurstFacingLeft{-3, -10};
constexpr Vec2 kBurstFacingRight{-1, -10};
constexpr Vec2 kSmokeFacingLeft{-2, 0};
constexpr Vec2 kSmokeFacingRight{1, 0};

} // namespace

PropellerBot::PropellerBot(Level& level, const ObjectRecord& object)
    : HoveringEnemy(level, object, FirstRest::AtOnce), isStationary_(properties.has("stationary")) {
    const Atlas& sheet = atlas(AtlasId::EnemiesSheet);
    Sequences sequences;
    for (const Side& side : bothSides())
        sequences.push_back({"walk" + side.name, sheet.frames("PropellerBotFlying" + side.name, 2, 4), 100});
    showAnimation(std::move(sequences), {.size = kSize});
    setBoundingBox(kBox);
    playFromRandomFrame();
}

void PropellerBot::update() {
    if (isDead) return enemyDeadUpdate();
    keepRhythm();
    if (!isMoving()) return;
    updateSequence();
    // A stationary robot still keeps the rhythm and its animation, but makes no darts.
    if (!isStationary_) dart();
}

void PropellerBot::chooseHeading() {
    if (!isHeroWithin(kHomingReach)) return wander(kSpeed);
    const Vec2 way = toHero();
    const double distance = std::sqrt(way.x * way.x + way.y * way.y);
    // A hero exactly at its centre gives no direction and would mean dividing by zero, so the old
    // heading stays. Otherwise the way is scaled to kSpeed: {30, 40} is 50 long and gives {0.6,
    // 0.8}.
    if (distance == 0) return;
    vx = kSpeed * way.x / distance;
    vy = kSpeed * way.y / distance;
}

// The dead keep their boxes, but are no longer enemies and hold nobody up.
Response PropellerBot::filter(Sprite& other) {
    return other.isEnemy && other.as<PropellerBot>() != nullptr ? Response::Slide : HoveringEnemy::filter(other);
}

void PropellerBot::showDeathEffect() {
    // A vx of 0 counts as facing left, here and for the smoke.
    level.spawn<Effect>(EffectKind::SmallExplosion, levelPos() + (vx > 0 ? kBurstFacingRight : kBurstFacingLeft));
}

void PropellerBot::spriteOnDeath() {
    EnemySpawner::leaveFor(*this, levelPos() + (vx > 0 ? kSmokeFacingRight : kSmokeFacingLeft));
}

// Each generation has its own copy of the map object.
void PropellerBot::stopRespawn() {
    // Robots lose the property from their own copy, while spawners already waiting have to be
    // stopped by switching off their update.
    for (PropellerBot* bot : level.sprites.all<PropellerBot>()) {
        if (bot->object.name == object.name) bot->properties.erase("respawns");
    }
    for (EnemySpawner* spawner : level.sprites.all<EnemySpawner>()) {
        if (spawner->object.name == object.name) spawner->switchOff(Hook::Update);
    }
}

} // namespace dz
