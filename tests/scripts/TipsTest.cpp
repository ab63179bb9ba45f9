#include "app/App.h"
#include "app/SceneNames.h"
#include "model/GameData.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"
#include "support/LevelFixture.h"
#include "util/Upgrades.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

constexpr std::string_view kFloor = "grid\n.P......\n########\nend";

void openTip(LevelFixture& f, std::string_view name) {
    f.level().runScript(name);
    f.step(10);
    ASSERT_FALSE(f.game().isPlaying());
}

void pressOk(LevelFixture& f) {
    f.tap(f.app().edges().center() + Vec2{0, 85});
    f.step(15);
}

TEST(Tips, TheItemTipLeadsIntoThePauseMenu) {
    LevelFixture f(kFloor);
    openTip(f, "ItemTutorial");
    f.tap({f.app().edges().rightX - 30, 30});
    f.step(15);
    EXPECT_EQ(f.app().scenes().overlayName(), scene::kInGameMenu);
    EXPECT_FALSE(f.game().isPlaying());
    EXPECT_EQ(f.level().currentScript(), nullptr);
    f.press(Key::Back);
    f.step(20);
    EXPECT_TRUE(f.game().isPlaying());
}

// The pause menu and a tip each hold the level: it plays on only once both have closed, in either order. The menu
// opens over the tip as a press of the pause button does that the tip has overtaken.
TEST(Tips, TheLevelPlaysOnlyOnceBothTheTipAndThePauseMenuHaveClosed) {
    // On 640 x 360.
    constexpr Vec2 kSteamPack{320, 179};
    constexpr Vec2 kGoOn{455, 180};
    for (const bool tipClosesFirst : {true, false}) {
        SCOPED_TRACE(tipClosesFirst ? "the tip closes first" : "the menu closes first");
        LevelFixture f(kFloor, {.device = "android"});
        f.give(Ability::SteamPack);
        openTip(f, "EnableGrapple");
        const auto closeTip = [&f] {
            f.tap(f.app().edges().center() + Vec2{0, 85});
            f.step(3);
        };
        const auto closeMenu = [&f] {
            f.tap(kGoOn);
            f.step(25);
        };
        // The tip slides away under the menu.
        if (tipClosesFirst) closeTip();
        f.game().showMenu(false);
        f.step(25);
        ASSERT_EQ(f.app().scenes().overlayName(), scene::kInGameMenu);
        EXPECT_EQ(f.level().currentScript() == nullptr, tipClosesFirst);
        EXPECT_FALSE(f.game().isPlaying());
        if (tipClosesFirst) {
            f.tap(kSteamPack);
            f.step(20);
            EXPECT_EQ(f.hero().equippedAbility(), Ability::SteamPack);
            closeMenu();
        } else {
            closeMenu();
            ASSERT_EQ(f.app().scenes().overlayName(), "");
            EXPECT_FALSE(f.game().isPlaying());
            closeTip();
            f.step(20);
        }
        EXPECT_EQ(f.level().currentScript(), nullptr);
        EXPECT_TRUE(f.game().isPlaying());
    }
}

TEST(Tips, TheWaterTipSwitchesAbilitiesUntilItIsClosed) {
    LevelFixture f(kFloor);
    f.give(Ability::SteamBlast);
    f.give(Ability::Grapple);
    openTip(f, "WaterTutorial");
    for (const Ability next : {Ability::SteamBlast, Ability::Grapple}) {
        f.tap({35, 50});
        f.step(15);
        EXPECT_EQ(f.app().gameData().saveData.currentItem, next);
    }
    f.press(Key::Back);
    f.step(15);
    EXPECT_TRUE(f.game().isPlaying());
}

TEST(Tips, TheGrappleTipOutlastsItsPanelOnlyOnANarrowScreen) {
    for (const bool isNarrow : {false, true}) {
        LevelFixture f(kFloor, {.device = isNarrow ? "small" : "android"});
        openTip(f, "EnableGrapple");
        EXPECT_TRUE(f.app().upgrades().hasItem(Ability::Grapple));
        pressOk(f);
        EXPECT_TRUE(f.game().isPlaying());
        f.step(130);
        EXPECT_EQ(f.level().currentScript() != nullptr, isNarrow);
        f.step(20);
        EXPECT_EQ(f.level().currentScript(), nullptr);
    }
}

// A new Game scene looks once for a tip that is due: the item shop first, then its second showing, then the water
// meter.
TEST(Tips, EachNewLevelRunStartsAtMostTheFirstTipThatIsDue) {
    enum class Tip { None, Item, ItemAgain, Water };
    struct Case {
        drive::LevelId level; // the levels before it are completed
        int abilities;
        bool hasSeenItemTip;
        Tip expected;
    };
    const Case cases[] = {
        {{1, 3}, 0, false, Tip::None},     // two levels completed
        {{1, 4}, 0, false, Tip::Item},     // three completed
        {{1, 4}, 2, false, Tip::Item},     // the water tip waits for a later run
        {{1, 8}, 2, false, Tip::None},     // no tips in this level
        {{1, 6}, 1, true, Tip::None},      // nothing to switch between yet
        {{2, 1}, 1, true, Tip::ItemAgain}, // one ability and the first boss beaten
        {{2, 1}, 2, true, Tip::Water},     // two abilities
        {{3, 7}, 2, true, Tip::Water},     // the last level with tips
        {{3, 8}, 2, true, Tip::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level.world << '-' << c.level.level);
        LevelFixture f(kFloor, {.level = c.level});
        for (const Ability ability : {Ability::Grapple, Ability::SteamBlast}) {
            if (f.app().upgrades().getTotalItems() < c.abilities) f.give(ability);
        }
        ASSERT_EQ(f.app().upgrades().getTotalItems(), c.abilities);
        GameSettings& seen = f.app().gameData().gameSettings;
        seen = {.language = seen.language, .itemTutorialShown = c.hasSeenItemTip};
        f.game().restart();
        // Play starts, or a tip has stopped it on its first frame.
        const auto isUnderWay = [&game = f.game()] {
            return game.isPlaying() || (game.level() && game.level()->currentScript());
        };
        ASSERT_TRUE(f.stepUntil(isUnderWay, 600));
        f.step(5);

        const bool hasTip = f.level().currentScript() != nullptr;
        EXPECT_EQ(hasTip, c.expected != Tip::None);
        EXPECT_EQ(seen.itemTutorialShown, c.hasSeenItemTip || c.expected == Tip::Item);
        EXPECT_EQ(seen.itemTutorialShown2, c.expected == Tip::ItemAgain);
        EXPECT_EQ(seen.waterToggleTutorialShown, c.expected == Tip::Water);
    }
}

TEST(Tips, APressThatIsWaitingDiesWithTheLevel) {
    LevelFixture f(kFloor);
    openTip(f, "ItemTutorial");
    f.tap({f.app().edges().rightX - 30, 30});
    f.game().restart();
    f.step(30);
    EXPECT_EQ(f.app().scenes().overlayName(), "");
}

} // namespace
} // namespace dz
