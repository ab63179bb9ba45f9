#pragma once

#include "model/Sounds.h"
#include "platform/display/Group.h"
#include "spritesheets/Atlas.h"

#include <functional>
#include <optional>
#include <string>

namespace dz {

class App;
class Image;

// Places are in the coordinates of the group that the button is put in.
struct ButtonOptions {
    // Its pressed twin is named the same with "Pressed" added. Without a frame the button is only a hit area.
    std::string frame;
    AtlasId atlas = AtlasId::MenuTitle;
    Vec2 at;
    Vec2 anchor{0.5, 0.5};
    // The picture's own bounds unless given.
    std::optional<Rect> hitArea;
    // A text that turns orange while the button is pressed.
    Handle<Node> tinted;
    std::optional<Sound> sound = Sound::MenuClick;
    bool isUiFx = false;
    // The menu stays live during the wait, and every press acts.
    bool keepsInput = false;
    // A further condition for taking a tap.
    std::function<bool()> isEnabled;
    // At the tap, and after the wait.
    Callback onPress;
    Callback action;
};

// The rectangle of that size around a point.
constexpr Rect rectAround(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

// Shows its pressed look at a tap, waits a moment, then acts. Hidden, it takes no taps; destroyed, it drops the action
// that was waiting. Make it through a Menu.
class MenuButton final : public Group {
public:
    MenuButton(Runtime& runtime, App& app, ButtonOptions options);

    // As a tap does. False if the button is not enabled.
    bool press();
    bool isWaiting() const { return waits_ > 0; }
    // Null without a frame.
    Image* picture() const { return picture_; }

private:
    void showPressed(bool isPressed);

    App& app_;
    ButtonOptions options_;
    Image* picture_ = nullptr;
    int waits_ = 0;
};

} // namespace dz
