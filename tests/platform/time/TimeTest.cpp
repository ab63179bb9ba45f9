/*
 * Steps a simulated runtime frame by frame and checks when timers, tweens and frame listeners call
 * back, and that a seeded Random repeats itself. Many callbacks add one letter to a shared string,
 * so a single comparison shows which ran, how often and in what order.
 */
#include "platform/display/Group.h"
#include "platform/time/Random.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <vector>

namespace dz {
namespace {

struct TimeTest : testing::Test, TestRuntime {
    Group& node = runtime.stage().add<Group>();
    std::string heard;

    Callback say(char letter) {
        return [this, letter] { heard += letter; };
    }
};

TEST_F(TimeTest, ASecondIsThirtyFramesFromAnyFrame) {
    runtime.step(1e8);
    int fired = 0;
    for (int i = 0; i < 300; ++i) {
        // Adds 1 only if the timer fires exactly 30 frames after its own start; one at 29 or 31
        // leaves the sum short of 300.
        node.after(1000, [&, start = runtime.frameCount()] { fired += runtime.frameCount() - start == 30; });
        step();
    }
    step(30);
    EXPECT_EQ(fired, 300);
}

TEST_F(TimeTest, TimersFireByDueTimeThenAgeAndCatchUp) {
    node.after(25, say('a'));
    node.every(10, say('r'), 5);
    node.after(20, [&] { node.after(0, say('n')); });
    node.after(20, say('b'));
    // A frame is 1000 / 30 = 33.3 ms, so this one covers r at 10, r and b at 20, a at 25 and r at
    // 30. At 20 the repeating timer still goes before b, as its age counts from its creation. The
    // zero timer made inside a callback waits for the next frame.
    step();
    EXPECT_EQ(heard, "rrbar");
    step(5);
    EXPECT_EQ(heard, "rrbarnrr");
    EXPECT_EQ(runtime.timers().pendingCount(), 0U);
}

TEST_F(TimeTest, ATimerResumedByAnotherFiresInTheSameFrameWhenDue) {
    Timer paused = node.after(0, say('p'));
    paused.pause();
    node.after(0, [&] {
        heard += 'r';
        paused.resume();
    });
    step();
    EXPECT_EQ(heard, "rp");
}

// Timers that fall due together cost a few steps each, not one for every timer that fires before them.
TEST_F(TimeTest, ManyTimersDueTogetherFireByAgeAtLittleCost) {
    constexpr std::size_t kTimers = 20000;
    std::vector<std::size_t> fired;
    for (std::size_t i = 0; i < kTimers; ++i)
        node.after(100, [&fired, i] { fired.push_back(i); });
    const std::clock_t before = std::clock();
    // 100 ms is due on the third frame; the fourth is a margin. Walking past every earlier timer
    // would take about 20000 * 20000 / 2 = 200 million steps.
    step(4);
    const double seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    ASSERT_EQ(fired.size(), kTimers);
    EXPECT_TRUE(std::is_sorted(fired.begin(), fired.end()));
    EXPECT_LT(seconds, 0.5);
}

// A frame looks at the timers that fall due in it: many that wait for later cost nothing while they wait.
TEST_F(TimeTest, ManyTimersWaitingForLaterCostNothingAFrame) {
    constexpr int kTimers = 100000;
    int fired = 0;
    for (int i = 0; i < kTimers; ++i)
        node.after(60000, [&fired] { ++fired; });
    node.every(0, say('f'), 300);
    const std::clock_t before = std::clock();
    step(300);
    const double seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    EXPECT_EQ(heard, std::string(300, 'f'));
    EXPECT_EQ(fired, 0);
    EXPECT_LT(seconds, 0.2);
    EXPECT_EQ(runtime.timers().pendingCount(), static_cast<std::size_t>(kTimers));
}

TEST_F(TimeTest, PausedTimeDoesNotCount) {
    Timer timer = node.after(100, say('t'));
    Tween tween = node.tween(node, {.time = 100, .x = 30, .onComplete = say('w')});
    step();
    timer.pause();
    tween.pause();
    step(10);
    timer.resume();
    tween.resume();
    step();
    EXPECT_EQ(heard, "");
    // Two frames have counted, 66.7 of the 100 ms, which puts x at 30 * 2 / 3 = 20.
    EXPECT_NEAR(node.x, 20, 1e-9);
    step();
    EXPECT_EQ(heard, "tw");
}

TEST_F(TimeTest, ATweenWaitsEasesAndEndsExactly) {
    node.x = 0.7;
    node.tween(node, {.time = 200, .delay = 100, .x = 0.1, .alpha = 0, .easing = easing::inQuad});
    step(3);
    EXPECT_DOUBLE_EQ(node.x, 0.7);
    step(3);
    // Three frames of delay and three of movement reach half of the 200 ms; inQuad turns 0.5 into
    // 0.25, so alpha has gone from 1 to 0.75.
    EXPECT_NEAR(node.alpha(), 0.75, 1e-9);
    step(3);
    EXPECT_EQ(node.x, 0.1);
    EXPECT_EQ(node.alpha(), 0);
}

TEST_F(TimeTest, CallbacksMayDestroyTheirOwnerAndSilenceTheRest) {
    auto& other = runtime.stage().add<Group>();
    node.every(1, [&] {
        node.destroy();
        node.after(0, say('x'));
        // Runs after the owner's end, so the callback's captures must outlive the destroy. A 1 ms
        // timer could catch up some 33 times in a frame; the single t shows that it stops at once.
        heard += 't';
    });
    node.tween(other, {.time = 0, .onComplete = say('x')});
    other.tween(node, {.time = 0, .onComplete = say('x')});
    other.tween(other, {.time = 0, .onComplete = [&] { other.destroy(); }});
    other.tween(other, {.time = 0, .onComplete = say('x')});
    step(3);
    EXPECT_EQ(heard, "t");
    EXPECT_EQ(runtime.tweens().runningCount(), 0U);
}

TEST_F(TimeTest, FrameListenersMayComeAndGoDuringAFrame) {
    FrameListener late(node.scope(), runtime.enterFrame, say('l'));
    FrameListener dropped(node.scope(), runtime.enterFrame, say('d'));
    FrameListener first(node.scope(), runtime.enterFrame, [&] {
        heard += 'f';
        late.attach();
        dropped.detach();
    });
    first.attach();
    dropped.attach();
    step(3);
    // By frame: f, then fl, then fl. A listener attached during a frame waits for the next,
    // attaching it again does not double it, and one detached before its turn is not called.
    EXPECT_EQ(heard, "fflfl");
}

TEST(RuntimeTest, TearsDownWithOwnersLeftInItsCallbacks) {
    Handle<Mortal> watched;
    {
        TestRuntime world;
        // Declared after the world, so this pointer goes first and the two callbacks alone then
        // hold the owner of the object they are tied to. The runtime's teardown has to break that
        // ring.
        auto owner = std::make_shared<Owned<Mortal>>();
        watched = owner->emplace(world.runtime);
        watched->after(1000, [owner] {});
        world.runtime.enterFrame.connect(watched->scope(), [owner] {});
    }
    EXPECT_FALSE(watched);
}

TEST(RandomTest, ReachesBothEndsAndRepeatsWithItsSeed) {
    Random random(7);
    Random twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int number = random.between(-2, 2);
        ASSERT_EQ(number, twin.between(-2, 2));
        seen.insert(number);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

} // namespace
} // namespace dz
