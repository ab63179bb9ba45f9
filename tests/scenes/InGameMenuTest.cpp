/*
 * Works the pause menu, its parts shop and its button layout screen by tapping fixed points, then
 * checks the hero, the texts on show and what was saved. The back key opens the menu from play and
 * otherwise leaves the topmost screen, so the number of back calls matters. Every tap and answer
 * is followed by enough frames for the menu to settle.
 */
#include "app/SceneNames.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "scenes/Game.h"
#include "support/FakeHost.h"
#include "support/LevelFixture.h"
#include "support/Showing.h"
#include "util/DataManager.h"
#include "util/Upgrades.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

// On 640 x 360.
constexpr Vec2 kHammer{232, 95};
constexpr Vec2 kSteamPack{320, 179};
constexpr Vec2 kPrice{320, 271};
constexpr Vec2 kRestart{520, 110};
constexpr Vec2 kMap{520, 180};
constexpr Vec2 kLayout{520, 250};
constexpr Vec2 kPlus{600, 28};
constexpr Vec2 kReset{560, 40};
constexpr Vec2 kJump{596, 320};
constexpr Vec2 kPunch{508, 320};
// Long enough for a button's wait and a slide.
constexpr int kSettle = 20;

// A base, so that it is there before the game starts.
struct Online {
    FakeHost network;
};

// Bases are built in the order listed and destroyed in reverse, so the network must stand before
// the fixture that takes its address.
struct InGameMenuTest : testing::Test, Online, LevelFixture {
    InGameMenuTest() : LevelFixture(kBareFloor, {.device = "android", .host = &network}) {}

    void choose(Vec2 button) {
        tap(button);
        step(kSettle);
    }
    void back() {
        press(Key::Back);
        step(kSettle);
    }
    // Buttons count from 1; an empty value closes the alert without choosing one.
    void answer(std::optional<int> button) {
        ASSERT_TRUE(runtime().services().alert());
        runtime().services().closeAlert(button);
        step(kSettle);
    }
    void drag(Vec2 from, Vec2 to) {
        touch(1, TouchPhase::Began, from);
        touch(1, TouchPhase::Moved, to);
        touch(1, TouchPhase::Ended, to);
        step();
    }
    // What the next start of the game would find.
    const GameData& reloaded() {
        // Loading replaces the game's data in memory, so any change not yet saved is lost from
        // here on.
        app().dataManager().load();
        return app().gameData();
    }
};

TEST_F(InGameMenuTest, SellsAndEquipsAbilities) {
    hero().scrap = 3750;
    back();
    EXPECT_FALSE(game().isPlaying());
    EXPECT_TRUE(showingText(app(), "GRAPPLE"));
    EXPECT_FALSE(showingText(app(), "E"));
    choose(kPrice);
    EXPECT_EQ(hero().scrap, 3750);

    // The hammer costs 250 and the steam pack 3500, which uses up the 3750 exactly. Buying also
    // equips, so the steam pack bought last is the one in use.
    for (const Vec2 button : {kHammer, kPrice, kSteamPack, kPrice})
        choose(button);
    EXPECT_EQ(hero().equippedAbility(), Ability::SteamPack);
    choose(kHammer);
    EXPECT_EQ(hero().equippedAbility(), Ability::CircularPunch);
    EXPECT_EQ(showingText(app(), "E")->contentBounds().centre().x, kHammer.x - 28);

    back();
    EXPECT_TRUE(game().isPlaying());
    EXPECT_TRUE(showingText(app(), "0000"));
    EXPECT_EQ(reloaded().saveData.totalScrap, 0);
    EXPECT_TRUE(app().upgrades().hasItem(Ability::SteamPack));
}

TEST_F(InGameMenuTest, TooFewPartsLeadToTheShopOnlyOnYes) {
    // One part short of the steam pack's price of 3500.
    hero().scrap = 3499;
    back();
    choose(kSteamPack);
    // The answer that opens the shop comes last, because the shop then covers the price button.
    for (const std::optional<int> button : {std::optional<int>(), std::optional(1), std::optional(2)}) {
        choose(kPrice);
        answer(button);
        EXPECT_EQ(showingText(app(), "BUY PARTS") != nullptr, button == 2);
    }
    back();
    EXPECT_FALSE(showingText(app(), "BUY PARTS") || game().isPlaying());
    EXPECT_EQ(hero().scrap, 3499);
}

TEST_F(InGameMenuTest, BoughtPartsCanBeSpentWhileTheCounterStillRises) {
    back();
    choose(kPlus);
    choose({470, 180});
    // Answers whatever the purchase asks until no alert is left: 1 where there is a single button,
    // otherwise 2 for yes.
    while (const Alert* alert = runtime().services().alert())
        answer(alert->buttons.size() == 1 ? 1 : 2);
    ASSERT_EQ(hero().scrap, 9500);
    // The hero already has the parts, but the counter on screen has not yet climbed to them.
    EXPECT_FALSE(showingText(app(), "BUY PARTS") || showingText(app(), "9500"));

    choose(kSteamPack);
    choose(kPrice);
    EXPECT_EQ(reloaded().saveData.totalScrap, 6000);
    step(200);
    EXPECT_TRUE(showingText(app(), "6000"));
}

TEST_F(InGameMenuTest, AnAnswerAfterTheShopHasGoneIsStillPaidAndThankedFor) {
    back();
    choose(kPlus);
    choose({170, 180});
    // Takes the menu and shop away while the purchase alert is still open, so the answer must not
    // depend on either.
    app().scenes().hideOverlay();
    step();
    answer(2);
    EXPECT_EQ(hero().scrap, 500);
    EXPECT_EQ(runtime().services().alert()->message, "THANK FOR FOR YOUR PURCHASE!");
    answer(1);
}

TEST_F(InGameMenuTest, RearrangedButtonsWorkAndAreSaved) {
    back();
    choose(kLayout);
    // Ends at x = 508 + 87 = 595, one pixel closer to the punch button than the usual 88. Leaving
    // then raises an alert; dismissing it stays on the screen and keeps the old position.
    drag(kJump, kPunch + Vec2{87, 0});
    back();
    answer(std::nullopt);
    EXPECT_EQ(app().gameData().controls.jumpButton, kJump);

    drag(kJump, {10, 10});
    back();
    back();
    // The drag aimed at 10, 10, but the button stops here.
    constexpr Vec2 kAsFarAsItGoes{365, 40};
    tap(kJump);
    EXPECT_FALSE(hero().isJumping);
    tap(kAsFarAsItGoes);
    EXPECT_TRUE(hero().isJumping);
    EXPECT_EQ(reloaded().controls.jumpButton, kAsFarAsItGoes);

    back();
    choose(kLayout);
    choose(kReset);
    // A reset changes only the layout on screen; the stored position follows when the screen is
    // left.
    EXPECT_EQ(app().gameData().controls.jumpButton, kAsFarAsItGoes);
    back();
    EXPECT_EQ(reloaded().controls.jumpButton, kJump);
}

TEST_F(InGameMenuTest, LeavesForTheWorldMap) {
    const Handle<Level> left = level();
    back();
    choose(kMap);
    step(60);
    EXPECT_EQ(app().scenes().currentName(), scene::kLevelSelect);
    EXPECT_FALSE(left);
    EXPECT_EQ(reported(), std::vector<std::string>());
}

TEST_F(InGameMenuTest, OpensInPlaceOnASuspendAndRestarts) {
    const Handle<Level> before = level();
    runtime().system.emit(SystemEvent::ApplicationSuspend);
    step();
    choose(kRestart);
    EXPECT_TRUE(stepUntil([&] { return game().isPlaying(); }, 400));
    EXPECT_FALSE(before);
    EXPECT_EQ(reported(), std::vector<std::string>());
}

// Whatever takes the level away under the menu, the menu's buttons reach for nothing.
TEST_F(InGameMenuTest, TakesNoInputOnceItsLevelHasGone) {
    give(Ability::SteamPack);
    back();
    const Handle<Level> before = level();
    game().restart();
    // Waits for both, as the old level may be gone before the new one is there.
    ASSERT_TRUE(stepUntil([&] { return !before && game().level() != nullptr; }, 400));
    for (const Vec2 button : {kSteamPack, kHammer, kPrice, kLayout})
        choose(button);
    back();
    EXPECT_EQ(app().scenes().overlayName(), scene::kInGameMenu);
    EXPECT_EQ(reported(), std::vector<std::string>());
}

} // namespace
} // namespace dz
