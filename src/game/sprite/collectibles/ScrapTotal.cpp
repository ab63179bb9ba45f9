/*
 * Adds up scrap taken close together, then credits the hero once and shows the sum as a rising
 * number. A collector counts while its Update hook is on; its timer, settleAll or a ScrapMetal
 * pile may end that through finish. It then spawns a ScrapTotal, which moves and fades by itself
 * until it is removed.
 */
#include "game/sprite/collectibles/ScrapTotal.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "ui/BitmapFont.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kReach = 36;
constexpr double kCountingTime = 150;

constexpr Size kNumberSize{24, 24};
constexpr double kNumberLift = 24;
constexpr double kRiseSpeed = 0.75;
constexpr double kFadeHeight = 36;
constexpr double kFadeSpeed = 0.03;

} // namespace

ScrapTotalCollector::ScrapTotalCollector(Level& level, Vec2 centre, int weight)
    : Sprite(level, "scrapTotal", objectAt(centre, {kReach, kReach}, 0)), total_(weight), leftmostX_(centre.x),
      rightmostX_(centre.x) {
    isNonSolidCollidable = isEffect = dontPauseOffscreen = true;
    // addScrap does not start this again, so the count closes 150 after the first pile, however
    // many follow.
    counting_.start(kCountingTime, [this] { finish(); });
}

ScrapTotalCollector* ScrapTotalCollector::countingNear(const Level& level, Vec2 centre) {
    for (Sprite* sprite : level.query({centre.x - kReach / 2, centre.y - kReach / 2, kReach, kReach})) {
        auto* collector = sprite->as<ScrapTotalCollector>();
        // A finished collector can still be found until it is removed, and weight added to it
        // would be lost, since its total has been paid out.
        if (collector != nullptr && collector->has(Hook::Update)) return collector;
    }
    return nullptr;
}

void ScrapTotalCollector::settleAll(const Level& level) {
    for (ScrapTotalCollector* collector : level.sprites.all<ScrapTotalCollector>())
        collector->finish();
}

void ScrapTotalCollector::addScrap(int weight, double x) {
    total_ += weight;
    leftmostX_ = std::min(leftmostX_, x);
    rightmostX_ = std::max(rightmostX_, x);
}

void ScrapTotalCollector::finish() {
    // The hook doubles as the mark of a collector that is still counting, so a second call cannot
    // credit the hero twice.
    if (!has(Hook::Update)) return;
    switchOff(Hook::Update);
    // The number stands midway between the outermost piles, on a whole pixel: 100 and 131 give
    // 115.
    level.spawn<ScrapTotal>(Vec2{std::floor((leftmostX_ + rightmostX_) / 2), levelPosY()}, total_);
    hero().onCollectScrap(total_);
    removeSoon();
}

ScrapTotal::ScrapTotal(Level& level, Vec2 below, int total)
    : Sprite(level, "scrapTotal", {}), startY_(below.y - kNumberLift) {
    isEffect = dontPauseOffscreen = true;
    Group& group =
        showGroup({.size = kNumberSize, .centre = Vec2{below.x, startY_}, .layer = layerOf(MapLayer::Items)});
    addText(app(), group, {.text = std::to_string(total), .font = Font::Px14});
}

void ScrapTotal::update() {
    // At a dt of 1 the number climbs 36 in 48 updates at full strength, then fades over about 34
    // more while still rising.
    if (levelPosY() < startY_ - kFadeHeight) view().setAlpha(view().alpha() - kFadeSpeed * dt());
    if (view().alpha() > 0) {
        level.moveSprite(*this, {levelPosX(), levelPosY() - kRiseSpeed * dt()});
        return;
    }
    switchOff(Hook::Update);
    removeSoon();
}

} // namespace dz
