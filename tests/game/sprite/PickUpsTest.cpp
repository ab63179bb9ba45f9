/*
 * Follows pick-ups from their making to their credit: what each kind gives, how it falls, how
 * scrap is gathered into totals and what a beaten source drops. Scrap passes through a waiting
 * stage. Taken piles are first grouped and are credited when their total appears, so the tests
 * also cut that wait short by finishing the level or changing the scene. The haul remembers what
 * was taken, and both spawning and dropping look there before they give anything again.
 */
#include "game/SpoilDrop.h"
#include "game/sprite/collectibles/Gear.h"
#include "game/sprite/collectibles/Heart.h"
#include "game/sprite/collectibles/ScrapMetal.h"
#include "game/sprite/collectibles/ScrapTotal.h"
#include "game/sprite/collectibles/WaterDrop.h"
#include "support/Dummy.h"
#include "support/Yard.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The type decides the worth: in the tests below type 1 is worth 5, type 2 is 10, type 3 is 25 and
// type 6 is 250.
ScrapMetal& addPile(Yard& f, Vec2 fromHero, int spoilType) {
    return f.level().spawn<ScrapMetal>(SpawnRecord{.centre = f.hero().levelPos() + fromHero}, spoilType);
}

// The box runs from 95 to 105 and from -5 to 5, which puts the source's centre 100 to the hero's
// right. Its collisions are off, so that it does not get in his way.
Dummy& addSource(Yard& f, int spoilLevel) {
    Dummy& source = addDummy(f.level(), {95, -5, 10, 10}, &Sprite::collisionDisabled);
    source.spoilLevel = spoilLevel;
    return source;
}

TEST(PickUps, EachGivesItsOwnAndGoes) {
    Yard f("gear 22,14 id=2\nheart 23,14\nwaterDrop 24,14\nscrapMetal 25,14 spoilType=6");
    const int partsBefore = f.hero().scrap;
    // Both are lowered first, because a gain on a full bar would not show.
    f.hero().hp = 1;
    f.hero().stamina = 10;
    f.hero().right();
    f.step(50);
    // Ids count from one, so gear 2 is the second entry. The water drop adds 25 to the stamina,
    // from 10 to 35, and 25 to the water found.
    EXPECT_THAT(f.level().haul.gearStatus, ElementsAre(GearStatus::NotFound, GearStatus::Found, GearStatus::NotFound));
    EXPECT_EQ(f.level().haul.gearsFound, 1);
    EXPECT_EQ(f.hero().hp, 2);
    EXPECT_EQ(f.hero().stamina, 35);
    EXPECT_EQ(f.level().haul.waterFound, 25);
    EXPECT_EQ(f.hero().scrap - partsBefore, 250);
    EXPECT_EQ(f.count<Item>(), 0U);
    EXPECT_THAT(f.reported(), testing::IsEmpty());
}

TEST(PickUps, AreTakenOnceAndNotMadeAgainInThisAttempt) {
    Yard f("waterDrop @818,300 size=large name=well");
    WaterDrop& drop = f.first<WaterDrop>();
    // Copied before the drop is taken, so that the same object can be made again without relying
    // on the collected sprite.
    const ObjectRecord object = drop.object;
    drop.collect();
    drop.collect();
    EXPECT_EQ(f.level().haul.waterFound, 100);
    // The key joins the map file, the object's name and its position. A second spawn from the same
    // record finds itself listed and is destroyed at once.
    EXPECT_THAT(f.level().haul.collectedItems, ElementsAre("map/w1-l2.json-well_818_300_"));
    EXPECT_TRUE(f.level().spawn<WaterDrop>(object).isDestroyed());
}

TEST(PickUps, ThePunchTakesThemButNotHiddenOnes) {
    Yard f("heart 22,14 notCollectible secretAreaGroupName=vault\nbreakable 0,0 secretAreaGroupName=vault");
    for (const std::size_t left : {1U, 0U}) {
        f.pressPunch();
        f.step(16);
        EXPECT_EQ(f.count<Heart>(), left);
        // The first punch has to leave the hidden heart. Opening the secret area frees it, and the
        // second punch takes it.
        if (left != 0) f.first<Heart>().onSecretAreaBreak();
    }
}

TEST(PickUps, AGearFoundBeforeIsPaleAndBadOnesAreReported) {
    Yard f;
    const auto withProperty = [](const char* name, const char* value) {
        return objectAt({100, 100}, {24, 24}, 4, {{name, value}});
    };
    // Index 2 is gear 3. With three gears an id of 4 fits no entry; like a spoilType of 8 it
    // leaves a report and a destroyed sprite.
    f.level().haul.gearStatus[2] = GearStatus::PreviouslyFound;
    EXPECT_EQ(f.level().spawn<Gear>(withProperty("id", "3")).view().alpha(), 0.6);
    EXPECT_TRUE(f.level().spawn<Gear>(withProperty("id", "4")).isDestroyed());
    EXPECT_TRUE(f.level().spawn<ScrapMetal>(withProperty("spoilType", "8")).isDestroyed());
    EXPECT_THAT(f.reported(), ElementsAre(HasSubstr("\"4\""), HasSubstr("spoilType")));
}

TEST(PickUps, FallRideBeltsAndSinkInPits) {
    Yard f("heart 15,12\nheart 16,12 hasGravity=false velY=3");
    addDummy(f.level(), {50, 0, 100, 10}, &Sprite::isSolid).surfaceSpeed = 0.5;
    // The two death rectangles differ in isRisingWater: the pile over the rising water comes to
    // rest, the other is swallowed.
    addDummy(f.level(), {-200, 10, 30, 10}, &Sprite::isDeathRectangle).isRisingWater = true;
    addDummy(f.level(), {170, 10, 30, 10}, &Sprite::isDeathRectangle);
    const ScrapMetal& riding = addPile(f, {70, -20}, 4);
    const ScrapMetal& flooded = addPile(f, {-185, -20}, 4);
    const Handle<ScrapMetal> swallowed = addPile(f, {185, -20}, 4);
    f.step(20);
    const double x = riding.levelPosX();
    f.step(10);

    const auto hearts = f.level().sprites.all<Heart>();
    EXPECT_NEAR(hearts[0]->box().bottom(), 360, 1e-9);
    // Without gravity velY has no effect, and the heart stays in the middle of its cell, at 12.5 *
    // 24 = 300.
    EXPECT_EQ(hearts[1]->levelPosY(), 300);
    // A surface speed of 0.5 carries the pile 1 unit a step at this pace, hence 10 in ten steps.
    EXPECT_NEAR(riding.levelPosX() - x, 10, 1e-9);
    EXPECT_TRUE(flooded.isGrounded);
    EXPECT_FALSE(swallowed);
    EXPECT_THAT(f.level().haul.collectedItems, testing::IsEmpty());
}

TEST(PickUps, ADumpedGearVanishesAtTheTube) {
    for (const int direction : {1, -1}) {
        Yard f;
        const Vec2 tube = Yard::kStart + Vec2{48.0 * direction, -12};
        auto& gear = f.level().spawn<DumpedGear>(Yard::kStart - Vec2{0, 12}, tube, direction);
        // The gap shrinks to 13/15 a step: 48 becomes 5.6 in 15 steps, which the 16th sees.
        int steps = 0;
        Vec2 arrival;
        for (; gear.has(Hook::Update) && steps < 50; ++steps) {
            // Read before each update, so it ends as the place from which the last update began.
            arrival = gear.levelPos();
            gear.update();
        }
        EXPECT_EQ(steps, 16);
        EXPECT_FALSE(gear.view().isVisible);
        EXPECT_EQ(gear.levelPos(), arrival); // it goes no further once it is in
    }
}

TEST(ScrapTotals, PilesCloseTogetherAreCreditedAsOne) {
    Yard f;
    // The second pile is 35 from the first and joins it. The third is 36 away and gets a total of
    // its own.
    addPile(f, {50, 0}, 2).collect();
    addPile(f, {85, 0}, 3).collect();
    addPile(f, {86, 0}, 1).collect();
    f.step(4);
    // Nothing is credited while the piles wait to be grouped. When the totals appear, 10 + 25 + 5
    // = 40 comes in together.
    EXPECT_EQ(f.level().haul.scrapFound, 0);
    ASSERT_TRUE(f.stepUntil([&f] { return f.count<ScrapTotal>() > 0; }, 11));
    EXPECT_EQ(f.level().haul.scrapFound, 40);
    EXPECT_EQ(f.count<ScrapTotal>(), 2U);
    // Half way between 50 and 85 is 67.5, which comes out here as 67.
    EXPECT_EQ(f.first<ScrapTotal>().levelPos(), (Yard::kStart + Vec2{67, -24}));
    f.step(55);
    EXPECT_EQ(f.count<ScrapTotal>() + f.count<ScrapTotalCollector>(), 0U);
}

TEST(ScrapTotals, NothingIsLostAtTheFinish) {
    Yard f;
    addPile(f, {50, 0}, 2).collect();
    // Completion pays at once what is still waiting. From then on a pile is credited as it is
    // taken, and the steps at the end show that it is not paid a second time.
    f.level().claimCompletion();
    EXPECT_EQ(f.level().haul.scrapFound, 10);
    addPile(f, {60, 0}, 3).collect();
    EXPECT_EQ(f.level().haul.scrapFound, 35);
    f.step(20);
    EXPECT_EQ(f.level().haul.scrapFound, 35);
}

TEST(ScrapTotals, NothingIsLostAtASceneExit) {
    Yard f({}, {.subScenes = {{"cave", "grid\n.P.\n###\nend"}}});
    const int partsBefore = f.hero().scrap;
    addPile(f, {50, 0}, 3).collect();
    // The pile is taken but not yet paid when the scene changes. Its 25 must still reach the hero
    // in the cave.
    f.level().onSceneChange({{"sceneName", "cave"}});
    f.step();
    ASSERT_EQ(f.level().mapFileName(), "map/w1-l2-cave.json");
    EXPECT_EQ(f.hero().scrap - partsBefore, 25);
}

TEST(SpoilDrop, EachLevelIsWorthItsParts) {
    Yard f;
    const int worths[] = {0, 5, 10, 10, 15, 25, 25, 30, 40, 45, 50, 60, 65, 70, 110, 250, 500, 0, 0, 0, 0, 0};
    for (int spoilLevel = 0; spoilLevel < std::ssize(worths); ++spoilLevel) {
        dropSpoils(addSource(f, spoilLevel), {});
        int worth = 0;
        // Piles are removed after each level, so that none is weighed again with the next. Water
        // drops and hearts carry no parts and stay until they are counted at the end.
        for (ScrapMetal* pile : f.level().sprites.all<ScrapMetal>()) {
            worth += pile->weight();
            pile->destroy();
        }
        EXPECT_EQ(worth, worths[spoilLevel]) << spoilLevel;
    }
    EXPECT_EQ(f.count<WaterDrop>(), 2U);
    EXPECT_EQ(f.count<Heart>(), 2U);
}

TEST(SpoilDrop, LootFansOutAndTakingOnePileUsesTheSourceUp) {
    Yard f;
    Dummy& source = addSource(f, 9);
    Item* last = dropSpoils(source, {.namePrefix = "bot_"});
    std::vector<double> speeds;
    for (const ScrapMetal* pile : f.level().sprites.all<ScrapMetal>())
        speeds.push_back(pile->vx);
    EXPECT_THAT(speeds, ElementsAre(-0.7, 0.7, 0));

    // Taking one pile settles the whole drop: it is noted under the prefix, and the source then
    // returns null instead of loot.
    last->collect();
    EXPECT_TRUE(f.level().isItemCollected("bot_scrap"));
    EXPECT_EQ(dropSpoils(source, {.namePrefix = "bot_"}), nullptr);
    // A source already used up gives a water drop about every second time. With even odds the
    // standard deviation over 100 tries is 5, so a margin of 20 is hardly ever passed by chance.
    for (int i = 0; i < 100; ++i)
        dropSpoils(source, {.spoilCollected = true});
    EXPECT_NEAR(static_cast<double>(f.count<WaterDrop>()), 50, 20);
}

TEST(SpoilDrop, LootOnTheHeroWaitsThreeUpdates) {
    Yard f;
    Dummy& source = addSource(f, 19);
    // Level 19 drops a heart. Lying on the hero it touches him from the start, so the wait is all
    // that keeps it from being taken at once.
    f.level().sendSpriteNow(source, Yard::kStart);
    Item& heart = *dropSpoils(source, {});
    heart.alwaysUpdate = true;
    f.step(2);
    EXPECT_FALSE(heart.isCollected());
    f.step();
    EXPECT_TRUE(heart.isCollected());
}

TEST(SpoilDrop, ADelayedDropPausesWithTheLevelAndOutlivesItsSource) {
    Yard f;
    Dummy& source = addSource(f, 1);
    dropSpoils(source, {.delayDrop = true});
    // The source is gone before the loot falls, so the drop must know the place by itself. Running
    // steps count and paused ones do not: 3 + 5 + 1 = 9.
    source.destroy();
    f.step(3);
    f.level().pause();
    f.step(20);
    f.level().unpause();
    f.step(5);
    EXPECT_EQ(f.count<ScrapMetal>(), 0U);
    f.step();
    EXPECT_EQ(f.first<ScrapMetal>().levelPosX(), Yard::kStart.x + 100);
}

} // namespace
} // namespace dz
