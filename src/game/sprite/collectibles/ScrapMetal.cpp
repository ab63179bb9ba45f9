/*
 * Looks up a spoil type in a fixed table for the pile's picture, box and weight, and passes the
 * weight on when the pile is taken. A pile taken near a running ScrapTotalCollector joins its sum,
 * and otherwise it starts a collector of its own. A type outside the table gets no picture and
 * ends the item.
 */
#include "game/sprite/collectibles/ScrapMetal.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/collectibles/ScrapTotal.h"
#include "platform/time/Random.h"

namespace dz {

// One row of the table. The box lies within a picture of the given side and reaches its bottom
// edge, as 16 plus 8 makes 24 in the first row, so the pile rests on the ground as drawn.
struct ScrapMetal::Pile {
    const char* stem;
    double side;
    Rect box;
    double riseOnMap;
    int weight;
};

ScrapMetal::ScrapMetal(Level& level, const ObjectRecord& object) : Item(level, object, "scrapMetal") {
    constexpr int kLargestByChance = 4;
    const int spoilType =
        properties.has("spoilType") ? properties.integer("spoilType", 0) : app().random().between(1, kLargestByChance);
    if (const Pile* pile = pileOfType(spoilType)) showPile(*pile, pile->riseOnMap);
}

ScrapMetal::ScrapMetal(Level& level, const SpawnRecord& spawn, int spoilType)
    : Item(level, spawn, "scrapMetal"), skipCollector_(spawn.skipCollector) {
    // Half the side lifts the picture until its bottom edge is on the centre: a pile of side 48 is
    // drawn 24 higher.
    if (const Pile* pile = pileOfType(spoilType)) showPile(*pile, spawn.isLevelFinishAnimation ? pile->side / 2 : 0);
}

const ScrapMetal::Pile* ScrapMetal::pileOfType(int spoilType) {
    static constexpr Pile kPiles[] = {
        {"JunkItemPileOne", 24, {2, 16, 20, 8}, 8, 5},        {"JunkItemPileTwo", 24, {0, 6, 24, 18}, 0, 10},
        {"JunkItemPileThree", 24, {0, 4, 24, 20}, 4, 25},     {"JunkItemPileFour", 24, {0, 0, 24, 24}, 0, 50},
        {"JunkItemPileFive", 24, {0, 0, 24, 24}, 0, 100},     {"JunkItemBigPileFour", 48, {0, 24, 48, 24}, 0, 250},
        {"JunkItemBigPileFive", 48, {0, 24, 48, 24}, 0, 500},
    };
    // Types count from 1 and rows from 0, so type 3 is the row worth 25.
    if (spoilType >= 1 && spoilType <= std::ssize(kPiles)) return &kPiles[spoilType - 1];
    report("has a spoilType that is not 1 to 7");
    destroy();
    return nullptr;
}

void ScrapMetal::showPile(const Pile& pile, double rise) {
    isScrapMetal = true;
    weight_ = pile.weight;
    setBoundingBox(pile.box);
    showItem({{"shine", atlas(AtlasId::ItemSheet).frames(pile.stem, 1, 4), 400}}, {pile.side, pile.side}, rise);
}

void ScrapMetal::onCollect() {
    if (ScrapTotalCollector* collector = ScrapTotalCollector::countingNear(level, levelPos()))
        return collector->addScrap(weight_, levelPosX());

    // The collector starts with this pile's weight, so addScrap must not be called for it as well.
    auto& collector = level.spawn<ScrapTotalCollector>(levelPos(), weight_);
    // Once the level has its outcome, nothing would count the collector's time down.
    if (skipCollector_ || level.outcome()) collector.finish();
    // Completed is also an outcome, so finish has credited the hero by the time the prize is
    // recorded.
    if (level.outcome() == LevelOutcome::Completed) level.host.recordPrize();
}

} // namespace dz
