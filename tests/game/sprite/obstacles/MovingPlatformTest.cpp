/*
 * Runs platforms and carts along tracks drawn as text and checks where they halt, what they carry
 * and how they start, fall and return. The table tests build a level with levelWith(), let
 * haltsOf() step it and compare the list of halts with the expected one. The others step until a
 * state is reached and then read hero and mover together. Time is counted in frames, 30 to the
 * second, and a cell is 24 units wide, so both the places and the waits can be worked out from the
 * drawings.
 */
#include "game/sprite/obstacles/Carts.h"
#include "game/sprite/obstacles/FloatingPlatform.h"
#include "game/sprite/obstacles/GrapplePlatform.h"
#include "game/sprite/util/Grapple.h"
#include "support/LevelFixture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sstream>

namespace dz {
namespace {

using State = MovingPlatform::State;

// One stop of a mover. The equality lets whole lists be compared in one check, and GoogleTest
// finds PrintTo by its argument, so a failure shows frames and places instead of raw bytes.
struct Halt {
    Vec2 place;
    int frames = 0;

    friend bool operator==(const Halt&, const Halt&) = default;
    friend void PrintTo(const Halt& halt, std::ostream* out) {
        *out << halt.frames << " frames at " << halt.place.x << "," << halt.place.y;
    }
};
using Halts = std::vector<Halt>;

// A mover that stands this many frames counts as stopped for good, so an ordinary wait in the
// tables has to be shorter.
constexpr int kForGood = 100;

// Where the mover stands still, and for how long, until it has done so `count` times.
Halts haltsOf(LevelFixture& f, const Sprite& mover, std::size_t count) {
    Halts halts;
    int still = 0;
    // The frame limit ends the search for a mover that halts too seldom. The list is then shorter
    // than the expected one and the comparison fails.
    for (int frame = 0; frame < 2000 && halts.size() < count; ++frame) {
        const Vec2 before = mover.levelPos();
        f.step();
        // The count goes up only on a frame without movement. Standing for 30 frames and moving on
        // the next gives a halt of 30; the 100th still frame falls through and is recorded
        // although the mover has not left.
        if (mover.levelPos() == before && ++still < kForGood) continue;
        // When the mover has just left, `before` is still the place where it stood. The exchange
        // sets the count back to zero for the next halt.
        if (still > 0) halts.push_back({before, std::exchange(still, 0)});
    }
    return halts;
}

// The letter M is the mover, and the hero stands out of its way.
std::string levelWith(std::string_view legend, std::string_view rows) {
    // Rows are filled up to the 14 columns of the floor and may not be longer, as the padding is
    // an unsigned difference. The hero's row and the floor come below them, with him in column 12.
    std::string grid;
    std::istringstream lines{std::string(rows)};
    for (std::string row; std::getline(lines, row);)
        grid += row.append(14 - row.size(), '.') + "\n";
    return fmt::format("{}\ngrid\n{}............P.\n##############\nend", legend, grid);
}

// The track fills columns 2 to 8 of row 2, so it runs from x 48 to 216 at height 60. The plain
// platform turns 32 short of either end, at 80 and 184.
constexpr std::string_view kAcross = "..\n..\n..--M----";
// The track fills rows 1 to 7 of column 4, from y 24 to 192 at x 108. The plain platform turns 10
// short, at 34 and 182.
constexpr std::string_view kUpright = "..\n....|\n....|\n....|\n....M\n....|\n....|\n....|";

TEST(TrackMover, HaltsWaitsAndReversesAtBothEnds) {
    // Ends and waits differ by kind. A turnWaitTime of 100 ms gives 3 frames, while the factory
    // platform keeps its 14 even with 9000 written. The end offsets push the turning points
    // outwards: 34 - 6 = 28 at the top and 182 + 4 = 186 at the bottom.
    const struct {
        std::string_view mover, rows;
        Halts halts;
    } cases[] = {
        {"movingPlatform", kAcross, {{{184, 60}, 30}, {{80, 60}, 30}, {{184, 60}, 30}}},
        {"movingPlatform direction=left turnWaitTime=100", kAcross, {{{80, 60}, 3}, {{184, 60}, 3}}},
        {"movingPlatform doNotAllowTurns", kAcross, {{{184, 60}, kForGood}}},
        {"pushCart", kAcross, {{{184, 49}, 30}, {{80, 49}, 30}}},
        {"factoryMovingPlatform turnWaitTime=9000", kAcross, {{{180, 60}, 14}, {{84, 60}, 14}, {{180, 60}, 14}}},
        {"mineMovingPlatform", kAcross, {{{188, 60}, 30}, {{77, 60}, 30}}},
        {"mineMovingPlatform startOffset=0", kAcross, {{{180, 60}, 29}, {{84, 60}, 29}}},
        {"mineMovingPlatformLong", kAcross, {{{189.5, 60}, 45}, {{75.5, 60}, 45}}},
        {"meshMovingPlatform", kAcross, {{{168, 60}, 29}, {{96, 60}, 29}, {{168, 60}, 29}}},
        {"movingPlatform direction=down", kUpright, {{{108, 182}, 29}, {{108, 34}, 29}, {{108, 182}, 29}}},
        {"movingPlatform direction=up upEndOffset=6 downEndOffset=4", kUpright, {{{108, 28}, 29}, {{108, 186}, 29}}},
        {"mineMovingPlatform2 direction=up", kUpright, {{{108, 36}, 29}, {{108, 182}, 29}}},
        {"factoryMovingPlatform direction=up", kUpright, {{{108, 34}, 14}, {{108, 182}, 14}}},
        {"meshMovingPlatform direction=up", kUpright, {{{108, 48}, 29}, {{108, 192}, 29}, {{108, 48}, 29}}},
    };
    for (const auto& each : cases) {
        LevelFixture f(levelWith(fmt::format("legend M {} name=mover alwaysUpdate", each.mover), each.rows));
        // As many halts are collected as the case lists, so what the mover does after the last one
        // is not looked at.
        EXPECT_EQ(haltsOf(f, *f.level().sprites.named("mover"), each.halts.size()), each.halts) << each.mover;
    }
}

TEST(TrackMover, TakesEveryCornerBothWays) {
    for (const char* direction : {"right", "left"}) {
        LevelFixture f(
            levelWith(fmt::format("legend M mineMovingPlatform speed=5 alwaysUpdate direction={}", direction),
                      "..\n.+--M--+\n.|.....|\n.|.....|\n.+-----+"));
        const Sprite& mover = f.first<MovingPlatform>();
        // The corners are the middles of the + cells, and the position must equal one exactly at
        // the end of a frame; running past it within a frame would not count. A mover going left
        // meets them in the opposite order, so it passes other corners before the one waited for.
        for (const Vec2 corner : {Vec2{36, 36}, {180, 36}, {180, 108}, {36, 108}, {36, 36}})
            EXPECT_TRUE(f.stepUntil([&] { return mover.levelPos() == corner; }, 100)) << direction;
    }
}

TEST(TrackMover, HeedsTheMarksOnItsTrack) {
    // The marks change what happens at a place the mover would pass or turn at anyway. Script 5
    // makes the usual end at 184 final, and the water mark cuts the wait there from 30 frames to
    // 1. Script 6 holds the mover at the corner on the way down but not on the way back. With
    // stopAndWait it halts in both directions, at 84.5 going down and at 83 going up, around the
    // cell's middle at 84.
    const struct {
        std::string_view legend, rows;
        Halts halts;
    } cases[] = {
        {"movingPlatform\nlegend * track runs=across script=5", "..\n..--M--*-", {{{184, 36}, kForGood}}},
        {"movingPlatform\nlegend * track runs=across isMineWater", "..\n..-*M--*-", {{{184, 36}, 1}, {{80, 36}, 30}}},
        {"movingPlatform\nlegend * track script=6",
         "..\n..--M-*\n......|\n......|\n......|",
         {{{156, 36}, 59}, {{156, 110}, 29}, {{80, 36}, 30}}},
        {"mineMovingPlatformLong direction=down stopWaitTime=500\nlegend * track runs=upDown stopAndWait",
         ".....|\n.....M\n.....|\n.....*\n.....|\n.....|",
         {{{132, 84.5}, 14}, {{132, 134}, 44}, {{132, 83}, 14}}},
        {"movingPlatform direction=up\nlegend * track runs=upDown script=4",
         "..\n....*\n....|\n....M\n....|",
         {{{108, 34}, kForGood}}},
    };
    for (const auto& each : cases) {
        LevelFixture f(levelWith(fmt::format("legend M {}", each.legend), each.rows));
        EXPECT_EQ(haltsOf(f, f.first<MovingPlatform>(), each.halts.size()), each.halts) << each.legend;
    }
}

TEST(TrackMover, ScriptsCueTheSpritesTheyName) {
    // Stands in for the sprites a track script looks up by name. It writes down its own name and
    // the direction it was given, and does nothing else.
    struct Listener : Sprite {
        Listener(Level& owner, std::string ownName, std::string& cues)
            : Sprite(owner, std::move(ownName), objectAt({}, {1, 1}, 1)), cues_(cues) {}
        void onTrackCue(int direction) override { cues_ += fmt::format("{}:{} ", name, direction); }
        // Shared by all the listeners, so the text also keeps the order in which they were cued.
        std::string& cues_;
    };
    LevelFixture f(levelWith("legend M movingPlatform direction=up\nlegend * track runs=upDown script=2\n"
                             "legend @ track runs=upDown script=4",
                             "....@\n....|\n....*\n....M\n....|"));
    std::string cues;
    for (const char* name :
         {"secretAreaSmokeScript2b", "secretAreaSmokeScript2", "secretAreaSmokeScript3", "pickBotJumper"})
        f.level().spawn<Listener>(name, cues);
    f.step(100);
    // The mark with script 2 cues two sprites, with 1 and then -1, before pickBotJumper gets its
    // cue. The listener ending in 3 stays silent, and a repeated cue would show up as extra text.
    EXPECT_EQ(cues, "secretAreaSmokeScript2:1 secretAreaSmokeScript2b:-1 pickBotJumper:1 ");
}

TEST(TrackMover, CarriesTheHeroRoundALoopAndLetsHimJumpOff) {
    for (const char* kind : {"movingPlatform speed=1.3", "factoryMovingPlatform", "mineMovingPlatform2"}) {
        LevelFixture f(fmt::format(R"(legend M {} isTouchActivated
                                      grid
                                      ..........
                                      ....P.....
                                      ..........
                                      .+--M--+..
                                      .|.....|..
                                      .|.....|..
                                      .+-----+..
                                      ..........
                                      ##########
                                      end)",
                                   kind));
        const auto& mover = f.first<MovingPlatform>();
        ASSERT_TRUE(f.stepUntil([&] { return mover.isOn(); }, 30)) << kind;
        // One more frame lets him settle before his place on the platform is measured.
        f.step();
        const double seat = f.hero().levelPosX() - mover.levelPosX();
        // He is compared with the platform after every frame, so a single frame of lag at a corner
        // is enough to fail. The small tolerance allows for rounding in the summed positions.
        for (int frame = 0; frame < 400; ++frame) {
            f.step();
            ASSERT_NEAR(f.hero().box().bottom(), mover.box().top(), 1e-6) << kind << " in frame " << frame;
            ASSERT_NEAR(f.hero().levelPosX() - mover.levelPosX(), seat, 1e-6) << kind << " in frame " << frame;
        }
        // He jumps while the platform is rising, when it comes after him. He still has to get 20
        // clear of it in 5 frames, and its speed must not stay with him.
        ASSERT_TRUE(f.stepUntil([&] { return mover.vy < 0; }, 400));
        f.hero().jump();
        f.step(5);
        EXPECT_LT(f.hero().box().bottom(), mover.box().top() - 20) << kind;
        EXPECT_EQ(f.hero().baseSpeedY, 0);
    }
}

TEST(TrackMover, ADelayedTouchStartsItsWholeGroup) {
    // Only the first platform lies under the hero. The fellow shares its group and has to start
    // without a touch, while the two in group b show that other groups are left alone.
    LevelFixture f(
        R"(legend M movingPlatform name=touched isTouchActivated isTouchActivatedDelayed startWaitTime=1000 mpGroupName=a
                      legend N movingPlatform name=fellow isTouchActivated mpGroupName=a
                      legend Q movingPlatform name=stranger isTouchActivated mpGroupName=b
                      legend R movingPlatform name=other isTouchActivated mpGroupName=b
                      grid
                      ..........
                      ...P......
                      ..........
                      ..........
                      ..........
                      .--M-----.
                      .---N----.
                      .--Q-----.
                      .------R-.
                      end)");
    const auto isOn = [&](const char* name) { return f.level().sprites.named<MovingPlatform>(name)->isOn(); };
    ASSERT_TRUE(f.stepUntil([&] { return f.hero().isOnMovingPlatform; }, 30));
    // A startWaitTime of 1000 ms is 30 frames: after 29 nothing may run, and the next frame starts
    // both members together.
    f.step(29);
    EXPECT_FALSE(isOn("touched") || isOn("fellow"));
    f.step();
    EXPECT_TRUE(isOn("touched") && isOn("fellow"));
    EXPECT_FALSE(isOn("stranger"));
}

TEST(TrackMover, OnlySolidSidesStopTheHero) {
    for (const auto& [kind, isSolid] : {std::pair{"movingPlatform", false}, {"factoryMovingPlatform", true}}) {
        // The platform lies in the hero's own row, so he walks into its side instead of landing on
        // it.
        LevelFixture f(fmt::format("legend M {} isTouchActivated\ngrid\n.P..-M--......\n##############\nend", kind));
        f.hero().right();
        f.step(40);
        // A solid side stops him exactly at its edge. Without one he has to be well past it after
        // the same 40 frames, which the next check covers.
        EXPECT_EQ(f.hero().box().right() == f.first<MovingPlatform>().box().left(), isSolid) << kind;
        EXPECT_EQ(f.hero().levelPosX() > 180, !isSolid) << kind;
    }
}

TEST(TrackMover, FallsOffAnOpenTrackAndStartsAgainOrIsGone) {
    // The track fills columns 1 to 4 and ends open at x 120. The mover leaves it and begins to
    // fall at 132.
    const auto source = [](std::string_view more) {
        return levelWith(fmt::format("legend - track runs=across open\nlegend M movingPlatform alwaysUpdate {}", more),
                         "..\n.--M-");
    };
    LevelFixture f(source(""));
    const auto& mover = f.first<MovingPlatform>();
    // The second round shows that a restart resets everything the fall changed. The same reference
    // serves for both, since the platform is hidden and reused, not replaced.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(f.stepUntil([&] { return mover.state() == State::Falling; }, 60));
        EXPECT_EQ(mover.levelPos(), (Vec2{132, 36}));
        ASSERT_TRUE(f.stepUntil([&] { return mover.state() == State::Hidden; }, 90));
        ASSERT_TRUE(f.stepUntil([&] { return mover.state() == State::Running; }, 30));
        EXPECT_EQ(mover.levelPos(), (Vec2{80, 36}));
    }

    LevelFixture once(source("noRespawn"));
    // These are the 60 + 90 frames allowed above for reaching the end and falling out of sight.
    once.step(150);
    EXPECT_EQ(once.count<MovingPlatform>(), 0U);
}

// Track and floor both end at x 240, so the cart runs off into a gap. The floor's top is at 120,
// and deathLine lies far below it.
constexpr std::string_view kCartLevel = R"(levelSettings deathLine=1000
                                           legend - track runs=across look=rail open
                                           legend M mineCart alwaysUpdate
                                           grid
                                           ................
                                           ................
                                           ....P...........
                                           ................
                                           ..-M------......
                                           ##########......
                                           end)";

// The hero starts on the cart's right wall, which does not set it off.
void stepIntoCart(LevelFixture& f) {
    // A failed ASSERT leaves only this helper, not the test that called it. On return left() is
    // still in force, so the callers stop the hero before their next move.
    const auto& cart = f.first<MineCart>();
    f.step(10);
    ASSERT_EQ(f.hero().box().bottom(), cart.levelPosY() - 3.5);
    ASSERT_FALSE(cart.isOn());
    f.hero().left();
    ASSERT_TRUE(f.stepUntil([&] { return cart.isOn(); }, 30));
}

TEST(MineCart, HoldsTheHeroUntilHeJumpsOut) {
    LevelFixture f(kCartLevel, {.playsStartScript = false});
    const auto& cart = f.first<MineCart>();
    stepIntoCart(f);
    f.step(15);
    EXPECT_EQ(cart.sequence(), "onRight");
    // He is still told to walk left here, yet the cart holds him exactly at its middle.
    EXPECT_EQ(f.hero().levelPosX(), cart.levelPosX());
    EXPECT_TRUE(f.hero().isInMineCart && f.hero().isOnMineCart);

    f.hero().stop();
    f.hero().jump();
    f.step(35);
    EXPECT_FALSE(f.hero().isRidingCart());
    EXPECT_EQ(f.hero().box().bottom(), 120);
}

TEST(MineCart, DropsItsRiderWhenItHasFallenAndComesBackWhole) {
    LevelFixture f(kCartLevel, {.playsStartScript = false});
    const auto& cart = f.first<MineCart>();
    stepIntoCart(f);
    f.hero().stop();
    ASSERT_TRUE(f.stepUntil([&] { return cart.state() == State::Hidden; }, 200));
    EXPECT_FALSE(f.hero().isRidingCart());
    f.step(5);
    EXPECT_GT(f.hero().box().bottom(), cart.box().top());

    // From the side its wall stops him, and does not start it.
    f.level().sendSpriteNow(f.hero(), {200, 96});
    ASSERT_TRUE(f.stepUntil([&] { return cart.state() == State::Waiting; }, 40));
    // He was put down at x 200, to the right of the waiting cart, so he walks against the outer
    // face of its right wall, 22 from the cart's middle.
    f.hero().left();
    f.step(40);
    EXPECT_EQ(f.hero().box().left(), cart.levelPosX() + 22);
    EXPECT_FALSE(cart.isOn());
}

TEST(GrapplePlatform, TakesItsZoneAndASwingingHeroAlong) {
    // The ground covers only columns 0 to 2. Once the platform has moved on, the hero can stay
    // near it only by hanging from it.
    LevelFixture f(R"(legend M mineMovingPlatformGrappleAnchor speed=1 trigger=zone
                      grid
                      ....................
                      ..-M--------------..
                      ....................
                      ....................
                      ....................
                      ....................
                      ....................
                      ....................
                      ..P.................
                      ###.................
                      ....................
                      end
                      grappleTrigger 0,1 8x8 name=zone)");
    const auto& platform = f.first<GrapplePlatform>();
    const auto& zone = f.first<GrappleTrigger>();
    f.give(Ability::Grapple);
    // He must be in the air and inside the zone when the button is pressed, hence the 8 frames
    // between jump and shot.
    f.hero().jump();
    f.step(8);
    f.hero().onItemButton(ButtonPhase::Pressed, false);
    f.step(200);
    EXPECT_EQ(zone.anchor->levelPos, (platform.levelPos() + Vec2{0, 13}));
    // The distance stays at 22 after 200 frames, so the zone has travelled with the platform.
    EXPECT_EQ(zone.levelPosX() - platform.levelPosX(), 22);
    EXPECT_TRUE(f.hero().isAttached);
    EXPECT_NEAR(f.hero().levelPosX(), platform.levelPosX(), 100);
}

TEST(MovingPlatformSpawner, FeedsItsGroupWithPlatformsThatLeaveAtTheBottom) {
    // The five drawn rows, the hero's row and the floor make 7 rows of 14, which the updater
    // covers completely.
    LevelFixture f(levelWith("legend | track runs=upDown open\nlegend M mpSpawn updateGroupName=lift",
                             "....|\n....M\n....|\n....|\n....|") +
                   "\ngroupUpdater 0,0 14x7 groupName=lift");
    ASSERT_TRUE(f.stepUntil([&] { return f.count<MovingPlatform>() == 1; }, 90));
    // A handle turns false when its sprite is gone. A plain reference would dangle once the first
    // platform has left.
    const Handle<MovingPlatform> first = f.first<MovingPlatform>();
    f.step(20);
    EXPECT_EQ(first->levelPos(), (Vec2{108, 26 + 20 * 2.5}));
    f.step(57);
    // The first platform may leave at about this time, and the test does not fix the frame. The
    // expected count therefore depends on the handle; what is fixed is that the 78th frame adds
    // one.
    EXPECT_EQ(f.count<MovingPlatform>(), first ? 1U : 0U);
    f.step();
    EXPECT_EQ(f.count<MovingPlatform>(), first ? 2U : 1U);
    f.step(60);
    EXPECT_FALSE(first);
}

TEST(FloatingPlatform, RisesAndSinksWithItsLavaAndTheHeroOnIt) {
    LevelFixture f(R"(grid
                      ........
                      ........
                      ........
                      ...P....
                      ........
                      ........
                      ........
                      ........
                      end
                      floatingPlatform 3,6 lavaSprite=lava
                      wind @0,300 name=lava
                      grid 0,13
                      .
                      end)");
    // The lava is a named wind object, since the raft is tested only against the position of the
    // sprite it names.
    Sprite& lava = *f.level().sprites.named("lava");
    const auto& raft = f.first<FloatingPlatform>();
    f.step(20);
    for (int frame = 0; frame < 60; ++frame) {
        // The lava moves before the step, so the raft has to follow in the same frame. It climbs
        // 30 * 1.7 = 51 and then sinks 30 * 2.3 = 69, and the hero must neither sink into the raft
        // nor hang above it.
        lava.placeAt(lava.levelPos() + Vec2{0, frame < 30 ? -1.7 : 2.3});
        f.step();
        ASSERT_NEAR(raft.levelPosY(), lava.levelPosY() - 162, 1e-6);
        ASSERT_NEAR(f.hero().box().bottom(), raft.box().top(), 1e-6) << frame;
    }
}

} // namespace
} // namespace dz
