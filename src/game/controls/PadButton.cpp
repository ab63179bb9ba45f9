/*
 * Builds a button from a picture in its own layer and a touch area beside it, and works out the
 * picture from a frame name, the pressed state and concealment. A name given to setFrame takes
 * effect at the next showPressed. It is kept as a view, so its characters must stay alive as long
 * as the button uses them.
 */
#include "game/controls/PadButton.h"

#include "app/App.h"
#include "model/ControlLayout.h"
#include "ui/Pictures.h"

namespace dz {

std::string_view itemButtonFrame(Ability ability) {
    switch (ability) {
    case Ability::Grapple: return "GrappleItemButton";
    case Ability::CircularPunch: return "CirclePunchItemButton";
    case Ability::SteamBlast: return "SteamBlastItemButton";
    case Ability::ThrustPunch: return "ThrustPunchItemButton";
    case Ability::Invincibility: return "InvicibilityItemButton";
    case Ability::SteamPack: return "JetpackItemButton";
    case Ability::None: break;
    }
    return {};
}

PadButton::PadButton(const App& app, Group& parent, std::string_view frame)
    : layer(parent.add<Group>()), picture(layer.add<Image>(ImageFrame{})),
      touchArea(parent.add<HitRect>(Vec2{}, ControlLayout::kTouchSize)), app_(app), frame_(frame) {
    picture.setAlpha(kPadOpacity);
    showPressed(false);
}

void PadButton::moveTo(Vec2 centre) {
    picture.setPosition(centre);
    touchArea.setPosition(centre);
}

void PadButton::showPressed(bool isPressed) {
    // Reapplies the visibility first, since the frame may have become empty or stopped being so.
    conceal(isConcealed_);
    if (frame_.empty()) return;
    picture.setPicture(app_.atlas(AtlasId::UISprites).frame(std::string(frame_) + (isPressed ? "Pressed" : "")));
}

void PadButton::conceal(bool isConcealed) {
    isConcealed_ = isConcealed;
    picture.isVisible = !isConcealed && !frame_.empty();
}

} // namespace dz
