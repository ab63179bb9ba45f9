/*
 * Calls the Hud's update methods or taps its corners in a real level, then looks at the pictures
 * and texts that show. The HudTest fixture plays a bare floor as level 1-2, and BossHudTest plays
 * 2-9, where a boss bar stands in for the clock. The Hints tests need no level: they put Hints on
 * a bare stage and count frames.
 */
#include "game/Hud.h"

#include "app/SceneNames.h"
#include "game/hud/Hints.h"
#include "platform/scenes/SceneManager.h"
#include "support/LevelFixture.h"
#include "support/Showing.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

constexpr Vec2 kTank{35, 50};
constexpr Vec2 kCorner{610, 30};

struct HudTest : testing::Test, LevelFixture {
    explicit HudTest(drive::LevelId id = {1, 2}) : LevelFixture(kBareFloor, {.level = id}) {}

    std::vector<Image*> pictures(std::string_view frame) { return showingPictures(app(), AtlasId::UISprites, frame); }
    // Reads the fill of the text's last child. A text that does not show gives kClear, so the
    // comparison fails instead of following a null pointer.
    Color colorOf(std::string_view text) {
        BitmapFont* shown = showingText(app(), text);
        if (shown == nullptr) return kClear;
        return dynamic_cast<Image&>(shown->child(shown->childCount() - 1)).fillColor();
    }

    Hud& hud = *level().hud;
};

TEST_F(HudTest, ShowsTheHerosCounters) {
    hud.updateHp(2, 5);
    EXPECT_EQ(pictures("HUDSmallHeart").size(), 2);
    EXPECT_EQ(pictures("HUDSmallHeartEmpty").size(), 3);

    hud.updateGears({GearStatus::PreviouslyFound, GearStatus::Found, GearStatus::NotFound, GearStatus::Found});
    ASSERT_EQ(pictures("HUDGear").size(), 1);
    EXPECT_EQ(pictures("HUDGear")[0]->x, 78);

    hud.updateWater(25, 100);
    // A quarter of the water puts the surface 16 pixels above y 87.
    EXPECT_EQ(pictures("HUDWater").at(0)->contentBounds().top(), 87 - 16);

    // Scrap is padded to four digits, and anything above 9999 shows as 9999 in another colour.
    hud.updateScrap(12);
    EXPECT_EQ(colorOf("0012"), kWhite);
    hud.updateScrap(12000);
    EXPECT_EQ(colorOf("9999"), textColor::kOrange);
}

TEST_F(HudTest, TheLastSecondsBlink) {
    constexpr Color kRed{1, 0, 0};
    // Seconds are rounded up, so 15.2 shows 16, but the last hundredths show 0 and not 1. A number
    // turns red on the whole second and is white again half a second earlier in its count, as 15
    // and 14.5 show.
    const std::tuple<double, const char*, Color> calls[] = {
        {15.2, "16", kWhite}, {15, "15", kRed}, {14.5, "15", kWhite}, {14, "14", kRed}, {0.004, "0", kRed}};
    for (const auto& [seconds, text, color] : calls) {
        hud.updateTime(seconds);
        EXPECT_EQ(colorOf(text), color) << seconds;
    }
    // Without a time the number goes and its label stays.
    hud.updateTime(std::nullopt);
    EXPECT_FALSE(showingText(app(), "0"));
    EXPECT_TRUE(showingText(app(), "-TIME-"));
}

TEST_F(HudTest, EveryTapOnTheTankCyclesTheAbility) {
    give(Ability::SteamPack);
    give(Ability::SteamBlast);
    give(Ability::CircularPunch);
    tap(kTank);
    tap(kTank);
    // The frames come after both taps, because a tap acts with a delay; neither tap may be lost.
    step(10);
    EXPECT_EQ(hero().equippedAbility(), Ability::SteamPack);
    EXPECT_EQ(pictures("JetpackItemButton").size(), 1);
}

TEST_F(HudTest, ADelayedTapDoesNothingOnceTheLevelHasEnded) {
    give(Ability::SteamBlast);
    give(Ability::CircularPunch);
    tap(kTank);
    tap(kCorner);
    // Ends the level while both taps are still waiting, so neither the switch nor the menu may
    // come.
    level().claimCompletion();
    step(10);
    EXPECT_EQ(hero().equippedAbility(), Ability::CircularPunch);
    EXPECT_EQ(app().scenes().overlayName(), "");
}

TEST_F(HudTest, SkipBorrowsTheCorner) {
    int skips = 0;
    hud.enableSkipButton([&] { ++skips; });
    tap(kCorner);
    // The tap and the Back key both mean skip here, yet together they skip once and open no menu.
    press(Key::Back);
    step(10);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(app().scenes().overlayName(), "");

    hud.hideSkipButton();
    tap(kCorner);
    step(10);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(app().scenes().overlayName(), scene::kInGameMenu);
}

struct BossHudTest : HudTest {
    BossHudTest() : HudTest({2, 9}) {}
};

TEST_F(BossHudTest, TheBarTakesTheClocksPlaceWhenTheFightStarts) {
    EXPECT_FALSE(showingText(app(), "-BOSS-") || showingText(app(), "-TIME-"));
    hud.showBossHealthBar();
    hud.updateBossHp(2, 5);
    EXPECT_TRUE(showingText(app(), "-BOSS-"));
    // Two hit points of five fill 70 pixels, so a full bar is 175 wide, starting at x 233.
    EXPECT_DOUBLE_EQ(pictures("BossHealthBar").at(0)->contentBounds().right(), 320 - 87 + 70);
}

TEST(Hints, RunBlinksOnGameTimeAndOnlyInItsLevels) {
    TestApp t;
    // Level 1-2 is told to blink as well and must show nothing, or the frames noted below would be
    // wrong.
    auto& elsewhere = t.runtime.stage().add<Hints>(t.app, 1, 2);
    elsewhere.startBlink();
    elsewhere.restartRunText();
    auto& hints = t.runtime.stage().add<Hints>(t.app, 1, 3);
    hints.startBlink();
    hints.isPaused = true;
    // These paused frames must not count towards the blinking.
    t.step(100);
    hints.isPaused = false;

    std::vector<int> changes;
    for (int frame = 1; frame <= 100; ++frame) {
        t.step();
        // An odd number of changes means that the text was last seen showing, so a frame is noted
        // just when that differs from what shows now.
        if ((showingText(t.app, "RUN!") != nullptr) != (changes.size() % 2 == 1)) changes.push_back(frame);
    }
    // Ticks fall on frames 5, 8, 11 ...: four shown, then four hidden and five shown by turns, until frame 68.
    EXPECT_EQ(changes, (std::vector{3, 14, 26, 41, 53, 68}));
}

TEST(Hints, TheArrowPulsesForFiveSeconds) {
    TestApp t;
    t.runtime.stage().add<Hints>(t.app, 3, 5).startArrow();
    const Image& arrow = *showingPictures(t.app, AtlasId::MenuTitle, "LeftArrow").at(0);
    t.step(40);
    EXPECT_EQ(arrow.alpha(), 0);
    // 40 + 109 makes 149 frames; the arrow goes on the 150th, five seconds at 30 frames a second.
    t.step(109);
    EXPECT_TRUE(arrow.isShowing());
    t.step();
    EXPECT_FALSE(arrow.isShowing());
}

} // namespace
} // namespace dz
