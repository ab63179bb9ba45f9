/*
 * Checks the dialogue box: its opening and closing, the typing of lines, the turning of pages and
 * the hooks that run on the way. Time passes through update(), which updates the box and then
 * steps the app, while FakeControls stands for the jump button and keeps the callback that the box
 * hands it. The exact frame counts are part of what is tested.
 */
#include "ui/TextBox.h"

#include "platform/display/Group.h"
#include "support/TestApp.h"
#include "ui/DialogueControls.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

struct FakeControls : DialogueControls {
    void overrideJumpPress(Callback callback) override { onPress = std::move(callback); }
    void fadeInJump(bool) override { isJumpShown = true; }
    void fadeOutJump() override { isJumpShown = false; }
    // Calls a copy, since the callback may replace onPress while it is still running.
    void press() { Callback{onPress}(); }

    Callback onPress = [] {};
    bool isJumpShown = false;
};

struct TextBoxTest : testing::Test, TestApp {
    TextBoxTest() { open(); }

    static LocalizedDialogue say(const std::string& pages) { return parseDialogues("[x]\n" + pages, "test").at("x"); }
    void open() {
        box.emplace(app, TextBoxOptions{Speaker::Maelis}).show();
        update(20);
    }
    // Looks at the box anew on each frame, because a callback may have destroyed it in the one
    // before.
    void update(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (box) box->update();
            step();
        }
    }

    // Declared ahead of the box, so it is destroyed after the box that was handed it.
    FakeControls controls;
    Owned<TextBox> box;
};

TEST_F(TextBoxTest, OpensAndClosesInSevenFrames) {
    int shown = 0, hidden = 0;
    box.emplace(app).show([&] { ++shown; });
    update(6);
    EXPECT_FALSE(box->isOpen());
    update(1);
    EXPECT_TRUE(box->isOpen());
    EXPECT_EQ(shown, 0);
    update(10);
    EXPECT_EQ(shown, 1);
    box->show([&] { ++shown; });
    update(1);
    EXPECT_EQ(shown, 2);

    box->hide([&] { ++hidden; });
    // A second hide during the first is dropped along with its callback: hidden ends at 1, not 11.
    box->hide([&] { hidden += 10; });
    update(6);
    EXPECT_EQ(hidden, 0);
    update(1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(TextBoxTest, TypesAPieceAFrameAndTurnsOnePageAPress) {
    // The first piece is typed by write() itself. A colour tag goes with the letter after it, so
    // "{blue}B" is one piece and takes one frame.
    box->write(say("en: A{blue}BC | D\nen: E\nen: F"), controls);
    EXPECT_EQ(box->lineText(1), "A");
    update(1);
    EXPECT_EQ(box->lineText(1), "A{blue}B");
    box->onPause();
    update(5);
    EXPECT_EQ(box->lineText(1), "A{blue}B");
    box->onUnpause();
    // Unpausing types a piece at once, without waiting for a frame.
    EXPECT_EQ(box->lineText(1), "A{blue}BC");
    update(1);
    EXPECT_EQ(box->lineText(2), "D");
    EXPECT_FALSE(controls.isJumpShown);
    update(1);
    EXPECT_TRUE(controls.isJumpShown);

    controls.press();
    // The second press follows too soon to leave page E, so F is not reached yet.
    controls.press();
    EXPECT_EQ(box->lineText(1) + box->lineText(2), "E");
    for (int i = 0; i < 3; ++i) {
        update(2);
        controls.press();
    }
    EXPECT_EQ(box->lineText(1), "F");
    EXPECT_FALSE(controls.isJumpShown);
}

TEST_F(TextBoxTest, ASingleLineTakesOverFromADialogueAndWaitsForNoPress) {
    box->writeBox(say("en: A\nen: BCD").pagesIn(Language::English), 2, controls);
    int typed = 0;
    box->writeLine(3, "EF", [&] { ++typed; });
    update(10);
    EXPECT_EQ(box->lineText(1) + box->lineText(3), "BEF");
    EXPECT_EQ(typed, 1);
    EXPECT_FALSE(controls.isJumpShown);
}

TEST_F(TextBoxTest, HooksRunInOrderAndAPageHandlerEndsTheDialogue) {
    std::string trace;
    LocalizedDialogue dialogue = say("en: A\nen: NEVER");
    for (int line = 1; line <= 3; ++line) {
        dialogue.onLineStart(1, line, [&trace, line] { trace += "<" + std::to_string(line); });
        dialogue.onLineComplete(1, line, [&] { trace += '>'; });
    }
    box->write(dialogue.onPageComplete(1, [&] { trace += '!'; }), controls);
    EXPECT_EQ(trace, "<1");
    update(1);
    controls.press();
    EXPECT_EQ(trace, "<1><2><3>");
    update(5);
    EXPECT_EQ(trace, "<1><2><3>!");
    EXPECT_EQ(box->lineText(1), "A");
}

TEST_F(TextBoxTest, AnyOfItsCallbacksMayDestroyIt) {
    const Callback destroy = [this] { box.reset(); };
    const Callback scripts[] = {
        [&] { box->write(say("en: A").onComplete(destroy), controls); },
        [&] { box->write(say("en: A | B").onLineStart(1, 2, destroy), controls); },
        [&] { box->write(say("en: A").onLineComplete(1, 3, destroy), controls); },
        [&] { box->show(destroy); },
        [&] { box->hide(destroy); },
    };
    // The scripts call back at different moments: in the call itself, on a later frame or after a
    // press. Updating on both sides of one press reaches them all; hiding alone needs seven
    // frames.
    for (const Callback& script : scripts) {
        open();
        box->write({}, controls);
        script();
        update(3);
        controls.press();
        update(10);
        EXPECT_FALSE(box);
        EXPECT_EQ(runtime.stage().childCount(), 0u);
    }
}

} // namespace
} // namespace dz
