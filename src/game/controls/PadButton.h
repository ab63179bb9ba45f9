#pragma once

#include "game/ControlTarget.h"
#include "platform/display/Group.h"

#include <string_view>

namespace dz {

class App;
class Image;

inline constexpr double kPadOpacity = 0.65;
inline constexpr std::string_view kJumpButtonFrame = "JumpControlButton";
inline constexpr std::string_view kPunchButtonFrame = "PunchControlButton";

// The item button's picture among the interface sprites; empty for no ability.
std::string_view itemButtonFrame(Ability ability);

// The look and the place of one of the pad's three buttons. Fading or hiding its layer leaves its touch area alone.
class PadButton {
public:
    PadButton(const App& app, Group& parent, std::string_view frame);

    Group& layer;
    Image& picture;
    Node& touchArea;
    bool isAttached = false;

    void moveTo(Vec2 centre);
    // Without a frame it shows nothing.
    void setFrame(std::string_view frame) { frame_ = frame; }
    void showPressed(bool isPressed);
    // Keeps the picture hidden, whatever its frame.
    void conceal(bool isConcealed);

private:
    const App& app_;
    std::string_view frame_;
    bool isConcealed_ = false;
};

} // namespace dz
