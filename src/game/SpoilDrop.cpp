/*
 * Turns a sprite's spoil level into at most three items thrown up from its centre, at once or
 * after a delay. What the drop needs is copied from the source first; then a table picks the
 * pieces, and their number picks the sideways speeds. A delayed drop waits in a listener handed to
 * the level, which does the same spawning when its timer fires and then destroys itself.
 */
#include "game/SpoilDrop.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/collectibles/Heart.h"
#include "game/sprite/collectibles/ScrapMetal.h"
#include "game/sprite/collectibles/WaterDrop.h"
#include "platform/time/Random.h"

#include <algorithm>
#include <array>

namespace dz {
namespace {

constexpr double kDelay = 300;
constexpr double kLaunchSpeedY = -3;

// The piles come first, so that their values are their types.
enum class Spoil { None, Pile1, Pile2, Pile3, Pile4, Pile5, Pile6, Pile7, SmallWater, LargeWater, OneHeart };
using enum Spoil;
using Spoils = std::array<Spoil, 3>;

// By spoil level, from 1.
// clang-format off
constexpr Spoils kSpoils[] = {
    {Pile1},               {Pile1, Pile1},        {Pile2},               {Pile1, Pile2},        {Pile1, Pile2, Pile2},
    {Pile3},               {Pile1, Pile3},        {Pile1, Pile2, Pile3}, {Pile2, Pile2, Pile3}, {Pile4},
    {Pile2, Pile3, Pile3}, {Pile1, Pile2, Pile4}, {Pile2, Pile2, Pile4}, {Pile2, Pile4, Pile4}, {Pile6},
    {Pile7},               {SmallWater},          {LargeWater},          {OneHeart},            {OneHeart},
};
// clang-format on

// How one, two and three pieces fan out.
constexpr double kLaunchSpeedsX[3][3] = {{0}, {0.7, -0.7}, {-0.7, 0.7, 0}};

// What there is to know of a source, which may be gone by the time its loot comes.
struct Drop {
    Vec2 centre;
    int spoilLevel;
    SpoilOptions options;
};

// A source collected from before gives a small water or nothing, at random, whatever its level.
// Otherwise levels count from 1: level 5 reads index 4, giving Pile1, Pile2, Pile2. A level
// outside 1 to 20 gives no pieces.
Spoils getSpoils(Level& level, const Drop& drop) {
    if (drop.options.spoilCollected) return {level.app.random().between(1, 2) == 1 ? SmallWater : None};
    const bool isListed = drop.spoilLevel >= 1 && drop.spoilLevel <= std::ssize(kSpoils);
    return isListed ? kSpoils[drop.spoilLevel - 1] : Spoils{};
}

Item& launch(Level& level, const Drop& drop, Spoil spoil, double speedX) {
    const auto named = [&](const char* kind) {
        return SpawnRecord{.name = drop.options.namePrefix + kind,
                           .centre = drop.centre,
                           .velocity = {speedX, kLaunchSpeedY},
                           .isDrop = true};
    };
    switch (spoil) {
    case SmallWater: return level.spawn<WaterDrop>(named("water"), WaterSize::Small);
    case LargeWater: return level.spawn<WaterDrop>(named("water"), WaterSize::Large);
    case OneHeart: return level.spawn<Heart>(named("heart"));
    default: return level.spawn<ScrapMetal>(named("scrap"), static_cast<int>(spoil));
    }
}

Item* spawnLoot(Level& level, const Drop& drop) {
    const Spoils spoils = getSpoils(level, drop);
    // Unused slots are `None`, so the first one marks the count: level 4 has two pieces, which
    // take row 1 of the speeds, 0.7 and -0.7. With no pieces the loop body never runs, so `count -
    // 1` is not evaluated at zero.
    const auto count = static_cast<std::size_t>(std::find(spoils.begin(), spoils.end(), None) - spoils.begin());
    Item* last = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        Item& item = launch(level, drop, spoils[i], kLaunchSpeedsX[count - 1][i]);
        // A piece may already be destroyed when its spawn returns, so only a survivor is answered.
        if (!item.isDestroyed()) last = &item;
    }
    return last;
}

// Holds loot back for a moment. The wait pauses with the level and ends with it.
class SpoilDrop final : public UpdateListener {
public:
    // `drop` is captured by copy, because the caller's is a local that is gone when the timer
    // fires.
    SpoilDrop(Level& level, const Drop& drop)
        : UpdateListener(level.runtime()), delay_(after(kDelay, [this, &level, drop] {
              spawnLoot(level, drop);
              destroy();
          })) {}

    void onPause() override { delay_.pause(); }
    void onUnpause() override { delay_.resume(); }

private:
    Timer delay_;
};

} // namespace

Item* dropSpoils(Sprite& source, const SpoilOptions& options) {
    Level& level = source.level;
    const Drop drop{source.levelPos(), source.spoilLevel, options};
    if (!options.delayDrop) return spawnLoot(level, drop);
    level.addUpdateListener(std::make_unique<SpoilDrop>(level, drop));
    return nullptr;
}

} // namespace dz
