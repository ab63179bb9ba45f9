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
