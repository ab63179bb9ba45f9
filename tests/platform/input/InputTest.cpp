/*
 * Drives the input system with posted touches and keys and checks who hears them and in what
 * order. Listeners append letters to one shared string, and the touch helper posts an event, runs
 * a step and hands back what was noted, so an expected string such as "apbzg" is an order of
 * delivery. The cases cover handling, taps, clipping, focus, single touch, modal overlays, the
 * Back key and captures.
 */
#include "platform/input/Input.h"

#include "platform/display/Display.h"
#include "platform/display/Shapes.h"
#include "platform/scenes/SceneManager.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

constexpr Vec2 kSpot{50, 50};
constexpr Vec2 kElsewhere{300, 300};

struct InputTest : testing::Test, TestRuntime {
    Input& input = runtime.input();
    Group& stage = runtime.stage();
    Scope scope;
    std::string heard;

    // Touches are noted by the letter, taps by the letter and a mark.
    template <class T>
    T& listenTo(T& node, char letter) {
        node.touched().connect(scope, [this, letter](TouchEvent&) { heard += letter; });
        // The braces append two characters, so a tap on 'a' reads "a!".
        node.tapped().connect(scope, [this, letter](TapEvent&) { heard += {letter, '!'}; });
        return node;
    }
    Node& button(Group& group, char letter) { return listenTo(group.add<HitRect>(kSpot, Size{20, 20}), letter); }

    std::string touch(TouchPhase phase, Vec2 position = kSpot, int id = 1) {
        input.postTouch(id, phase, position);
        step();
        // Takes the notes and leaves the string empty, so each call returns only what was heard
        // since the last one.
        return std::exchange(heard, {});
    }
};

TEST_F(InputTest, TouchesGoFrontToBackUntilHandledAndTapsGoSeparately) {
    button(stage, 'z');
    auto& panel = listenTo(stage.add<Group>(), 'p');
    Node& middle = button(panel, 'b');
    button(panel, 'a');
    input.touched.connect(scope, [&](TouchEvent&) { heard += 'g'; });
    // Later children lie in front: a comes before b. The panel is heard once, right after the
    // first of its children, and the listener on the input itself comes last.
    EXPECT_EQ(touch(TouchPhase::Began), "apbzg");
    middle.touched().connect(scope, [](TouchEvent& event) { event.isHandled = true; });
    // Handling at b keeps the touch from z and g, yet z still gets its tap.
    EXPECT_EQ(touch(TouchPhase::Ended), "apba!p!b!z!");

    panel.isVisible = false;
    EXPECT_EQ(touch(TouchPhase::Began), "zg");
    EXPECT_EQ(touch(TouchPhase::Moved, kElsewhere), "g");
    EXPECT_EQ(touch(TouchPhase::Ended), "zg") << "a drag is no tap";
}

TEST_F(InputTest, HitsFollowTurnsAndClipping) {
    auto& window = stage.add<Container>(Size{100, 10});
    window.setPosition(kSpot);
    window.rotation = 90;
    // The shape covers both points below, so only the clipping of the window decides. Turned by 90
    // degrees, the window of 100 by 10 is tall instead of wide: 40 below its position is inside,
    // 40 to the right is outside.
    listenTo(window.add<RectShape>(Vec2{}, Size{500, 500}), 'a');
    EXPECT_EQ(touch(TouchPhase::Began, {50, 90}), "a");
    EXPECT_EQ(touch(TouchPhase::Began, {90, 50}), "");
}

TEST_F(InputTest, FocusHoldsOneFingerUntilItLifts) {
    button(stage, 'b');
    Node& front = button(stage, 'a');
    touch(TouchPhase::Began);
    input.setFocus(front, 1);
    EXPECT_EQ(touch(TouchPhase::Moved, kElsewhere), "a");
    // The second finger is not bound by the focus of the first and reaches both buttons.
    EXPECT_EQ(touch(TouchPhase::Began, kSpot, 2), "ab");
    EXPECT_EQ(touch(TouchPhase::Ended, kElsewhere), "a");
    // The same finger finds nothing here once it has lifted, since its focus went with it.
    EXPECT_EQ(touch(TouchPhase::Began, kElsewhere), "");
}

TEST_F(InputTest, WithoutMultitouchASecondFingerIsIgnoredUntilItLifts) {
    button(stage, 'a');
    input.setMultitouch(false);
    EXPECT_EQ(touch(TouchPhase::Began), "a");
    EXPECT_EQ(touch(TouchPhase::Began, kSpot, 2), "");
    EXPECT_EQ(touch(TouchPhase::Ended), "aa!");
    // The first finger is gone by now, but the second began while it was down and stays ignored
    // until its own end.
    EXPECT_EQ(touch(TouchPhase::Moved, kSpot, 2), "");
    EXPECT_EQ(touch(TouchPhase::Ended, kSpot, 2), "");
    EXPECT_EQ(touch(TouchPhase::Began, kSpot, 2), "a");
}

TEST_F(InputTest, AListenerMayReplaceThePanelWithoutTappingTheNewOne) {
    button(stage, 'b');
    button(stage, 'a').touched().connect(scope, [&](TouchEvent& event) {
        if (event.phase != TouchPhase::Ended) return;
        // This destroys the very node whose listener is running. Neither b behind it nor the new
        // button may hear the rest of this touch, nor may a tap follow.
        stage.destroyChildren();
        button(stage, 'n');
    });
    touch(TouchPhase::Began);
    EXPECT_EQ(touch(TouchPhase::Ended), "a");
}

TEST_F(InputTest, OnlyAModalOverlayShieldsTheScene) {
    SceneManager& scenes = runtime.scenes();
    for (const char* name : {"scene", "overlay"})
        scenes.define(name, [&] { return std::make_unique<Scene>(runtime); });
    scenes.gotoScene("scene");
    button(scenes.current()->view(), 's');
    for (const bool isModal : {true, false}) {
        scenes.showOverlay("overlay", {}, isModal);
        button(scenes.overlay()->view(), 'o');
        // A button left over from the first overlay would add a second o, so showing the overlay
        // again must bring a fresh view.
        EXPECT_EQ(touch(TouchPhase::Began), isModal ? "o" : "os");
    }
}

TEST_F(InputTest, BackLeavesUnlessHandled) {
    // Only the release is marked as handled, and that alone is enough to keep the runtime from
    // exiting.
    input.keyed.connect(scope, [](KeyEvent& event) { event.isHandled = event.phase == KeyPhase::Up; });
    press(Key::Back);
    EXPECT_FALSE(runtime.isExitRequested());
    scope.clear();
    press(Key::Back);
    EXPECT_TRUE(runtime.isExitRequested());
}

TEST_F(InputTest, ACaptureKeepsWhatBeganUnderIt) {
    button(stage, 's');
    button(runtime.display().nativeLayer(), 'n');
    input.keyed.connect(scope, [&](KeyEvent& event) { heard += fmt::format("{} ", nameOf(event.key)); });
    input.postKey(Key::Left, KeyPhase::Down);
    step();

    Scope dialog;
    input.capture(dialog, [&](const KeyEvent&) { dialog.clear(); });
    // The key went down before the capture, so its release still goes to the game: "left" is heard
    // twice.
    input.postKey(Key::Left, KeyPhase::Up);
    EXPECT_EQ(touch(TouchPhase::Began), "left left n");
    press(Key::Back);
    // Back has ended the capture by clearing its scope, but this touch began under it and still
    // passes the stage by. The Back key itself is not noted either.
    EXPECT_EQ(touch(TouchPhase::Ended), "n");
    EXPECT_EQ(touch(TouchPhase::Began), "ns");
    EXPECT_FALSE(runtime.isExitRequested());
}

} // namespace
} // namespace dz
