/*
 * Each of four timers orders a puff of smoke, and when it fires it spawns the puff and orders the
 * next, so a chain keeps itself going between start and stop, provided that update is called
 * regularly.
 */
#include "scripts/DeathSmoke.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/effects/Effect.h"
#include "platform/Runtime.h"
#include "platform/time/Random.h"
#include "util/Sfx.h"

namespace dz {
namespace {

struct Chain {
    double period;
    Vec2 offset;
    bool isLoud;
};

constexpr Chain kChains[] = {
    {1200, {10, 0}, true}, {1500, {-10, 0}, true}, {800, {-6, -14}, false}, {500, {3, 12}, false}};
constexpr int kPuffsOnBoss = 24;

} // namespace

void DeathSmoke::start(Options options) {
    options_ = std::move(options);
    puffsOnBoss_ = 0;
    for (std::size_t chain = 0; chain < kChainCount; ++chain)
        schedule(chain);
}

void DeathSmoke::stop() {
    for (TimerSlot& timer : timers_)
        timer.cancel();
}

void DeathSmoke::update() {
    for (TimerSlot& timer : timers_)
        timer.update();
}

void DeathSmoke::schedule(std::size_t chain) {
    std::optional<Vec2> point;
    if (puffsOnBoss_ == kPuffsOnBoss) {
        // The place is settled when the puff is ordered, not when it appears. Orders 1 to 24,
        // counted over all chains, follow a boss; order 24 also calls onScatter, before its own
        // puff shows. From order 25 on the point is random.
        point = randomPoint();
    } else if (++puffsOnBoss_ == kPuffsOnBoss && options_.onScatter) {
        options_.onScatter();
    }
    timers_[chain].start(kChains[chain].period, [this, chain, point] {
        const Handle<Sprite>& boss = options_.bosses[chain % options_.bosses.size()];
        // Returning here ends the chain, since the next puff is ordered only at the bottom. A puff
        // with a point of its own needs no boss.
        if (!point && !boss) return;
        level_.spawn<Effect>(EffectKind::Smoke, point ? *point : boss->levelPos() + kChains[chain].offset);
        if (kChains[chain].isLoud) level_.app.sfx().play(Sound::Explosion);
        schedule(chain);
    });
}

Vec2 DeathSmoke::randomPoint() const {
    const auto between = [&random = level_.runtime().random()](double low, double high) {
        return static_cast<double>(random.between(static_cast<int>(low), static_cast<int>(high)));
    };
    const Rect& arena = options_.arena;
    return {between(arena.left(), arena.right()), between(arena.top(), arena.bottom())};
}

} // namespace dz
