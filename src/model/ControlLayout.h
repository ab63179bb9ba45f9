#pragma once

#include "platform/core/Geometry.h"

namespace dz {

// Where the player keeps the three buttons: their centres, in content units. The default-made layout is none at all.
struct ControlLayout {
    static constexpr double kButtonSize = 48;
    static constexpr Size kTouchSize{88, 80};
    static constexpr Vec2 kNowhere{-1, -1};

    Size device; // the screen it was made for
    Vec2 jumpButton = kNowhere;
    Vec2 itemButton = kNowhere;
    Vec2 punchButton = kNowhere;

    friend bool operator==(const ControlLayout&, const ControlLayout&) = default;
};

// Jump in the bottom-right corner, item above it, punch to its left.
ControlLayout defaultControls(Size screen);
// The layout with each coordinate that lies off this screen replaced by the default's.
ControlLayout keptOnScreen(ControlLayout layout, Size screen);

} // namespace dz
