/*
 * A tap on the hit area and a call from code both end in press(), which shows the pressed look,
 * plays the sound, starts a timer and calls onPress at once. When the timer fires, the normal look
 * returns and the action runs.
 */
#include "ui/MenuButton.h"

#include "app/App.h"
#include "app/Config.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "ui/Font.h"
#include "util/Sfx.h"

namespace dz {

MenuButton::MenuButton(Runtime& runtime, App& app, ButtonOptions options)
    : Group(runtime), app_(app), options_(std::move(options)) {
    Rect area;
    if (!options_.frame.empty()) {
        picture_ = &add<Image>(app.atlas(options_.atlas).frame(options_.frame));
        picture_->setPosition(options_.at);
        picture_->setAnchor(options_.anchor.x, options_.anchor.y);
        area = rectAround(options_.at + picture_->anchorOffset(), picture_->size());
    }
    area = options_.hitArea.value_or(area);
    if (area.width == 0) return; // pressed by code alone; a tap on its one point must not count
    add<HitRect>(area.centre(), area.size()).tapped().connect(scope(), [this](TapEvent& tap) {
        tap.isHandled = press();
    });
}

bool MenuButton::press() {
    if (options_.isEnabled && !options_.isEnabled()) return false;
    // A count rather than a flag, because presses can overlap: two within one wait raise it to 2,
    // and isWaiting() stays true until the second timer has fired.
    ++waits_;
    showPressed(true);
    if (options_.sound) app_.sfx().play(*options_.sound, {.isUiFx = options_.isUiFx});
    after(app_.config().buttonRolloverTimeInMs, [this] {
        --waits_;
        showPressed(false);
        if (options_.action) options_.action();
    });
    if (options_.onPress) options_.onPress();
    return true;
}

void MenuButton::showPressed(bool isPressed) {
    // With the frame "BackButton" the pressed picture is "BackButtonPressed", so the atlas must
    // hold both.
    if (picture_ != nullptr)
        picture_->setPicture(app_.atlas(options_.atlas).frame(options_.frame + (isPressed ? "Pressed" : "")));
    if (options_.tinted) options_.tinted->setFillColor(isPressed ? textColor::kOrange : kWhite);
}

} // namespace dz
