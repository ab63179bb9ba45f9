#include "platform/boxes/BoxWorld.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace dz {
namespace {

struct Thing : BoxItem {};

// A walker pressed to the floor by gravity, passing through a row of pick-ups: the commonest move in a level.
void walkAlongAFloor(benchmark::State& state) {
    constexpr double kTile = 24;
    constexpr int kTiles = 300;
    BoxWorld world(kTile);
    Thing floor;
    Thing walker;
    std::deque<Thing> pickUps;
    world.add(floor, {0, 10 * kTile, kTiles * kTile, 2 * kTile});
    world.add(walker, {0, 10 * kTile - 40, 20, 40});
    for (int tile = 0; tile < kTiles; tile += 3)
        world.add(pickUps.emplace_back(), {tile * kTile, 9 * kTile, 12, 12});

    const auto filter = [&](BoxItem&, BoxItem& other) { return &other == &floor ? Response::Slide : Response::Cross; };
    double speed = 4.2;
    for ([[maybe_unused]] const auto pass : state) {
        const Vec2 end = world.move(walker, world.rectOf(walker).topLeft() + Vec2{speed, 0.5}, filter).position;
        if (end.x < 0 || end.x > (kTiles - 2) * kTile) speed = -speed;
    }
}
BENCHMARK(walkAlongAFloor);

// A level of many zones that each span the whole map, built and then cleared box by box.
void fillAndClearWithHugeBoxes(benchmark::State& state) {
    std::deque<Thing> zones(static_cast<std::size_t>(state.range(0)));
    for ([[maybe_unused]] const auto pass : state) {
        BoxWorld world(24);
        for (Thing& zone : zones)
            world.add(zone, {-4.5e8, -4.5e8, 9e8, 9e8});
        for (Thing& zone : zones)
            world.remove(zone);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(fillAndClearWithHugeBoxes)->Range(256, 16384)->Complexity();

} // namespace
} // namespace dz
