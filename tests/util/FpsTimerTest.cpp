/*
 * Checks that durations in milliseconds become whole frames at 30 a second, and that timers fire
 * on the right update. A bare FpsTimer is driven by calling update by hand. TimerSlot owns a timer
 * that its own callback may replace or cancel.
 */
#include "util/FpsTimer.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

TEST(FpsTimer, RoundsUpToWholeFrames) {
    // 100 ms gives (300 + 99) / 100 = 3 frames, while 34 ms gives 201 / 100 = 2, as a started
    // frame counts whole.
    for (int milliseconds = 0; milliseconds <= 20000; ++milliseconds)
        ASSERT_EQ(framesIn(milliseconds), (3 * milliseconds + 99) / 100) << milliseconds;
}

TEST(FpsTimer, CountsTheGivenFramesAndFiresAtTheFirstUpdateForNone) {
    for (const int frames : {-2, 0, 1, 2, 45}) {
        int firedAt = 0;
        FpsTimer timer(FpsTimer::Frames{frames}, [&] { firedAt = timer.currentFrame(); });
        while (!timer.isCompleted())
            timer.update();
        EXPECT_EQ(firedAt, std::max(frames, 1)) << frames;
    }
}

TEST(TimerSlot, FiresAtItsFrameOnceOrAgainAndAgain) {
    std::vector<int> once, repeating, instant;
    int frame = 0;
    TimerSlot slots[3];
    slots[0].start(100, [&] { once.push_back(frame); });
    slots[1].startRepeating(100, [&] { repeating.push_back(frame); });
    slots[2].start(0, [&] { instant.push_back(frame); });
    for (frame = 1; frame <= 10; ++frame) {
        for (TimerSlot& slot : slots)
            slot.update();
        EXPECT_EQ(slots[0].isRunning(), frame < 3);
        // The timer is still held in frame 3, where it fires, and let go by the update of frame 4.
        EXPECT_EQ(slots[0].holdsTimer(), frame <= 3);
    }
    EXPECT_THAT(once, testing::ElementsAre(3));
    EXPECT_THAT(repeating, testing::ElementsAre(3, 6, 9));
    EXPECT_THAT(instant, testing::ElementsAre(1));
}

TEST(TimerSlot, CanBeRefilledOrEmptiedFromItsOwnCallback) {
    TimerSlot slot;
    std::string trace;
    // Refilling the slot must not free the running callback, which reads its captured word
    // afterwards.
    slot.start(1, [&, word = std::string(40, 'a')] {
        slot.startRepeating(1, [&] {
            slot.cancel();
            trace += 'b';
        });
        trace += word[0];
    });
    slot.update();
    EXPECT_EQ(trace, "a");
    EXPECT_TRUE(slot.isRunning());
    slot.update();
    slot.update();
    EXPECT_EQ(trace, "ab");
}

TEST(FpsTimer, CompletesEarlyOnceAndNeverAfterBeingDestroyed) {
    int firings = 0;
    FpsTimer early(1000, [&] { ++firings; });
    early.complete();
    early.complete();
    FpsTimer destroyed(1, [&] { ++firings; });
    destroyed.destroy();
    // Updating after destroy must neither fire nor count as completion.
    destroyed.update();
    EXPECT_EQ(firings, 1);
    EXPECT_TRUE(early.isCompleted());
    EXPECT_FALSE(destroyed.isCompleted());
}

} // namespace
} // namespace dz
