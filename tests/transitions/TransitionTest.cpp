/*
 * Runs the screen transitions and the loading screen frame by frame on the test app and judges
 * them by the pixels drawn, the frames taken and what stays on the stage. A test starts one, steps
 * the app until the completion callback sets a flag, and so checks length and end state together.
 * The object under test sits in an Owned, which lets a test destroy it midway.
 */
#include "transitions/Transition.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "support/TestApp.h"
#include "ui/Loading.h"
#include "util/Sfx.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dz {
namespace {

struct TransitionTest : testing::Test, TestApp {
    TransitionTest() : TestApp("small") {}

    // Only the low 24 bits of a pixel are compared, so its top byte has no say. The result runs
    // from 0 to 1.
    double blackShare() {
        const auto& pixels = runtime.display().draw().pixels;
        const auto black =
            std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == 0; });
        return static_cast<double>(black) / static_cast<double>(pixels.size());
    }
    // The flag is taken by reference because a callback sets it during step(); one that stays
    // false gives 100.
    int framesUntil(const bool& isDone) {
        int frames = 0;
        for (; !isDone && frames < 100; ++frames)
            step();
        return frames;
    }

    Owned<Transition> transition;
};

TEST_F(TransitionTest, EachKindCoversOrUncoversTheWholeScreenInItsTime) {
    using enum TransitionKind;
    // Covers the screen with something other than black, so that an uncovered screen counts as 0.
    runtime.stage().add<RectShape>(app.edges().center(), app.edges().size());
    const struct {
        TransitionKind kind;
        double blackAtEnd;
        int frames;
    } cases[] = {{BlackFillFromSides, 1, 12},  {BlackFillFromTop, 1, 22}, {BlackFillToCenter, 1, 22},
                 {FadeToBlack, 1, 15},         {UnfadeBlack, 0, 12},      {UnfillBlackFromCenter, 0, 22},
                 {UnfillBlackFromSides, 0, 12}};
    for (const auto& [kind, blackAtEnd, frames] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        bool isDone = false;
        transition.emplace(app, kind, [&] { isDone = true; }).start();
        EXPECT_EQ(blackShare(), 1 - blackAtEnd);
        EXPECT_EQ(framesUntil(isDone), frames);
        EXPECT_EQ(blackShare(), blackAtEnd);
    }
}

TEST_F(TransitionTest, ADestroyedOneLeavesNothingRunning) {
    transition.emplace(app, TransitionKind::BlackFillToCenter, [] { FAIL(); }).start();
    step(3);
    transition.reset();
    wait(1000);
    EXPECT_EQ(runtime.stage().childCount(), 0u);
}

TEST_F(TransitionTest, TheLoadingScreenLetsItsOwnerWorkAndThenLeaves) {
    bool isDone = false;
    std::string trace;
    const auto noteSounds = [&] { trace += app.sfx().play(Sound::Jump) ? "loaded " : "silent "; };
    Owned<Loading> loading;
    loading.emplace(app, [&] { isDone = true; }).start({noteSounds, noteSounds});
    EXPECT_EQ(framesUntil(isDone), 45 + 15);
    // The sound gets loaded between the two jobs: the first finds it silent, the second can play
    // it.
    EXPECT_EQ(trace, "silent loaded ");
    EXPECT_FALSE(loading);
    EXPECT_EQ(runtime.stage().childCount(), 0u);
}

} // namespace
} // namespace dz
