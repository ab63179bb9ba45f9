/*
 * Checks when a menu on a sliding panel accepts a press and when the action of that press runs. A
 * press is taken at once but its action waits, and the tests use the gap to send more presses or
 * destroy the panel. The letters gathered in acted show which actions ran and in what order.
 */
#include "ui/Menu.h"

#include "platform/input/Input.h"
#include "support/TestApp.h"
#include "ui/PartsCounter.h"
#include "ui/SlidingPanel.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

constexpr Vec2 kLeft{100, 100};
constexpr Vec2 kRight{300, 100};

struct MenuTest : testing::Test, TestApp {
    MenuTest() {
        menu.setBackButton(menu.add(panel, {.frame = "BackButton", .at = kLeft, .action = [this] { acted += 'L'; }}));
        menu.add(panel, {.frame = "BackButton", .at = kRight, .keepsInput = true, .action = [this] { acted += 'R'; }});
    }

    SlidingPanel& panel = runtime.stage().add<SlidingPanel>(app);
    Menu menu{app, panel.scope(), [this] { return panel.isAtRest(); }};
    std::string acted;
};

TEST_F(MenuTest, TakesInputOnlyOnceThePanelRests) {
    panel.slideIn();
    press(Key::Back);
    step(5);
    // Five steps leave the panel at 10, one short of rest, so the earlier press was dropped and
    // only the later one gives an L.
    EXPECT_EQ(panel.y, 360 - 7 * 50);
    EXPECT_FALSE(menu.takesInput());
    step();
    press(Key::Back);
    wait(1000);
    EXPECT_EQ(acted, "L");
}

TEST_F(MenuTest, AWaitingPressShutsOutOthersUnlessItKeepsInput) {
    panel.y = 0;
    // Both presses on the right count, as that button keeps input. The first on the left then
    // shuts out the last two.
    for (const Vec2 place : {kRight, kRight, kLeft, kLeft, kRight}) {
        runtime.input().postTouch(1, TouchPhase::Began, place);
        runtime.input().postTouch(1, TouchPhase::Ended, place);
    }
    step();
    EXPECT_EQ(acted, "");
    wait(1000);
    EXPECT_EQ(acted, "RRL");
    EXPECT_TRUE(menu.takesInput());
}

TEST_F(MenuTest, AWaitingActionDiesWithItsScreen) {
    panel.y = 0;
    tap(kLeft);
    panel.destroy();
    wait(1000);
    EXPECT_EQ(acted, "");
}

TEST_F(MenuTest, ThePartsCounterFollowsItsPurseBothWays) {
    auto& counter = panel.add<PartsCounter>(app, 100);
    // The counter moves by at most 25 a call: 100, 125, 150, then 10 to reach 160, and back down
    // to 135.
    for (const auto& [purse, shown] : {std::pair{160, 125}, {160, 150}, {160, 160}, {0, 135}}) {
        counter.countTowards(purse);
        EXPECT_EQ(counter.shown(), shown);
    }
}

} // namespace
} // namespace dz
