/*
 * Tests obstacles that send something out or rise: cannons, drips, rocks, acid blobs, pits and
 * liquids. Objects are placed in one shared hall, the level is stepped to an event or for an exact
 * number of frames, and then positions, sprite counts and the hero's damage are compared. Many
 * waits are pinned to the frame by checking just before and just after the change, so the steps of
 * a test depend on one another.
 */
#include "game/sprite/obstacles/AcidBlob.h"
#include "game/sprite/obstacles/Cannon.h"
#include "game/sprite/obstacles/DrippingAcid.h"
#include "game/sprite/obstacles/FallingRocks.h"
#include "game/sprite/obstacles/RisingLava.h"
#include "game/sprite/obstacles/RisingLiquid.h"
#include "game/sprite/obstacles/ShootingPit.h"
#include "support/LevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dz {
namespace {

// A hall whose floor, at y 168, has a hole. The hero's centre is at x 84.
std::string hallWith(std::string_view objects) {
    return roomWith(objects, 6, true);
}

// Waits for exactly this count; a number that jumps past it within one frame would be missed. It
// returns false when the frames run out.
template <class T>
bool stepUntilCount(LevelFixture& f, std::size_t count, int mostFrames) {
    return f.stepUntil([&] { return f.count<T>() == count; }, mostFrames);
}

TEST(Cannon, FiresOutOfItselfTheWayItPoints) {
    const struct {
        const char* setup;
        Vec2 velocity;
        // Cases that leave these out expect one ball and no report.
        std::size_t balls = 1;
        std::size_t reports = 0;
    } cases[] = {
        {"", {1.7, 0}, 2},
        {"directionX=-1", {-1.7, 0}},
        {"directionX=0 directionY=-1", {0, -2}},
        {"directionX=0 directionY=1", {0, 1.5}},
        {"directionX=-1 directionY=1", {-1.2, 1.5}},
        {"directionY=1", {1.7, 0}, 2, 1},
    };
    for (const auto& [setup, velocity, balls, reports] : cases) {
        LevelFixture f(hallWith(std::string("cannon 9,3 startDelay=1000 ") + setup));
        ASSERT_TRUE(stepUntilCount<CannonProjectile>(f, balls, 40)) << setup;
        auto& ball = f.first<CannonProjectile>();
        const Vec2 muzzle = ball.levelPos();
        // The ball waits seven frames at the muzzle, then moves by twice its velocity in each of
        // nine: 9 * 2 * 1.7 = 30.6 pixels for the first case.
        f.step(7 + 9);
        EXPECT_NEAR(ball.levelPosX() - muzzle.x, 9 * 2 * velocity.x, 1e-6) << setup;
        EXPECT_NEAR(ball.levelPosY() - muzzle.y, 9 * 2 * velocity.y, 1e-6) << setup;
        EXPECT_EQ(f.reported().size(), reports) << setup;
    }
}

TEST(Cannon, ItsBallsBurstOnTheHeroAndOnOtherCannons) {
    // The long delay keeps the second cannon from firing, so it serves as a target only. It is 72
    // pixels to the right, nearer than the hero on the left, and so the first ball to vanish
    // leaves him unhurt.
    LevelFixture f(hallWith("cannon 8,6 startDelay=500\n cannon 11,6 startDelay=99000"));
    ASSERT_TRUE(stepUntilCount<CannonProjectile>(f, 2, 40));
    ASSERT_TRUE(stepUntilCount<CannonProjectile>(f, 1, 30));
    EXPECT_EQ(f.hero().damageTaken, 0);
    ASSERT_TRUE(stepUntilCount<CannonProjectile>(f, 0, 30));
    EXPECT_EQ(f.hero().damageTaken, 1);
}

TEST(DrippingAcid, DropsAgainAndAgainWhileTheHeroIsInRange) {
    LevelFixture f(hallWith("drippingAcid 3,1 name=near\n drippingAcid 8,1 minDistanceY=3 name=far"));
    ASSERT_TRUE(f.stepUntil([&] { return f.hero().damageTaken == 1; }, 60));
    // The drop is hidden after the hit and not removed: the same sprite falls again.
    EXPECT_FALSE(f.level().sprites.named("near")->view().isVisible);
    // The second hit comes exactly 66 frames after the first, not one earlier.
    f.step(65);
    EXPECT_EQ(f.hero().damageTaken, 1);
    f.step();
    EXPECT_EQ(f.hero().damageTaken, 2);
    // The hero is out of this one's range, so it is still at its place under the ceiling.
    EXPECT_EQ(f.level().sprites.named("far")->box().top(), 29);
}

// A delay that is no number starts the first drop at once; the next is timed from the first update.
TEST(DrippingAcid, WithoutANumberForItsDelayDripsAtOnce) {
    LevelFixture f(hallWith(""));
    const ObjectRecord object = objectAt({60, 36}, {24, 24}, f.hero().layer(), {{"startDelay", std::string("soon")}});
    const auto& drip = f.level().spawn<DrippingAcid>(object);
    EXPECT_TRUE(drip.view().isVisible);
    // The first update is step 1, and the wait of 66 frames from there ends at step 67.
    f.step(66);
    EXPECT_FALSE(drip.view().isVisible);
    f.step();
    EXPECT_TRUE(drip.view().isVisible);
}

TEST(FallingRocks, KeepTheirPlaceInThePatternWhileStopped) {
    LevelFixture f(hallWith("fallingRocks 1,1 18x1"));
    auto& strip = f.first<FallingRocks>();
    const auto columns = [&] {
        std::vector<double> found;
        for (const FallingDrop* rock : f.level().sprites.all<FallingDrop>())
            found.push_back((rock->levelPosX() - 24) / 36);
        return found;
    };
    f.step(30);
    strip.start();
    f.step(20);
    EXPECT_TRUE(columns().empty());
    f.step();
    EXPECT_EQ(columns(), std::vector<double>{6}); // the twelfth is beyond the strip
    strip.stop();
    ASSERT_TRUE(stepUntilCount<FallingDrop>(f, 0, 100));
    strip.start();
    f.step(21);
    // After the restart the next entry of the pattern comes, 4, and not 6 again. The wait of 21
    // frames does start afresh.
    EXPECT_EQ(columns(), std::vector<double>{4});
}

TEST(FallingRocks, BreakOnTheHeroAndEndBelowTheMap) {
    // One rock falls on the hero at x 84, the other far to his right, where it can only end by
    // leaving the map.
    LevelFixture f(hallWith("fallingRock 3,1\n fallingRock 13,1"));
    ASSERT_TRUE(stepUntilCount<FallingDrop>(f, 1, 50));
    EXPECT_EQ(f.hero().damageTaken, 1);
    EXPECT_TRUE(stepUntilCount<FallingDrop>(f, 0, 60));
}

TEST(AcidBlob, BurstsAtATouchOrAStompOrForWantOfSomethingSolid) {
    const std::string blob = "acidBlob 6,6\n";
    const std::string base = "invisibleSolidRectangle 6,7 1x1\n";

    // The same blob with and without a solid cell beneath it: on its own it is gone within 35
    // frames.
    LevelFixture unsupported(hallWith(blob));
    EXPECT_TRUE(stepUntilCount<AcidBlob>(unsupported, 0, 35));

    LevelFixture touched(hallWith(blob + base));
    touched.step(60);
    touched.key(Key::D, KeyPhase::Down);
    EXPECT_TRUE(stepUntilCount<AcidBlob>(touched, 0, 30));
    EXPECT_EQ(touched.hero().damageTaken, 1);

    LevelFixture stomped(hallWith(blob + base));
    stomped.key(Key::Apostrophe, KeyPhase::Down);
    stomped.step(5);
    stomped.key(Key::S, KeyPhase::Down);
    // x 156 is the middle of column 6, so he comes down on the blob from above. The stomp costs
    // him nothing, while the touch from the side above costs a hit.
    stomped.level().sendSpriteNow(stomped.hero(), {156, 80});
    EXPECT_TRUE(stepUntilCount<AcidBlob>(stomped, 0, 30));
    EXPECT_EQ(stomped.hero().damageTaken, 0);

    // This one hangs over the hero, whose x of 84 is the middle of column 3.
    LevelFixture hanging(hallWith("acidBlobCeiling 3,3"));
    hanging.key(Key::Apostrophe, KeyPhase::Down);
    EXPECT_TRUE(stepUntilCount<AcidBlob>(hanging, 0, 30));
    EXPECT_EQ(hanging.hero().damageTaken, 1);
}

TEST(ShootingPit, LeapsRestsAndHurtsInFlight) {
    for (const std::string kind : {"shootingAcid", "shootingLava", "shootingWater"}) {
        LevelFixture f(hallWith(kind + " 8,5 startDelay=1000"));
        auto& blob = f.first<ShootingPit>();
        const double restY = blob.levelPosY();
        ASSERT_TRUE(f.stepUntil([&] { return !blob.collisionDisabled; }, 40));
        double peak = restY;
        // Starts at 2 because the first update of the leap was already spent in the wait above.
        // The leap takes 33 updates and ends exactly where it began.
        for (int update = 2; update <= 33; ++update) {
            EXPECT_FALSE(blob.collisionDisabled);
            f.step();
            peak = std::min(peak, blob.levelPosY());
        }
        EXPECT_EQ(restY - peak, 128);
        EXPECT_EQ(blob.levelPosY(), restY);

        // Placed over the pit while the blob rests, he stays unhurt for 44 frames and is hit on
        // the 45th.
        f.level().sendSpriteNow(f.hero(), {204, 144});
        f.step(44);
        EXPECT_EQ(f.hero().damageTaken, 0) << kind;
        f.step();
        EXPECT_EQ(f.hero().damageTaken, 1) << kind;
    }
}

TEST(RisingLiquid, HurriesWhenAskedAndStopsAtItsRow) {
    // The grid of one cell stretches the map down to row 22, where the acid starts.
    LevelFixture f(hallWith("risingAcid 20,22 stopPosY=10\ngrid 0,22\n.\nend"));
    auto& acid = f.first<RisingLiquid>();
    acid.repositionWater(360);
    std::vector<double> speeds;
    for (int frame = 0; frame < 400; ++frame) {
        const double y = acid.levelPosY();
        f.step();
        // Keeps a speed only when it changes, so 400 frames shrink to the order of the speeds. A
        // positive value means rising, since y grows downwards.
        if (speeds.empty() || speeds.back() != y - acid.levelPosY()) speeds.push_back(y - acid.levelPosY());
    }
    EXPECT_EQ(speeds, (std::vector<double>{6, 3, 1, 0.5, 0}));
    // Row 10 begins at 10 * 24 = 240.
    EXPECT_EQ(acid.levelRect().top(), 240);
}

TEST(RisingLiquid, DrownsTheStandingHero) {
    LevelFixture f(hallWith("risingWater 10,8"));
    ASSERT_TRUE(f.stepUntil([&] { return f.hero().isDead; }, 100));
    // The floor is at y 168, so six pixels of water are enough for a hero who stands.
    EXPECT_NEAR(f.first<RisingLiquid>().levelRect().top(), 168 - 6, 0.5);
    EXPECT_EQ(f.level().outcome(), LevelOutcome::AirDeath);
}

TEST(RisingLava, SwellsHaltsAndKillsWhereverItsPanelsAre) {
    LevelFixture f(hallWith("risingLava 150,9\ngrid 150,9\n.\nend"));
    auto& lava = f.first<RisingLava>();
    const double base = lava.object.centre().y;
    // The lava's speed along y is kept in vx: it is 0 while the lava pauses at its lower limit and
    // negative on the way up.
    ASSERT_TRUE(f.stepUntil([&] { return lava.vx == 0; }, 150));
    EXPECT_NEAR(lava.levelPosY(), base + 54, 0.5);

    ASSERT_TRUE(f.stepUntil([&] { return lava.vx < 0; }, 11));
    // The limits are offsets from the starting height. With both at 0 it returns to that height
    // and stays there.
    lava.updateMaxY(0, 0);
    f.step(200);
    EXPECT_EQ(lava.vx, 0);
    EXPECT_NEAR(lava.levelPosY(), base, 0.5);

    // Panels and kill box come back under the screen even while it is halted.
    lava.moveSprite(lava.levelPosY(), {5000, 0, 500, 300});
    lava.moveSprite(lava.levelPosY(), {5000, 0, 500, 300});
    EXPECT_GT(lava.box().left(), 500);
    f.step(3);
    // The lava was placed in column 150, yet it has to be found at the hero's x of 84.
    EXPECT_FALSE(f.level().query({84, 300, 1, 1}, [&](Sprite& found) { return &found == &lava; }).empty());

    // Lets it rise up to 100 pixels above its start, which is what reaches the hero.
    lava.updateMaxY(-100, 54);
    EXPECT_TRUE(f.stepUntil([&] { return f.hero().isDead; }, 100));
}

} // namespace
} // namespace dz
