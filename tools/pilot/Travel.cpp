/*
 * Brings a flight from a level's tally or the world map into a chosen level by taps and back
 * presses. The order matters: the tally is left first, the map has to rest, the marker is walked
 * to the goal, and then the level is started. After each tap on a node the map has to rest again,
 * since the next tap is worked out from where the nodes then stand on the screen.
 */
#include "pilot/Travel.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "game/Level.h"
#include "levelSelect/MapView.h"
#include "platform/core/Failure.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "scenes/LevelSelectScene.h"
#include "scripts/tips/Tips.h"

#include <cmath>

namespace dz::pilot {
namespace {

constexpr Vec2 kMapButtonFromCentre{80, 98};
constexpr double kStartButtonFromBottom = 40;
constexpr double kNodeMargin = 30;
constexpr int kTallyFrames = 240;
constexpr int kCalmFrames = 40; // longer than a tip or a prompt waits before it opens
constexpr int kReadingFrames = 90;
constexpr int kMostWalks = 30;

const LevelSelectScene* worldMapOf(App& app) {
    return dynamic_cast<const LevelSelectScene*>(app.scenes().current());
}

void leaveTally(Flight& flight) {
    App& app = flight.driver().app();
    if (worldMapOf(app) != nullptr) return;
    flight.playUntil("the tally", [&] { return app.scenes().overlayName() == scene::kLevelComplete; });
    flight.wait(kTallyFrames);
    // The tap is repeated on frames divisible by kCalmFrames, so one that has no effect does not
    // end the trip.
    flight.playUntil("the world map", [&] {
        if (worldMapOf(app) == nullptr && flight.frame() % kCalmFrames == 0)
            flight.tap(app.edges().center() + kMapButtonFromCentre);
        return worldMapOf(app) != nullptr;
    });
}

void awaitCalm(Flight& flight, const LevelSelectScene& screen) {
    int calm = 0;
    int busy = 0;
    flight.playUntil("the world map to rest", [&] {
        const bool isIdle = screen.isIdle() && flight.driver().runtime().services().alert() == nullptr;
        // One check that is not idle sets the count back to zero, so a prompt that opens after 39
        // idle checks still gets handled.
        calm = isIdle ? calm + 1 : 0;
        busy = isIdle || screen.map().isWalking() ? 0 : busy + 1;
        // Back is pressed when busy reaches 89, then 179 and so on. A walking marker keeps busy at
        // 0, so a walk is not interrupted.
        if (busy % kReadingFrames == kReadingFrames - 1) flight.pressBack();
        return calm == kCalmFrames;
    });
}

// The goal if it is in view, or else the node in view that is nearest to it.
Vec2 nodeToTap(const App& app, const MapView& map, Stop goal) {
    const auto distance = [&](Vec2 place) {
        const Vec2 way = place - map.screenPositionOf(goal);
        return std::hypot(way.x, way.y);
    };
    // Without a nearer node in view, the marker's own node is the answer. A goal in view has
    // distance 0 and wins.
    Vec2 best = map.screenPositionOf(map.selected());
    for (int world = 1; world <= 3; ++world) {
        for (int level = 1; level <= Stop::kBossLevel; ++level) {
            const Vec2 place = map.screenPositionOf({world, level});
            const bool isInView = place.x > kNodeMargin && place.x < app.edges().rightX - kNodeMargin;
            if (isInView && distance(place) < distance(best)) best = place;
        }
    }
    return {std::round(best.x), std::round(best.y)};
}

bool showsTip(Flight& flight) {
    const Level* level = flight.level();
    return level != nullptr && dynamic_cast<const LevelTip*>(level->currentScript()) != nullptr;
}

} // namespace

void travelTo(Flight& flight, drive::LevelId level) {
    App& app = flight.driver().app();
    const Stop goal{level.world, level.level};
    leaveTally(flight);
    // leaveTally returns once the world map is the current scene, so the cast gives no null here.
    const LevelSelectScene& screen = *worldMapOf(app);
    awaitCalm(flight, screen);
    for (int walks = 0; screen.map().selected() != goal; ++walks) {
        // The goal is compared first, so arriving with the thirtieth tap still counts.
        if (walks == kMostWalks) throw Failure("the marker does not get there");
        flight.tap(nodeToTap(app, screen.map(), goal));
        awaitCalm(flight, screen);
    }
    flight.tap({app.edges().centerX, app.edges().bottomY - kStartButtonFromBottom});
    flight.playUntil("the level", [&] { return flight.isInControl() || showsTip(flight); });
    if (!showsTip(flight)) return;
    flight.wait(kReadingFrames);
    flight.pressBack();
    flight.awaitControl();
}

} // namespace dz::pilot
