/*
 * Puts the hero under, on or in the way of one trap and checks his damage, his position and the
 * length of the trap's phases. roomWith() supplies the room around the trap, and runRight() and
 * phaseLength() do the repeated stepping. Cells are 24 units, so a trap in column 6 begins at x
 * 144, and the room's floor lies at y 144. Several tests first wait for a known phase before they
 * place the hero, because the result depends on when he arrives.
 */
#include "game/sprite/obstacles/Crusher.h"
#include "game/sprite/obstacles/FireBarrel.h"
#include "game/sprite/obstacles/Laser.h"
#include "game/sprite/obstacles/Spikes.h"
#include "support/LevelFixture.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

void runRight(LevelFixture& f, int frames) {
    // He is driven by the key, as in play, and it is released at the end so that later steps do
    // not keep him running.
    f.key(Key::D, KeyPhase::Down);
    f.step(frames);
    f.key(Key::D, KeyPhase::Up);
}

// The frames until the answer changes.
int phaseLength(LevelFixture& f, FunctionRef<bool()> isOn) {
    // Called in the middle of a phase, this gives only what is left of it. The frame on which the
    // answer changes is counted, and 500 means that it did not change in time.
    const bool wasOn = isOn();
    int frames = 0;
    for (; frames < 500 && isOn() == wasOn; ++frames)
        f.step();
    return frames;
}

TEST(Crusher, PinsTheHeroUntilItHasRisenClear) {
    for (const bool isInvincible : {false, true}) {
        LevelFixture f(roomWith("crusher 8,1 3x5 size=small fallTime=2000"));
        auto& crusher = f.first<Crusher>();
        // A height of 24 is the raised position. Waiting for it leaves room to put the hero under
        // the middle of the crusher, at 228.
        ASSERT_TRUE(f.stepUntil([&] { return crusher.box().height == 24; }, 200));
        f.level().sendSpriteNow(f.hero(), {228, 120});
        f.hero().isInvincible = isInvincible;

        ASSERT_TRUE(f.stepUntil([&] { return f.hero().isCrushed; }, 100));
        // Being invincible spares him the damage but not the pinning, which both rounds require.
        EXPECT_EQ(f.hero().damageTaken, isInvincible ? 0 : 1);
        ASSERT_TRUE(f.stepUntil([&] { return !f.hero().isCrushed; }, 200));
        // He is let go on the very frame on which the rising edge is level with his head.
        EXPECT_EQ(crusher.box().bottom(), f.hero().box().top());
        EXPECT_TRUE(f.hasPlayed("crusher_impact"));
    }
}

TEST(Crusher, IsAWallWhileItIsDown) {
    // The 9000 ms are 270 frames, far more than the 40 of the run.
    LevelFixture f(roomWith("horizontalCrusher 6,1 6x5 riseTime=9000"));
    runRight(f, 40);
    EXPECT_EQ(f.hero().box().right(), 144);
    EXPECT_EQ(f.hero().damageTaken, 0);
}

TEST(Crusher, LetsTheHeroOutOfAShaftTooLowToClearHim) {
    // The shaft is only two rows high, 48 units. Raised to 24, the crusher leaves him too little
    // room, so his release cannot depend on its rising clear as it does above.
    LevelFixture f(roomWith("crusher 8,4 3x2 size=small fallTime=3000"));
    f.level().sendSpriteNow(f.hero(), {228, 120});
    ASSERT_TRUE(f.stepUntil([&] { return f.hero().isCrushed; }, 10));
    ASSERT_TRUE(f.stepUntil([&] { return !f.hero().isCrushed; }, 100));
    runRight(f, 30);
    // The shaft ends at 11 * 24 = 264. He has to get out past it without being hurt a second time.
    EXPECT_GT(f.hero().box().left(), 264);
    EXPECT_EQ(f.hero().damageTaken, 1);
}

TEST(Crusher, ComesBackToTheSameHeightEveryCycle) {
    // Odd speeds and times would let small errors add up from cycle to cycle, so three cycles are
    // run with each.
    for (const std::string odd : {"liftSpeed=-7", "riseTime=1", "liftSpeed=2"}) {
        LevelFixture f(roomWith("crusher 8,1 6x5 " + odd));
        auto& crusher = f.first<Crusher>();
        const Node& head = crusher.view().asGroup()->child(0).asGroup()->child(0);
        for (int cycle = 0; cycle < 3; ++cycle) {
            ASSERT_TRUE(f.stepUntil([&] { return crusher.isFall == true; }, 200)) << odd;
            ASSERT_TRUE(f.stepUntil([&] { return crusher.isFall == false; }, 200)) << odd;
            // The wait also accepts less than 24, so a head that rose too far ends it and is then
            // caught by the exact check.
            ASSERT_TRUE(f.stepUntil([&] { return crusher.box().height <= 24; }, 200)) << odd;
            EXPECT_EQ(crusher.box().height, 24) << odd;
            // The head is placed from the middle of the crusher, which is 5 * 24 = 120 high. An
            // edge 24 below the top is therefore at 24 - 60 = -36, and the picture has to agree
            // with the box.
            EXPECT_EQ(head.y + head.height() / 2, 24 - 60) << odd;
        }
        // Only the positive lift speed is reported, and once for all three cycles.
        EXPECT_EQ(f.reported().size(), odd == "liftSpeed=2" ? 1U : 0U) << odd;
    }
}

TEST(Crusher, StartsAtOnceUnlessSwitchedOffAndThenWaitsForItsButton) {
    for (const auto& [written, isOn] :
         {std::pair{"", true}, {"isTurnedOn", true}, {"isTurnedOn=true", true}, {"isTurnedOn=false", false}}) {
        LevelFixture f(roomWith(fmt::format("crusher 8,1 6x5 {}", written)));
        f.step(30);
        EXPECT_EQ(f.hasPlayed("crusher_impact"), isOn) << written;
        if (isOn) continue;
        f.first<Crusher>().onButton(true);
        f.step(30);
        EXPECT_TRUE(f.hasPlayed("crusher_impact")) << written;
    }
}

TEST(FireBarrel, BurnsByTurnsAndHurtsOnlyWhileLit) {
    LevelFixture f(roomWith("fireBarrel 8,5 fireType=rotate onTime=1000 startDelay=1500"));
    auto& barrel = f.first<FireBarrel>();
    const auto isOn = [&] { return barrel.isOn(); };
    f.level().sendSpriteNow(f.hero(), {204, 70});
    // Runs to the first change of phase, so that the next count begins at its start. By then he
    // has dropped on to the barrel, which holds him, and has been hurt once.
    phaseLength(f, isOn);
    EXPECT_EQ(f.hero().box().bottom(), barrel.box().top());
    EXPECT_EQ(f.hero().damageTaken, 1);

    EXPECT_EQ(phaseLength(f, isOn), 29);
    // These frames bring no second hurt and no sound. The sound is heard only in the course of the
    // two phases that follow.
    f.step(60);
    EXPECT_EQ(f.hero().damageTaken, 1);
    EXPECT_FALSE(f.hasPlayed("fire_barrel"));
    EXPECT_EQ(phaseLength(f, isOn), 1);
    EXPECT_EQ(phaseLength(f, isOn), 31);
    EXPECT_TRUE(f.hasPlayed("fire_barrel"));
}

TEST(Laser, KeepsItsTimes) {
    // A time of 500 ms is 15 frames and 2000 ms is 60, and the phase measured is one frame longer
    // in both cases: 16 and 61.
    const struct {
        const char* properties;
        int on;
        int off;
    } cases[] = {{"", 31, 31}, {"laserChangeTime=500", 16, 16}, {"onTime=2000", 61, 2}};
    for (const auto& [properties, on, off] : cases) {
        LevelFixture f(roomWith(std::string("laser 8,1 1x5 ") + properties));
        const auto isOn = [&] { return f.first<Laser>().isOn(); };
        // Stopping on the first dark frame makes the next phase a whole one, so the dark time is
        // measured before the lit one.
        ASSERT_TRUE(f.stepUntil([&] { return !isOn(); }, 100));
        EXPECT_EQ(phaseLength(f, isOn), off) << properties;
        EXPECT_EQ(phaseLength(f, isOn), on) << properties;
    }
}

TEST(Traps, HurtTheHeroWhoRunsIntoThemOnlyAsTheyLook) {
    // Damage and stopping are separate: spikes block him from any side but hurt only on the one
    // they point to, while lasers and retracting spikes let him through. With noStart the
    // retracting spikes stand out, unless extendOnly is given, when they stay in.
    const struct {
        const char* trap;
        int damage;
        bool stopsHim;
    } cases[] = {
        {"laser 6,1 1x5 laserType=alwaysOn", 1, false},
        {"laser 6,1 1x5 startDelay=9000", 0, false},
        {"laser 6,5 2x1 laserType=alwaysOn", 1, false},
        {"spikes 6,5 1x1 direction=left", 1, true},
        {"spikes 6,5 1x1 direction=right", 0, true},
        {"spikes 6,5 1x1 direction=up", 0, true},
        {"retractingSpikes 6,5 2x1 noStart", 1, false},
        {"retractingSpikes 6,4 1x2 noStart direction=left", 1, false},
        {"retractingSpikes 6,5 2x1 offTime=9000", 0, false},
        {"retractingSpikes 6,4 1x2 noStart extendOnly direction=left", 0, false},
    };
    for (const auto& [trap, damage, stopsHim] : cases) {
        LevelFixture f(roomWith(trap));
        runRight(f, 45);
        EXPECT_EQ(f.hero().damageTaken, damage) << trap;
        EXPECT_EQ(f.hero().box().right() <= 144, stopsHim) << trap;
    }
}

TEST(Spikes, HurtFromAboveAndFromBelowAndLetGoOfTheHero) {
    LevelFixture floor(roomWith("spikes 8,5 1x1"));
    floor.level().sendSpriteNow(floor.hero(), {204, 70});
    floor.step(20);
    EXPECT_EQ(floor.hero().damageTaken, 1);
    // He stands on the spikes at 5 * 24 = 120 and, after running off them, on the floor at 144.
    EXPECT_EQ(floor.hero().box().bottom(), 120);
    runRight(floor, 30);
    EXPECT_EQ(floor.hero().box().bottom(), 144);

    // The spikes hang in row 2 with their lower edge at 3 * 24 = 72, so he has to jump to touch
    // them.
    LevelFixture ceiling(roomWith("spikes 2,2 3x1 direction=down"));
    ceiling.key(Key::Apostrophe, KeyPhase::Down);
    ceiling.step(10);
    EXPECT_EQ(ceiling.hero().damageTaken, 1);
}

TEST(RetractingSpikes, ComeOutAgainUnderAStandingHero) {
    LevelFixture f(roomWith("retractingSpikes 8,5 3x1"));
    auto& spikes = f.first<RetractingSpikes>();
    const auto isOut = [&] { return !spikes.collisionDisabled; };
    ASSERT_TRUE(f.stepUntil([&] { return !isOut(); }, 30));
    // He is already standing there when they come out, so the hurt must not depend on his moving
    // into them.
    f.level().sendSpriteNow(f.hero(), {228, 120});
    EXPECT_NEAR(phaseLength(f, isOut), 53, 3);
    EXPECT_NEAR(phaseLength(f, isOut), 50, 3);
    EXPECT_GE(f.hero().damageTaken, 1);
    EXPECT_TRUE(f.hasPlayed("spikes"));
}

TEST(RetractingSpikes, AreSilencedOnlyAtTheStartOfThoseThatExtendOnce) {
    // noSfx has an effect only together with extendOnly. The last case writes it too, but is heard
    // when the short offTime brings the spikes out again.
    const struct {
        const char* spikes;
        bool sounds;
    } cases[] = {
        {"retractingSpikes 8,5 1x1 extendOnly", true},
        {"retractingSpikes 8,5 1x1 extendOnly noSfx", false},
        {"retractingSpikes 8,5 1x1 offTime=100 noSfx=true", true},
    };
    for (const auto& [spikes, sounds] : cases) {
        LevelFixture f(roomWith(spikes));
        f.step(30);
        EXPECT_EQ(f.hasPlayed("spikes"), sounds) << spikes;
    }
}

TEST(RunSpikes, JumpsThroughWallsAndSetsOffWhatItSweeps) {
    // The wall in column 5 stands between the chaser's place and the point where start() puts it.
    // The spikes at column 6 are then already behind it, and those at column 17 lie beyond its
    // reach.
    LevelFixture f(roomWith(R"(runSpikes 1,4 1x2
                               solid block 5,4 1x2
                               retractingSpikes 6,5 1x1 extendOnly noStart name=skipped
                               retractingSpikes 10,5 1x1 extendOnly noStart name=swept
                               retractingSpikes 17,5 1x1 extendOnly noStart name=ahead)"));
    auto& chaser = f.first<RunSpikes>();
    f.level().sendSpriteNow(f.hero(), {360, 120});
    chaser.start(252);
    EXPECT_EQ(chaser.levelPosX(), 204);
    // The hero is moved to a set distance before each single step, so one speed is measured at a
    // time: the further ahead he is, the faster it comes.
    for (const auto& [gap, step] : {std::pair(150, 4.6), {100, 4.2}, {60, 3.2}}) {
        const double x = chaser.levelPosX();
        f.level().sendSpriteNow(f.hero(), {x + gap, 120});
        f.step();
        EXPECT_NEAR(chaser.levelPosX() - x, step, 1e-9);
    }
    f.level().sendSpriteNow(f.hero(), {360, 120});
    f.step(10);
    chaser.stop();
    f.step(120);
    // Spikes that were set off have their collision switched on, so only the swept ones may
    // differ.
    for (const std::string name : {"skipped", "swept", "ahead"})
        EXPECT_EQ(f.level().sprites.named(name)->collisionDisabled, name != "swept") << name;
}

} // namespace
} // namespace dz
