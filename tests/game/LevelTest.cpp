#include "app/App.h"
#include "game/CountDownTimer.h"
#include "game/sprite/effects/EffectFactory.h"
#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/util/CollisionBox.h"
#include "platform/services/Services.h"
#include "scenes/Game.h"
#include "support/LevelFixture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <set>

namespace dz {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kLedge = R"(
levelSettings startScript= deathLine=200
grid
..........
..........
.P........
####......
end)";

TEST(Level, TheHeroStandsOnTheFloorAndDiesPastTheDeathLine) {
    LevelFixture f(kLedge);
    EXPECT_TRUE(f.hero().isGrounded);
    EXPECT_EQ(f.hero().box().bottom(), 72);

    f.hero().right();
    ASSERT_TRUE(f.stepUntil([&] { return f.level().outcome().has_value(); }, 90));
    EXPECT_EQ(f.level().outcome(), LevelOutcome::Death);
    EXPECT_GE(f.hero().levelPosY(), 200);
    EXPECT_FALSE(f.game().isPlaying());
}

TEST(Level, OnlyTheFirstOutcomeCounts) {
    LevelFixture f(kLedge);
    ASSERT_TRUE(f.level().claimCompletion());
    f.hero().onDeath();
    f.level().onLevelFailed(LevelOutcome::OutOfTime);

    EXPECT_EQ(f.level().outcome(), LevelOutcome::Completed);
    EXPECT_FALSE(f.hero().isDead);
    EXPECT_FALSE(f.hasPlayed("death_short"));
    EXPECT_EQ(f.level().loadScript("LevelStartAnimation"), nullptr);
}

TEST(Level, HooksAreThoseThatTheClassOverrides) {
    LevelFixture f("grid\n..............\n..............\n.P..........e.\n##############\nend");
    EXPECT_TRUE(f.first<CollisionBox>().has(Hook::OnCollision));
    EXPECT_FALSE(f.first<CollisionBox>().has(Hook::Update));
    EXPECT_FALSE(f.first<CollisionBox>().has(Hook::OnTakeDamage));
    EXPECT_TRUE(f.first<PatrolBot>().has(Hook::OnTakeDamage));
    EXPECT_FALSE(f.first<PatrolBot>().has(Hook::OnCollision));
}

TEST(Level, AnObjectWithoutSizeIsReportedAndSkipped) {
    LevelFixture f(kLedge);
    EXPECT_TRUE(f.level().spawn<CollisionBox>(ObjectRecord{.name = "sliver", .height = 24}).isDestroyed());
    EXPECT_THAT(f.reported(), Contains(HasSubstr("\"sliver\"")));
}

TEST(Level, ABadSceneNameIsRefusedWithAMessage) {
    for (const std::string name : {"../w1-l1", "nowhere"}) {
        LevelFixture f(kLedge);
        f.level().onSceneChange({{"sceneName", name}});
        EXPECT_EQ(f.game().level(), nullptr);
        EXPECT_THAT(f.reported(), Contains(HasSubstr(name)));
        EXPECT_NE(f.runtime().services().alert(), nullptr);
        f.step(60);
    }
}

TEST(Level, AnObjectDrawnInPiecesThatReachesFarBeyondTheMapIsRefusedByName) {
    for (const std::string kind :
         {"laser", "retractingSpikes", "conveyor", "longSpring", "risingAcid", "risingWater"}) {
        LevelFixture f(kLedge, {.subScenes = {{"far", std::string(kLedge) + "\n" + kind + " @0,0 10000000x24px"}}});
        f.level().onSceneChange({{"sceneName", "far"}});
        EXPECT_EQ(f.game().level(), nullptr) << kind;
        EXPECT_THAT(f.reported(), Contains(AllOf(HasSubstr("map/w1-l2-far.json: the " + kind), HasSubstr("10000000"),
                                                 HasSubstr("the map of 240 by 96"))));
        EXPECT_NE(f.runtime().services().alert(), nullptr);
    }
}

TEST(Level, ASubSceneKeepsTheHaulTheSpeedAndTheTimeRoundedUp) {
    LevelFixture f(kLedge, {.subScenes = {{"cave", std::string(kLedge)}}});
    f.hero().onCollectScrap(25);
    f.hero().onTakeDamage(1, nullptr);
    f.level().onCollectItem("gear");
    const double timeLeft = *f.game().timeRemaining();

    f.level().onSceneChange({{"sceneName", "cave"}});
    EXPECT_EQ(f.level().mapFileName(), "map/w1-l2-cave.json");
    EXPECT_EQ(f.level().dt, 2);
    EXPECT_EQ(f.level().haul.scrapFound, 25);
    EXPECT_EQ(f.hero().hp, 2);
    EXPECT_EQ(f.game().timeRemaining(), std::ceil(timeLeft));
    EXPECT_FALSE(f.level().isItemCollected("gear"));

    f.step();
    f.level().onSceneChange({{"sceneName", ""}});
    EXPECT_TRUE(f.level().isItemCollected("gear"));
    EXPECT_TRUE(f.game().isPlaying());
}

TEST(Level, APauseDoesNotRestartAClockThatAFightHasStopped) {
    LevelFixture f(kLedge);
    f.level().host.stopCountDownTimer();
    const auto timeLeft = f.game().timeRemaining();
    f.game().pauseGame();
    f.game().unpauseGame();
    f.step(10);
    EXPECT_EQ(f.game().timeRemaining(), timeLeft);
}

TEST(Level, TheSplashPoolKeepsFiveAndGivesTheKindAskedFor) {
    LevelFixture f(kLedge);
    for (int i = 0; i < 6; ++i)
        f.level().effectFactory().getAcidSplash({48, 24});
    f.step(30);
    EXPECT_EQ(f.count<Effect>(), 5U);

    EXPECT_TRUE(f.level().effectFactory().getAcidSplash({60, 24}).view().isVisible);
    EXPECT_EQ(f.count<Effect>(), 5U);
    EXPECT_EQ(f.level().effectFactory().getWaterSplash({60, 24}).type, "waterSplash");
}

// A crumbling wall puffs from every cell at once; the puffs must not line up into a grid of one picture.
TEST(Level, PuffsOfSmokeFromNeighbouringCellsDiffer) {
    LevelFixture f(kLedge);
    std::set<std::pair<int, double>> looks;
    std::set<std::pair<double, double>> offsets;
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 5; ++row) {
            const Vec2 cell{column * 24.0 + 12, row * 24.0 + 12};
            Effect& puff = f.level().spawn<Effect>(EffectKind::Smoke, cell);
            const auto& body = static_cast<const AnimatedImage&>(puff.view().asGroup()->child(0));
            looks.emplace(body.frame(), body.xScale);
            const Vec2 offset = puff.levelPos() - cell;
            EXPECT_LE(std::abs(offset.x), 4);
            EXPECT_LE(std::abs(offset.y), 4);
            offsets.emplace(offset.x, offset.y);
        }
    }
    EXPECT_GE(looks.size(), 4U);
    EXPECT_GE(offsets.size(), 8U);
}

TEST(CountDownTimer, EndsOnceAtZeroHoweverOftenItIsPaused) {
    TestRuntime t;
    int ends = 0;
    CountDownTimer countDown(t.runtime, 2, [&] { ++ends; });
    for (int i = 0; i < 60; ++i) {
        countDown.enable();
        t.step(2);
        countDown.disable();
        t.step(1);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(countDown.getTimeRemaining(), 0);
}

} // namespace
} // namespace dz
