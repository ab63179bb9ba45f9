/*
 * Describes the two shop buttons as options, placed from the screen's edges, for the caller to add
 * to a menu.
 */
#include "modals/PlusButtons.h"

#include "app/App.h"
#include "ui/Pictures.h"

namespace dz {
namespace {

constexpr double kTop = 21;
constexpr double kHitSize = 60;

} // namespace

ButtonOptions heartPlusButton(const App& app, int maxHp, Callback action) {
    // Half a heart's spacing is left free after the row. With 3 hearts the button stands 4 + 4.5 *
    // 15 = 71.5 from the left edge, with 6 at 116.5.
    const Vec2 at{app.edges().leftX + 4 + (maxHp + 1.5) * kHeartSpacing, app.edges().topY + kTop};
    return {.frame = "HeartPlus",
            .at = at,
            .anchor = kTopLeft,
            .hitArea = Rect{at.x - 20, 0, kHitSize, kHitSize},
            .action = std::move(action)};
}

ButtonOptions partsPlusButton(const App& app, Callback action) {
    return {.frame = "ToolsPlus",
            .at = {app.edges().rightX - 20, app.edges().topY + kTop},
            .anchor = kTopRight,
            .hitArea = Rect{app.edges().rightX - kHitSize, 0, kHitSize, kHitSize},
            .action = std::move(action)};
}

} // namespace dz
