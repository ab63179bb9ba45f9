/*
 * Gives the default places of the buttons and repairs a stored layout with them, so that a layout
 * from elsewhere can be shown on this screen.
 */
#include "model/ControlLayout.h"

#include <cmath>
#include <initializer_list>

namespace dz {

ControlLayout defaultControls(Size screen) {
    constexpr Size kTouch = ControlLayout::kTouchSize;
    // On 480 by 320 jump is at (436, 280), item at (436, 200) and punch at (348, 280), their touch
    // areas meeting edge to edge.
    const Vec2 jump{std::floor(screen.width - kTouch.width / 2), std::floor(screen.height - kTouch.height / 2)};
    return {.device = screen,
            .jumpButton = jump,
            .itemButton = {jump.x, jump.y - kTouch.height},
            .punchButton = {jump.x - kTouch.width, jump.y}};
}

ControlLayout keptOnScreen(ControlLayout layout, Size screen) {
    const ControlLayout defaults = defaultControls(screen);
    for (const auto button : {&ControlLayout::jumpButton, &ControlLayout::itemButton, &ControlLayout::punchButton}) {
        Vec2& centre = layout.*button;
        // The -1 of a place that was never set counts as off the screen, so it gets the default
        // too.
        if (centre.x < 0 || centre.x > screen.width) centre.x = (defaults.*button).x;
        if (centre.y < 0 || centre.y > screen.height) centre.y = (defaults.*button).y;
    }
    return layout;
}

} // namespace dz
