/*
 * Shows a level by sliding a picture, anchored at its leading edge, across an area centred on the
 * origin.
 */
#include "game/hud/Gauge.h"

#include "ui/Pictures.h"

#include <algorithm>

namespace dz {

Gauge::Gauge(Runtime& runtime, const ImageFrame& picture, Rect area, Filling filling)
    : Container(runtime, area.size()),
      picture_(addPicture(*this, picture, {}, filling == Filling::Upwards ? Vec2{0.5, 0} : Vec2{1, 0.5})),
      filling_(filling) {
    setPosition(area.centre());
    show(1, 1);
}

void Gauge::show(double amount, double most) {
    // A maximum of zero or less reads as empty.
    const double fraction = most > 0 ? std::clamp(amount / most, 0.0, 1.0) : 0;
    if (filling_ == Filling::Upwards) {
        // With a height of 64, a quarter full puts the top edge at 16, and full puts it at -32.
        picture_.y = height() * (0.5 - fraction);
    } else {
        picture_.x = width() * (fraction - 0.5);
    }
}

} // namespace dz
