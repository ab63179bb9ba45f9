/*
 * Posts touches and keys to the game's input and checks which verbs the Controls pass on. In
 * ControlsTest the target is a Recorder, which writes each call down as a word; the helpers step
 * one frame and take the words heard since the last call, so an expected string covers just that
 * event. PlayingTest runs whole levels instead, once by keyboard and once by two fingers, and
 * looks at what the hero does.
 */
#include "game/Controls.h"

#include "game/sprite/player/Punch.h"
#include "platform/input/Input.h"
#include "support/LevelFixture.h"
#include "support/Showing.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dz {
namespace {

using enum TouchPhase;

// On the desktop's 640 x 360.
constexpr Vec2 kThumb{100, 300};
constexpr Vec2 kJump{596, 320};
constexpr Vec2 kItem{596, 240};
constexpr Vec2 kPunch{508, 320};
// On none of the three buttons.
constexpr Vec2 kCentre{400, 140};

// Writes down what it is told.
struct Recorder final : ControlTarget {
    void left() override { heard += "left "; }
    void right() override { heard += "right "; }
    void up(bool horizToo) override { heard += horizToo ? "+up " : "up "; }
    void down(bool horizToo) override { heard += horizToo ? "+down " : "down "; }
    void stop() override { heard += "stop "; }
    void haltX() override { heard += "haltX "; }
    void haltY() override { heard += "haltY "; }
    void onJumpButton(ButtonPhase phase) override { note("jump", phase); }
    void onPunchButton(ButtonPhase phase) override { note("punch", phase); }
    void onItemButton(ButtonPhase phase, bool slidOff) override { note(slidOff ? "slidOff" : "item", phase); }
    Grip grip() const override { return holding; }
    Ability equippedAbility() const override { return ability; }

    // The phase is the index into "v~^", so a press reads "jumpv ", a slide "punch~ " and a lift
    // "item^ ". The signs must stay in the order of ButtonPhase.
    void note(const std::string& button, ButtonPhase phase) { heard += button + "v~^"[static_cast<int>(phase)] + ' '; }

    std::string heard;
    Grip holding = Grip::None;
    Ability ability = Ability::SteamPack;
};

struct ControlsTest : testing::Test, TestApp {
    // Fading in alone is not enough: resume() also turns on the listeners of the buttons and of
    // the pad. The wait lets the fade go by before a test touches anything.
    void startPlay(bool hideItemButton = false) {
        controls.fadeIn(hideItemButton);
        resume();
        wait(200);
    }
    // Buttons and pad have listeners of their own, so both sets have to go.
    void pause() {
        controls.pause();
        controls.removeAllListeners();
        controls.removeDpadListeners();
    }
    void resume() {
        controls.unpause();
        controls.enableAllListeners();
        controls.enableDpadListeners();
    }

    // Each answers what the target has been told since the last.
    std::string heard() { return std::exchange(target.heard, {}); }
    // The step lets the posted touch be handled before the words are taken; taking them also
    // empties the record for the next call.
    std::string touch(int finger, TouchPhase phase, Vec2 position) {
        runtime.input().postTouch(finger, phase, position);
        step();
        return heard();
    }
    std::string key(Key which, KeyPhase phase) {
        runtime.input().postKey(which, phase);
        step();
        return heard();
    }
    std::string tapOn(Vec2 position) {
        tap(position);
        return heard();
    }
    std::vector<Image*> pictures(std::string_view frame) { return showingPictures(app, AtlasId::UISprites, frame); }

    Recorder target;
    Controls controls{app, runtime.stage(), target};
};

TEST_F(ControlsTest, TheBearingAndTheGripChooseTheVerbs) {
    // The pairs sit on either side of a border: 12 pixels from the thumb is still a stop and 13 a
    // direction. The grip moves the borders too: without one, 60 degrees is plain right, while a
    // ladder still adds up at 80.
    const struct {
        Grip grip;
        double degrees, distance;
        const char* verbs;
    } cases[] = {
        {Grip::None, 90, 12, "stop "},        {Grip::None, 90, 13, "right "},
        {Grip::None, 0, 30, "up "},           {Grip::None, 30, 30, "right +up "},
        {Grip::None, 60, 30, "right "},       {Grip::None, 225, 30, "left +down "},
        {Grip::Ladder, 80, 30, "right +up "}, {Grip::Ladder, 260, 30, "left +down "},
        {Grip::Mesh, 90, 30, "right haltY "}, {Grip::Mesh, 20, 30, "haltX up "},
        {Grip::Mesh, 55, 30, "right +up "},   {Grip::Rope, 0, 15, ""},
        {Grip::Rope, 0, 25, "up "},           {Grip::Rope, 180, 15, ""},
    };
    startPlay();
    for (const auto& each : cases) {
        target.holding = each.grip;
        const double bearing = each.degrees * std::numbers::pi / 180;
        // What this first touch says is dropped here, so the next line sees the words of the move
        // alone.
        touch(1, Began, kThumb);
        // Bearings run clockwise from straight up and y grows downwards: 90 degrees gives (1, 0),
        // and 225 gives about (-0.7, 0.7), which is left and down.
        EXPECT_EQ(touch(1, Moved, kThumb + Vec2{std::sin(bearing), -std::cos(bearing)} * each.distance), each.verbs)
            << each.degrees << " degrees, " << each.distance << " away";
        // A stop is expected even on the rope at 15 pixels, where the move itself said nothing.
        EXPECT_EQ(touch(1, Cancelled, kThumb), "stop ");
        EXPECT_FALSE(controls.upPressed || controls.downPressed || controls.leftPressed || controls.rightPressed);
    }
}

TEST_F(ControlsTest, TheDpadComesUpInItsZoneAndIsDraggedToItsEdge) {
    startPlay();
    // This touch starts above the zone, so no pad shows until the finger slides down into it.
    touch(1, Began, {80, 150});
    EXPECT_TRUE(pictures("DPad").empty());
    touch(1, Moved, {80, 260});
    // The finger is at y 260, but the pad goes no lower than 258.
    EXPECT_EQ(pictures("DPadJoystickButton").at(0)->position(), (Vec2{80, 258}));

    touch(1, Moved, {180, 258});
    // The finger is now further off than the knob's reach of 54, so the pad is dragged after it:
    // 180 - 54 = 126.
    EXPECT_EQ(pictures("DpadRight").at(0)->position(), (Vec2{126, 258}));
    EXPECT_EQ(touch(1, Moved, {600, 258}), "right ");
    // The pad stops at x 192 however far the finger goes, and the knob stays 54 beyond it, at 246.
    EXPECT_EQ(pictures("DpadRight").at(0)->x, 192);
    EXPECT_DOUBLE_EQ(pictures("DPadJoystickButton").at(0)->x, 192 + 54);

    touch(1, Ended, {600, 258});
    wait(400);
    EXPECT_TRUE(pictures("DPad").empty());
}

TEST_F(ControlsTest, FingersActIndependentlyAndMaySlideOff) {
    startPlay();
    touch(1, Began, kThumb);
    touch(1, Moved, kThumb - Vec2{30, 0});
    EXPECT_EQ(touch(2, Began, kItem), "itemv ");
    EXPECT_EQ(touch(3, Began, kJump), "jumpv ");
    EXPECT_TRUE(controls.leftPressed && controls.itemPressed);

    // Leaving the button ends the hold at once, though the finger is still down; the target hears
    // of it with slidOff set.
    EXPECT_EQ(touch(2, Moved, kItem - Vec2{44, 0}), "slidOff~ ");
    EXPECT_FALSE(controls.itemPressed);
    // A finger that slides onto a button gives the middle phase, not a press, and lifting it
    // elsewhere says nothing more.
    EXPECT_EQ(touch(2, Moved, kPunch), "punch~ ");
    EXPECT_EQ(touch(2, Ended, kCentre), "");
    EXPECT_TRUE(controls.leftPressed);
}

TEST_F(ControlsTest, KeysActOncePerPress) {
    startPlay();
    EXPECT_EQ(key(Key::D, KeyPhase::Down), "right ");
    EXPECT_EQ(key(Key::Apostrophe, KeyPhase::Down), "jumpv ");
    // A second Down without an Up between them, as a held key repeats, must not jump again.
    EXPECT_EQ(key(Key::Apostrophe, KeyPhase::Down), "");
    // Letting go of jump says nothing, unlike the item key below, whose release counts.
    EXPECT_EQ(key(Key::Apostrophe, KeyPhase::Up), "");
    EXPECT_EQ(key(Key::Apostrophe, KeyPhase::Down), "jumpv ");
    EXPECT_EQ(key(Key::Semicolon, KeyPhase::Down), "punchv ");
    EXPECT_EQ(key(Key::Enter, KeyPhase::Down), "itemv ");
    EXPECT_EQ(key(Key::Enter, KeyPhase::Up), "item^ ");
    // With the pad off a new direction is ignored, but the release of one already held still has
    // to stop the hero.
    controls.disableDpad();
    EXPECT_EQ(key(Key::A, KeyPhase::Down), "");
    EXPECT_EQ(key(Key::D, KeyPhase::Up), "stop ");
}

TEST_F(ControlsTest, NothingLiftedDuringAPauseStaysHeld) {
    startPlay();
    touch(1, Began, kThumb);
    touch(1, Moved, kThumb + Vec2{30, 0});
    touch(2, Began, kItem);
    pause();
    // The pause itself lets go of the item button, without a frame or a lifted finger.
    EXPECT_EQ(heard(), "item^ ");
    EXPECT_EQ(touch(1, Ended, kThumb), "");
    resume();
    // The thumb was lifted while nobody listened, so the stop is made up for on resuming; without
    // it the hero would run on.
    EXPECT_EQ(heard(), "stop ");
    EXPECT_FALSE(controls.itemPressed || controls.rightPressed || controls.dpadActive);

    // The same for a key: its Up falls into the pause.
    key(Key::A, KeyPhase::Down);
    pause();
    EXPECT_EQ(key(Key::A, KeyPhase::Up), "");
    resume();
    EXPECT_EQ(heard(), "stop ");
}

TEST_F(ControlsTest, TheItemButtonNeedsItsRevealAndAnAbility) {
    startPlay(true);
    EXPECT_EQ(tapOn(kItem), "");
    EXPECT_TRUE(pictures("JetpackItemButton").empty());
    controls.fadeInItemButton();
    wait(200);
    EXPECT_EQ(pictures("ItemButtonFlash").at(0)->position(), kItem);
    EXPECT_EQ(tapOn(kItem), "itemv item^ ");

    target.ability = Ability::None;
    controls.changeEquippedItem();
    EXPECT_EQ(tapOn(kItem), "");
}

TEST_F(ControlsTest, ADialogueBorrowsJumpAndASceneGivesThePadBack) {
    int pages = 0;
    // The callback puts an empty one in its own place, so a further tap turns no second page and
    // still does not reach the target as a jump.
    controls.overrideJumpPress([&] {
        controls.overrideJumpPress([] {});
        controls.fadeOutJump();
        ++pages;
    });
    controls.fadeInJump(true);
    wait(200);
    EXPECT_TRUE(pictures("PunchControlButton").empty());
    EXPECT_EQ(tapOn(kCentre) + tapOn(kJump), "");
    EXPECT_EQ(pages, 1);

    controls.jumpButtonOverride = {};
    // Three frames are too few for this fade to finish; the fade out that follows must replace it,
    // not run beside it.
    controls.fadeInControls();
    step(3);
    controls.fadeOut();
    wait(500);
    EXPECT_FALSE(controls.jumpButtonEnabled) << "the replaced fade ran to its end";

    controls.fadeInControls();
    wait(400);
    EXPECT_EQ(tapOn(kCentre) + tapOn(kPunch), "punchv punch^ ");
    EXPECT_EQ(pictures("DPad").size(), 1);
    // Untouched, the pad shows for a while and then goes by itself.
    wait(2200);
    EXPECT_TRUE(pictures("DPad").empty());
}

// The parameter says whether the keyboard plays, or two fingers.
struct PlayingTest : testing::TestWithParam<bool>, LevelFixture {
    PlayingTest()
        : LevelFixture(R"(grid
                          ..............................
                          ..............................
                          ..............................
                          ..............................
                          .P............................
                          ##############################
                          end)") {}

    // The test's parameter picks the keyboard when true. By touch the thumb is left down, so the
    // steering lasts until a later call changes it.
    void steer(Key which, Vec2 offset) {
        if (GetParam()) return key(which, KeyPhase::Down);
        touch(1, Began, kThumb);
        touch(1, Moved, kThumb + offset);
    }
    void hit(Key which, Vec2 button) { GetParam() ? press(which) : tapWithSecondFinger(button); }
    // A finger of its own, as finger 1 may be holding the pad.
    void tapWithSecondFinger(Vec2 button) {
        for (const TouchPhase phase : {Began, Ended}) {
            touch(2, phase, button);
            step();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(ByKeyboard, PlayingTest, testing::Bool());

TEST_P(PlayingTest, TheHeroPunchesRunsJumpsAndStomps) {
    hit(Key::Semicolon, kPunch);
    EXPECT_TRUE(hero().punch().isPunching);
    step(30);
    steer(Key::D, {30, 0});
    step(10);
    hit(Key::Apostrophe, kJump);
    EXPECT_GT(hero().currentVelX, 0);
    // Upwards is negative, as y grows downwards.
    EXPECT_LT(hero().currentVelY, 0);
    steer(Key::S, {0, 30});
    EXPECT_TRUE(stepUntil([&] { return hero().jumpAttack; }, 30));
}

TEST_P(PlayingTest, TheItemButtonUsesEachAbility) {
    for (const Ability ability : kAbilities) {
        give(ability);
        // Filled up each time, so that what one ability uses does not leave the next one short.
        hero().fillWater();
        GetParam() ? key(Key::Enter, KeyPhase::Down) : touch(2, Began, kItem);
        EXPECT_TRUE(stepUntil([&] { return hero().isUsing(ability); }, 5)) << nameOf(ability);
        GetParam() ? key(Key::Enter, KeyPhase::Up) : touch(2, Ended, kItem);
        step(90);
    }
}

} // namespace
} // namespace dz
